// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "base/Codepage.h"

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

// Calls f(begin, end) for each line of file[from, to), `end` before its line break; LF, CRLF and a
// lone CR end a line. The next LF and CR are each searched once, so the walk stays linear whatever
// the line ends.
template <class F>
void ForEachLine(std::string_view file, size_t from, size_t to, F f) {
    const char* const data = file.data();
    const auto find = [&](char c, size_t at) {
        const void* hit = at < to ? std::memchr(data + at, c, to - at) : nullptr;
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : to;
    };
    size_t nextLf = find('\n', from), nextCr = find('\r', from);
    for (size_t pos = from; pos < to;) {
        if (nextLf < pos) nextLf = find('\n', pos);
        if (nextCr < pos) nextCr = find('\r', pos);
        const size_t stop = std::min(nextLf, nextCr);
        f(pos, stop);
        if (stop == to) break;
        pos = stop + (data[stop] == '\r' && stop + 1 < to && data[stop + 1] == '\n' ? 2 : 1);
    }
}

// Calls f(begin, end) for each line whose first character past the blanks is "[" (a line that may
// open a section), `end` before its line break. It looks only at the "[" of the file and the blanks
// before them: most lines hold none and are passed over at the speed of memchr.
template <class F>
void ForEachSectionLine(std::string_view file, F f) {
    const char* const data = file.data();
    const size_t start = ContentStart(file), size = file.size();
    for (size_t at = start; at < size;) {
        const void* hit = std::memchr(data + at, '[', size - at);
        if (!hit) break;
        const size_t bracket = static_cast<size_t>(static_cast<const char*>(hit) - data);
        at = bracket + 1;
        size_t begin = bracket;
        while (begin > start && IsBlank(data[begin - 1])) --begin;
        if (begin > start && data[begin - 1] != '\n' && data[begin - 1] != '\r') continue;
        size_t end = bracket;
        while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
        f(begin, end);
        at = end;
    }
}

// A line of text: no control character but the tab.
bool IsTextLine(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
    }
    return true;
}

// The line end a new line gets: that of the file's own lines, taken from its first line that opens
// a section; CRLF, as the Windows profile functions write, in a file that has none (an empty one,
// or one of other bytes: a damaged file, whose stray CR or LF says nothing of how its lines end).
std::string_view LineEnd(std::string_view file) {
    for (size_t pos = ContentStart(file); pos < file.size();) {
        const size_t stop = file.find_first_of("\r\n", pos);
        const size_t end = stop == std::string_view::npos ? file.size() : stop;
        if (stop == std::string_view::npos) break;
        const bool crlf = file.compare(stop, 2, "\r\n") == 0;
        if (Classify(file, pos, end).kind == Kind::Section && IsTextLine(file.substr(pos, end - pos)))
            return crlf ? "\r\n" : file[stop] == '\r' ? "\r" : "\n";
        pos = stop + (crlf ? 2 : 1);
    }
    return "\r\n";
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

// The name as lookups compare it: decoded, with letter case folded. Plain ASCII, by far the most
// common, is its own decoding and folds letter by letter.
std::string FoldedName(std::string_view stored) {
    std::string folded(stored);
    for (char& c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) return codepage::FoldCase(codepage::Decode(stored));
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

// A name asked for or written, as lookups compare it: made one line, trimmed, stored and folded.
std::string WantedName(std::string_view name) { return FoldedName(codepage::Encode(CleanName(name))); }

uint64_t HashOf(std::string_view folded) {
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : folded) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The hash of a stored name's folded form; plain ASCII is folded on the way, without a copy.
uint64_t HashOfStored(std::string_view stored) {
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : stored) {
        if (c >= 0x80) return HashOf(FoldedName(stored));
        h = (h ^ (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)) * 1099511628211ull;
    }
    return h;
}

// Whether a stored name folds to the given folded name.
bool FoldsTo(std::string_view stored, std::string_view folded) {
    if (stored.size() == folded.size()) {
        size_t i = 0;
        for (; i < stored.size(); ++i) {
            const unsigned char c = stored[i];
            if (c >= 0x80) break;
            if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != static_cast<unsigned char>(folded[i])) return false;
        }
        if (i == stored.size()) return true;
    }
    return FoldedName(stored) == folded;
}

}  // namespace

