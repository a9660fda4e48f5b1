// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A write followed by reads, over any file and any section, key and value: the writer keeps the
// promises it documents.
//   1. the value written reads back, after the documented normalisation (line breaks and NUL to
//      blanks, the blanks at its ends dropped, cut to the longest length read), or the write of a
//      key that could not be read back was refused and the file is unchanged;
//   2. every other key that reads from the old file reads the same from the new one;
//   3. no other key appears;
//   4. only the one line changed: a value replaced, a key line added, or a section with its key
//      added at the end;
//   5. writing the same again changes nothing;
//   6. a document parsed once, asked for every key and then written to, holds the same bytes and
//      answers as a fresh parse of them.
// The texts come from the input as the program's texts are: UTF-8 (the input's bytes decoded as a
// stored file's would be).
#include "base/Codepage.h"
#include "fuzz/FuzzSupport.h"
#include "settings/IniText.h"

#include <set>

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return s;
}

std::string Trimmed(std::string s) {
    size_t b = 0, e = s.size();
    while (b < e && Blank(s[b])) ++b;
    while (e > b && Blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string Clean(std::string_view s) { return Trimmed(OneLine(std::string(s))); }

std::string FirstChars(const std::string& s, size_t n) {
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n-- == 0) return s.substr(0, i);
    return s;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::vector<std::string_view> Lines(std::string_view file) {
    if (file.starts_with(kBom)) file.remove_prefix(kBom.size());
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const size_t stop = file.find_first_of("\r\n");
        if (stop == std::string_view::npos) {
            lines.push_back(file);
            break;
        }
        lines.push_back(file.substr(0, stop));
        file.remove_prefix(stop + (file.substr(stop, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

// Names that may stand for sections and keys in a file, by a rough look at its lines: enough to ask
// the reader about every key the file could hold.
void CollectNames(std::string_view file, std::set<std::string>& sections, std::set<std::string>& keys) {
    for (const std::string_view line : Lines(file)) {
        const std::string text = codepage::Decode(line);
        const size_t open = text.find('['), close = text.rfind(']');
        if (open != std::string::npos && close != std::string::npos && close > open)
            sections.insert(text.substr(open + 1, close - open - 1));
        if (const size_t eq = text.find('='); eq != std::string::npos) keys.insert(text.substr(0, eq));
        if (sections.size() > 40 || keys.size() > 40) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto f = fuzz::Fields(fuzz::Bytes(data, size), 4);
    const std::string section = codepage::Decode(f[0]), key = codepage::Decode(f[1]), value = codepage::Decode(f[2]);
    const std::string_view file = f[3];
    const std::string out = ini::WriteValue(file, section, key, value);

    const std::string keyName = Clean(key);
    const bool refused = keyName.find('=') != std::string::npos || keyName.starts_with('[');
    if (refused) {
        KV_FUZZ_CHECK(out == file, "a refused key %s changed the file", fuzz::Shown(key).c_str());
        return 0;
    }

    // 1. The value reads back.
    const std::string expected = FirstChars(Clean(value), ini::kMaxValueLength);
    const std::optional<std::string> read = ini::ReadValue(out, section, key);
    KV_FUZZ_CHECK(read == (expected.empty() ? std::nullopt : std::optional(expected)),
                  "[%s] %s=%s reads back as %s from %s", fuzz::Shown(section).c_str(), fuzz::Shown(key).c_str(),
                  fuzz::Shown(value).c_str(), read ? fuzz::Shown(*read).c_str() : "(none)", fuzz::Shown(out).c_str());

    // 2 and 3. Every other key reads as before, in the old file's names and the new one's.
    std::set<std::string> sections, keys;
    CollectNames(file, sections, keys);
    CollectNames(out, sections, keys);
    const std::string sectionFolded = codepage::FoldCase(Clean(section)), keyFolded = codepage::FoldCase(keyName);
    for (const std::string& s : sections)
        for (const std::string& k : keys) {
            if (codepage::FoldCase(Clean(s)) == sectionFolded && codepage::FoldCase(Clean(k)) == keyFolded) continue;
            KV_FUZZ_CHECK(ini::ReadValue(out, s, k) == ini::ReadValue(file, s, k), "[%s] %s changed by writing [%s] %s",
                          fuzz::Shown(s).c_str(), fuzz::Shown(k).c_str(), fuzz::Shown(section).c_str(),
                          fuzz::Shown(key).c_str());
        }

    // 4. Only the one line changed.
    const auto before = Lines(file), after = Lines(out);
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    size_t tail = 0;
    while (tail < before.size() - same && tail < after.size() - same &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const size_t removed = before.size() - same - tail, added = after.size() - same - tail;
    // Nothing, a value replaced, a key line added, a section and its key added.
    const bool oneLine = (removed == 0 && added <= 2) || (removed == 1 && added == 1);
    KV_FUZZ_CHECK(oneLine, "%zu lines replaced by %zu: %s became %s", removed, added, fuzz::Shown(file).c_str(),
                  fuzz::Shown(out).c_str());

    // 5. The same write again changes nothing.
    KV_FUZZ_CHECK(ini::WriteValue(out, section, key, value) == out, "a second write changed %s",
                  fuzz::Shown(out).c_str());

    // 6. The document kept across the write.
    ini::Document doc{std::string(file)};
    for (const std::string& s : sections)
        for (const std::string& k : keys) doc.Read(s, k);
    doc.Write(section, key, value);
    KV_FUZZ_CHECK(doc.Bytes() == out, "a document written to holds %s, not %s", fuzz::Shown(doc.Bytes()).c_str(),
                  fuzz::Shown(out).c_str());
    for (const std::string& s : sections)
        for (const std::string& k : keys)
            KV_FUZZ_CHECK(doc.Read(s, k) == ini::ReadValue(out, s, k), "[%s] %s reads otherwise from the document",
                          fuzz::Shown(s).c_str(), fuzz::Shown(k).c_str());
    return 0;
}
