#include "settings/IniText.h"

#include <vector>

#include "settings/Codepage.h"

namespace ini {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Span {
    size_t begin = 0;
    size_t end = 0;
};

enum class Kind { Other, Section, Key };

struct Entry {
    Kind kind = Kind::Other;
    Span name;         // section or key name without the blanks around it
    Span value;        // key lines: the value without the blanks around it
    size_t lineEnd{};  // where the line's content ends, before its CR/LF
};

size_t ContentStart(std::string_view file) { return file.starts_with(kBom) ? kBom.size() : 0; }

Span Trim(std::string_view file, size_t begin, size_t end) {
    while (begin < end && IsBlank(file[begin])) ++begin;
    while (end > begin && IsBlank(file[end - 1])) --end;
    return {begin, end};
}

Entry Classify(std::string_view file, size_t begin, size_t end) {
    Entry e;
    e.lineEnd = end;
    const std::string_view line = file.substr(begin, end - begin);
    // A NUL marks a damaged line; whatever it seems to hold is not trusted.
    if (line.find('\0') != std::string_view::npos) return e;
    const Span content = Trim(file, begin, end);
    if (content.begin < content.end && file[content.begin] == '[') {
        const size_t close = line.rfind(']');
        if (close != std::string_view::npos && begin + close > content.begin) {
            e.kind = Kind::Section;
            e.name = Trim(file, content.begin + 1, begin + close);
        }
        return e;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return e;
    e.kind = Kind::Key;
    e.name = Trim(file, begin, begin + equals);
    e.value = Trim(file, begin + equals + 1, end);
    return e;
}

std::vector<Entry> Parse(std::string_view file) {
    std::vector<Entry> entries;
    for (size_t pos = ContentStart(file); pos < file.size();) {
        const size_t stop = file.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            entries.push_back(Classify(file, pos, file.size()));
            break;
        }
        entries.push_back(Classify(file, pos, stop));
        pos = stop + (file.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }
    return entries;
}

// The line end a new line gets: the file's first one, CRLF when it has none.
std::string_view LineEnd(std::string_view file) {
    const size_t stop = file.find_first_of("\r\n", ContentStart(file));
    if (stop == std::string_view::npos || file.compare(stop, 2, "\r\n") == 0) return "\r\n";
    return file[stop] == '\r' ? "\r" : "\n";
}

// A name or value as it is compared and stored: characters that would break the line become
// blanks.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return out;
}

std::string CleanName(std::string_view name) {
    const std::string line = OneLine(name);
    const Span s = Trim(line, 0, line.size());
    return line.substr(s.begin, s.end - s.begin);
}

// A line "key=value" holds that key: the name must neither hold the "=" that ends it nor open a
// section.
bool KeyReadsBack(std::string_view key) { return key.find('=') == std::string_view::npos && !key.starts_with('['); }

std::string_view Text(std::string_view file, Span s) { return file.substr(s.begin, s.end - s.begin); }

// Decoding the stored form keeps a text that was not UTF-8 comparable with what the file holds.
bool SameName(std::string_view file, Span stored, const std::string& wanted) {
    return codepage::EqualIgnoringCase(codepage::Decode(Text(file, stored)), codepage::Decode(codepage::Encode(wanted)));
}

struct Found {
    const Entry* section = nullptr;
    const Entry* key = nullptr;
    const Entry* lastKey = nullptr;  // of the section found
};

Found Find(std::string_view file, const std::vector<Entry>& entries, const std::string& section, const std::string& key) {
    Found found;
    for (const Entry& e : entries) {
        if (!found.section) {
            if (e.kind == Kind::Section && SameName(file, e.name, section)) found.section = &e;
            continue;
        }
        if (e.kind == Kind::Section) break;
        if (e.kind != Kind::Key) continue;
        found.lastKey = &e;
        if (!found.key && SameName(file, e.name, key)) found.key = &e;
    }
    return found;
}

// The first `count` characters of a UTF-8 text.
std::string FirstChars(std::string text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (count-- == 0) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key) {
    return Document(file).Read(section, key);
}

namespace {
// The name as lookups compare it: decoded, with letter case folded.
std::string FoldedName(std::string_view stored) { return codepage::FoldCase(codepage::Decode(stored)); }
}  // namespace

Document::Document(std::string_view file) : file_(file) {
    std::unordered_map<std::string, bool> sectionsSeen;
    std::string current;   // folded name of the section whose keys count, with its NUL
    bool counting = false; // only the first section of a name counts
    for (const Entry& e : Parse(file)) {
        if (e.kind == Kind::Section) {
            const std::string name = FoldedName(Text(file, e.name));
            counting = sectionsSeen.emplace(name, true).second;
            current = name + '\0';
        } else if (e.kind == Kind::Key && counting) {
            // emplace keeps the first key of a name.
            values_.emplace(current + FoldedName(Text(file, e.name)), std::pair{e.value.begin, e.value.end});
        }
    }
}

std::optional<std::string> Document::Read(std::string_view section, std::string_view key) const {
    auto value = ReadWhole(section, key);
    if (value) *value = FirstChars(std::move(*value), kMaxValueLength);
    return value;
}

std::optional<std::string> Document::ReadWhole(std::string_view section, std::string_view key) const {
    const std::string wanted = FoldedName(codepage::Encode(CleanName(section))) + '\0' +
                               FoldedName(codepage::Encode(CleanName(key)));
    const auto it = values_.find(wanted);
    if (it == values_.end() || it->second.first == it->second.second) return std::nullopt;
    return codepage::Decode(file_.substr(it->second.first, it->second.second - it->second.first));
}

std::string WriteValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = CleanName(section);
    const std::string keyName = CleanName(key);
    if (!KeyReadsBack(keyName)) return std::string(file);
    // The reader drops the blanks around a value, so they are not stored: the same value written
    // again then gives the same bytes.
    const std::string storedValue = codepage::Encode(CleanName(value));
    const auto entries = Parse(file);
    const Found found = Find(file, entries, sectionName, keyName);

    std::string out(file);
    if (found.key) {
        const Span v = found.key->value;
        out.replace(v.begin, v.end - v.begin, storedValue);
        return out;
    }
    const std::string_view nl = LineEnd(file);
    std::string keyLine = codepage::Encode(keyName);
    keyLine += '=';
    keyLine += storedValue;
    if (found.section) {
        const Entry& after = found.lastKey ? *found.lastKey : *found.section;
        std::string inserted(nl);
        inserted += keyLine;
        out.insert(after.lineEnd, inserted);
        return out;
    }
    if (file.size() > ContentStart(file) && file.back() != '\n' && file.back() != '\r') out += nl;
    out += '[';
    out += codepage::Encode(sectionName);
    out += ']';
    out += nl;
    out += keyLine;
    out += nl;
    return out;
}

}  // namespace ini