std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key) {
    return Document(std::string(file)).Read(section, key);
}

Document::Document(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view file = bytes_;
    // Room for every section at once: a large file's index is then filled once, not moved each
    // time it grows.
    size_t lines = 0;
    ForEachSectionLine(file, [&](size_t, size_t) { ++lines; });
    sections_.reserve(lines);
    slots_.assign(std::bit_ceil(std::max<size_t>(64, 4 * lines)), 0);
    bool open = false;  // the last section kept has no end yet
    ForEachSectionLine(file, [&](size_t begin, size_t end) {
        const Entry e = Classify(file, begin, end);
        if (e.kind != Kind::Section) return;
        // Any section line ends the section before it.
        if (open) sections_.back().end = begin;
        // Only the first section of a name counts; the others are only where the one before ends.
        const std::string_view name = Text(file, e.name);
        const uint64_t hash = HashOfStored(name);
        open = Find(hash, name, false) == sections_.size();
        if (!open) return;
        Section& s = sections_.emplace_back();
        s.nameBegin = e.name.begin;
        s.nameEnd = e.name.end;
        s.headerEnd = e.lineEnd;
        s.hash = hash;
        IndexLast();
    });
    if (open) sections_.back().end = file.size();
}

size_t Document::Find(uint64_t hash, std::string_view name, bool folded) const {
    if (slots_.empty()) return sections_.size();
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const uint32_t slot = slots_[at];
        if (slot == 0) return sections_.size();
        const Section& s = sections_[slot - 1];
        if (s.hash != hash) continue;
        const std::string_view stored = Text(bytes_, {s.nameBegin, s.nameEnd});
        if (folded ? FoldsTo(stored, name) : FoldsTo(stored, FoldedName(name))) return slot - 1;
    }
}

void Document::IndexLast() {
    // At most half full, so that a search soon meets a free slot.
    if (2 * sections_.size() > slots_.size()) {
        slots_.assign(std::bit_ceil(std::max<size_t>(64, 4 * sections_.size())), 0);
        for (size_t i = 0; i + 1 < sections_.size(); ++i) {
            size_t at = sections_[i].hash & (slots_.size() - 1);
            while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = static_cast<uint32_t>(i + 1);
        }
    }
    size_t at = sections_.back().hash & (slots_.size() - 1);
    while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = static_cast<uint32_t>(sections_.size());
}

const Document::Keys& Document::KeysOf(const Section& s) const {
    if (s.keys) return *s.keys;
    Keys keys;
    const std::string_view file = bytes_;
    ForEachLine(file, s.headerEnd, s.end, [&](size_t begin, size_t end) {
        // The first "line" is the rest of the header's, empty: it holds nothing.
        if (begin == s.headerEnd) return;
        const Entry e = Classify(file, begin, end);
        if (e.kind != Kind::Key) return;
        keys.insertAt = e.lineEnd - s.headerEnd;
        // emplace keeps the first key of a name.
        keys.values.emplace(FoldedName(Text(file, e.name)),
                            Span{e.value.begin - s.headerEnd, e.value.end - s.headerEnd});
    });
    s.keys = std::make_unique<Keys>(std::move(keys));
    return *s.keys;
}

std::optional<std::string> Document::Read(std::string_view section, std::string_view key) const {
    auto value = ReadWhole(section, key);
    if (value) *value = FirstChars(std::move(*value), kMaxValueLength);
    return value;
}

std::optional<std::string> Document::ReadWhole(std::string_view section, std::string_view key) const {
    const std::string wanted = WantedName(section);
    const size_t found = Find(HashOf(wanted), wanted, true);
    if (found == sections_.size()) return std::nullopt;
    const Section& sec = sections_[found];
    const Keys& keys = KeysOf(sec);
    const auto it = keys.values.find(WantedName(key));
    if (it == keys.values.end() || it->second.begin == it->second.end) return std::nullopt;
    return codepage::Decode(Text(bytes_, {sec.headerEnd + it->second.begin, sec.headerEnd + it->second.end}));
}

