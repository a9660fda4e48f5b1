// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The INI format of the settings and day files, over a file's bytes; no file access here.
//
// A line "[name]" opens a section (the name runs to the last "]" on the line); a line "key=value"
// inside one holds a value; every other line is kept but means nothing. Names match without regard
// to letter case, and names and values lose the blanks around them. LF, CRLF and a lone CR all end
// a line; a UTF-8 byte-order mark at the start is passed over. Texts are UTF-8 in memory and stored
// as codepage::Encode gives them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ini {

// The longest value handed back, in characters; a longer one is cut.
inline constexpr size_t kMaxValueLength = 2047;

// The value of `key` in the first section named `section`; nothing when the section or key is
// missing or the value is empty.
std::optional<std::string> ReadValue(std::string_view file, std::string_view section, std::string_view key);

// A file parsed once, for many reads and writes. Building one finds the sections (a scan for lines
// that open one); a section's keys are indexed the first time one of them is asked for, so a large
// file costs a pass over its bytes and the sections actually used. Writes change the bytes and the
// index together, so a document written to reads as a fresh parse of its bytes would.
class Document {
public:
    Document() = default;
    explicit Document(std::string bytes);

    // As ReadValue on the same bytes.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The same without the length limit: for a text that is shown to be edited and written back,
    // which must not lose what lies beyond the limit.
    std::optional<std::string> ReadWhole(std::string_view section, std::string_view key) const;
    // As WriteValue on the same bytes; true when the bytes changed.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() && { return std::move(bytes_); }

private:
    struct Span {
        size_t begin = 0, end = 0;
    };
    // The keys of one section: the first key of each folded name, with the value's place relative
    // to the end of the section's header line, and where a new key line goes.
    struct Keys {
        std::unordered_map<std::string, Span> values;
        size_t insertAt = 0;  // relative: the end of the last key line, or 0 (the header's end)
    };
    struct Section {
        size_t nameBegin = 0, nameEnd = 0;   // the name as stored, between the brackets
        size_t headerEnd = 0;                // where the header line's content ends, before its line break
        size_t end = 0;                      // where the next section's line starts, or the end of the file
        uint64_t hash = 0;                   // of the folded name
        mutable std::unique_ptr<Keys> keys;  // made when first asked for
    };

    const Keys& KeysOf(const Section& s) const;
    // The section of a name, folded or as stored, with the hash of its folded form;
    // sections_.size() when there is none.
    size_t Find(uint64_t hash, std::string_view name, bool folded) const;
    // Makes the last of sections_ findable by its name.
    void IndexLast();
    // Moves everything behind `at` by `delta` bytes, in the index; the bytes are already moved.
    void Shift(size_t sectionIndex, size_t at, std::ptrdiff_t delta);

    std::string bytes_;
    // The first section of each name, in file order, found by the hash of its folded name in an
    // open-addressed table (index + 1 into sections_, 0 for a free slot): a file of a hundred
    // thousand sections costs no allocation per section.
    std::vector<Section> sections_;
    std::vector<uint32_t> slots_;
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
