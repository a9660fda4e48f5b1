#pragma once
// The INI format of the settings and day files, over a file's bytes; no file access here.
//
// A line "[name]" opens a section (the name runs to the last "]" on the line); a line "key=value"
// inside one holds a value; every other line is kept but means nothing. Names match without regard
// to letter case, and names and values lose the blanks around them. LF, CRLF and a lone CR all end
// a line; a UTF-8 byte-order mark at the start is passed over. Texts are UTF-8 in memory and stored
// as codepage::Encode gives them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ini {

// The longest value handed back, in characters; a longer one is cut.
inline constexpr size_t kMaxValueLength = 2047;

// The value of `key` in the first section named `section`; nothing when the section or key is
// missing or the value is empty.
std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key);

// A file parsed once, for many reads (start-up reads dozens of keys, one per stored person).
class Document {
public:
    explicit Document(std::string_view file);
    // As ReadValue on the same bytes.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The same without the length limit: for a text that is shown to be edited and written back,
    // which must not lose what lies beyond the limit.
    std::optional<std::string> ReadWhole(std::string_view section, std::string_view key) const;

private:
    std::string_view file_;
    std::unordered_map<std::string, std::pair<size_t, size_t>> values_;  // folded "section\0key"
};

// The file's bytes with `key` of `section` set to `value`: the first matching key's value is
// replaced, a missing key is added after the last key line of the first matching section, a
// missing section at the end of the file. Every other byte stays as it was; names keep the letter
// case they were first written with. New lines end the way the file's first line does (CRLF in a
// file that has none).
//
// What is written always reads back as written, and never changes what another line means:
// - a CR, LF or NUL in a name or the value would break the line, so each becomes a blank;
// - the blanks around names and the value are dropped, as the reader drops them: writing a value
//   that is already there, padded or not, leaves the bytes as they are;
// - a key holding "=" (the reader's line splits at the first one) or starting with "[" (the line
//   would open a section) cannot be read back: such a write is refused and the file is returned
//   unchanged. A section name may hold any character, "]" and "=" included.
std::string WriteValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

}  // namespace ini
