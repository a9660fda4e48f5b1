// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units every part of the program shares, window or not: a colour as its red, green and blue
// channels, and the twip, the unit of window places and sizes (1/1440 inch, 15 to a pixel at the
// 96 dots per inch the windows were laid out for). No Qt here.
#include <cstdint>
#include <ostream>

namespace base {

inline constexpr int TwipsPerPixel = 15;

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ')';
}

}  // namespace base
