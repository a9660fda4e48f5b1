// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a number out of a text, the one way the whole program does it: settings values,
// time texts, captions and typed figures.
#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

// The text's leading numeric part: an optional sign, digits and one decimal point, with blanks
// (space, tab, CR, LF) between them passed over. Reading stops at the first character that cannot
// continue the number; a text without a leading number reads as 0.
double LeadingNumber(std::string_view s);

// Rounds to the nearest whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);

// The nearest 16-bit whole number (halves to even); nothing when it lies outside -32768..32767,
// so that the caller can leave its target as it was.
std::optional<int16_t> ToInt16(double v);

// LeadingNumber, then ToInt16.
inline std::optional<int16_t> TextToInt16(std::string_view s) { return ToInt16(LeadingNumber(s)); }

// The nearest 32-bit whole number (halves to even); nothing outside the 32-bit range.
std::optional<int32_t> ToInt32(double v);

}  // namespace text
