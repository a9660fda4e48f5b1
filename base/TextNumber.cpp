// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace text {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double LeadingNumber(std::string_view s) {
    // The common case, a few plain digits that end the text or stand before a character that is
    // neither a digit, a blank nor a point (the fields of a time text, a stored number), read
    // without building a text to convert: exact while the value stays below 2^53.
    {
        size_t i = 0;
        double v = 0;
        int digits = 0;
        while (i < s.size() && IsDigit(s[i]) && digits < 15) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        if (digits > 0 && (i == s.size() || (!IsDigit(s[i]) && !IsBlank(s[i]) && s[i] != '.'))) return v;
    }
    std::string number;
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    bool sawPoint = false;
    bool sawDigit = false;
    bool wholePart = false;  // a digit other than 0 before the point
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsBlank(c)) continue;
        if (IsDigit(c)) {
            number += c;
            sawDigit = true;
            if (!sawPoint && c != '0') wholePart = true;
        } else if (c == '.' && !sawPoint) {
            number += c;
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit) return 0.0;
    // The point is the decimal separator whatever the process locale says: once Qt has started, a
    // German desktop's locale would make strtod stop at it.
    double v = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), v).ec == std::errc::result_out_of_range) {
        // Too many digits for a double: infinitely large, or too small to tell from 0.
        v = wholePart ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -v : v;
}

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> ToInt16(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

}  // namespace text
