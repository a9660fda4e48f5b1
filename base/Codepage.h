// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the one-byte code page of the settings and day files, and the rule by which a
// text is stored: one byte per character where Windows-1252 can hold it, UTF-8 where it cannot.
#include <optional>
#include <string>
#include <string_view>

namespace codepage {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no cut sequence.
bool IsValidUtf8(std::string_view bytes);

// Every byte has a character; the five bytes that Windows-1252 leaves free become the control
// characters of the same number, so that they survive a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text is not UTF-8 or holds a character that Windows-1252 has no byte for.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// The bytes a text (UTF-8) is stored as: Windows-1252 when it holds every character and its bytes
// cannot be mistaken for UTF-8 when read back; otherwise the text's UTF-8 itself.
std::string Encode(std::string_view text);

// The text (UTF-8) that stored bytes stand for: UTF-8 when they are well-formed UTF-8, else
// Windows-1252. Inverse of Encode.
std::string Decode(std::string_view bytes);

// Equal when letter case is disregarded, for ASCII and the letters of Windows-1252 beyond it
// (ä/Ä, é/É, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ). Both texts UTF-8.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// A key under which texts that EqualIgnoringCase holds equal, and only those, are the same.
std::string FoldCase(std::string_view text);

}  // namespace codepage