void Document::Shift(size_t sectionIndex, size_t at, std::ptrdiff_t delta) {
    Section& s = sections_[sectionIndex];
    s.end += delta;
    if (s.keys) {
        const size_t relative = at - s.headerEnd;
        // A value that ends its line where the change starts (an empty one at the line's end)
        // stays; the place for a new key line at the change's place moves with it.
        for (auto& [name, value] : s.keys->values) {
            if (value.begin > relative) {
                value.begin += delta;
                value.end += delta;
            }
        }
        if (s.keys->insertAt >= relative) s.keys->insertAt += delta;
    }
    // Offsets inside the later sections are relative to their headers: only the headers move.
    for (size_t i = sectionIndex + 1; i < sections_.size(); ++i) {
        sections_[i].nameBegin += delta;
        sections_[i].nameEnd += delta;
        sections_[i].headerEnd += delta;
        sections_[i].end += delta;
    }
}

bool Document::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = CleanName(section);
    const std::string keyName = CleanName(key);
    if (!KeyReadsBack(keyName)) return false;
    // The reader drops the blanks around a value, so they are not stored: the same value written
    // again then gives the same bytes.
    const std::string storedValue = codepage::Encode(CleanName(value));
    const std::string storedKey = codepage::Encode(keyName);
    const std::string foldedKey = FoldedName(storedKey);

    const std::string foldedSection = FoldedName(codepage::Encode(sectionName));
    const uint64_t sectionHash = HashOf(foldedSection);
    if (const size_t found = Find(sectionHash, foldedSection, true); found != sections_.size()) {
        Section& s = sections_[found];
        const Keys& keys = KeysOf(s);
        if (const auto k = keys.values.find(foldedKey); k != keys.values.end()) {
            const size_t begin = s.headerEnd + k->second.begin, end = s.headerEnd + k->second.end;
            if (Text(bytes_, {begin, end}) == storedValue) return false;
            bytes_.replace(begin, end - begin, storedValue);
            const auto delta =
                static_cast<std::ptrdiff_t>(storedValue.size()) - static_cast<std::ptrdiff_t>(end - begin);
            if (delta != 0) Shift(found, end, delta);
            // The value itself starts where it did.
            const size_t relative = begin - s.headerEnd;
            s.keys->values[foldedKey] = {relative, relative + storedValue.size()};
            return true;
        }
        const size_t at = s.headerEnd + keys.insertAt;
        std::string line(LineEnd(bytes_));
        line += storedKey;
        line += '=';
        const size_t valueAt = at + line.size();
        line += storedValue;
        bytes_.insert(at, line);
        Shift(found, at, static_cast<std::ptrdiff_t>(line.size()));
        s.keys->values.emplace(foldedKey, Span{valueAt - s.headerEnd, valueAt - s.headerEnd + storedValue.size()});
        s.keys->insertAt = at + line.size() - s.headerEnd;
        return true;
    }

    const std::string nl(LineEnd(bytes_));
    // The section that ended with the file keeps its end there: a line break added now is no
    // line of its own.
    if (bytes_.size() > ContentStart(bytes_) && bytes_.back() != '\n' && bytes_.back() != '\r') bytes_ += nl;
    bytes_ += '[';
    Section added;
    added.nameBegin = bytes_.size();
    bytes_ += codepage::Encode(sectionName);
    added.nameEnd = bytes_.size();
    bytes_ += ']';
    added.headerEnd = bytes_.size();
    added.hash = sectionHash;
    bytes_ += nl;
    bytes_ += storedKey;
    bytes_ += '=';
    const size_t valueAt = bytes_.size() - added.headerEnd;
    bytes_ += storedValue;
    added.keys = std::make_unique<Keys>(Keys{.values = {{foldedKey, Span{valueAt, valueAt + storedValue.size()}}},
                                             .insertAt = bytes_.size() - added.headerEnd});
    bytes_ += nl;
    added.end = bytes_.size();
    sections_.push_back(std::move(added));
    IndexLast();
    return true;
}

std::string WriteValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
    Document d{std::string(file)};
    d.Write(section, key, value);
    return std::move(d).TakeBytes();
}

}  // namespace ini
