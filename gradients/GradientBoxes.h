// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour gradients that shade the companion windows, as lists of filled boxes in drawing
// order. Drawing a list onto a surface is the painters' job (gradients/GradientPainters.h); here
// only the arithmetic lives.
#include "base/Units.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace gradients {

// A rectangle with both corners included, filled and outlined in one colour; a box of zero width
// or height still covers one line. Coordinates are whole units of the target, origin top left.
struct FilledBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    base::Rgb colour;

    friend bool operator==(const FilledBox&, const FilledBox&) = default;
};

std::ostream& operator<<(std::ostream& out, const FilledBox& box);

// Vertical stripes from left to right, each channel counting down from its start value to its end
// value one step a stripe: 256 boxes, which together reach twice the target's width.
std::vector<FilledBox> FadeAcrossBoxes(double width, double height, int32_t startRed, int32_t startGreen,
                                       int32_t startBlue, int32_t endRed, int32_t endGreen, int32_t endBlue);

// 63 horizontal stripes fading to black by 4 a stripe, from the top down or from the bottom up.
std::vector<FilledBox> FadeDownBoxes(double width, double height, int32_t red, int32_t green, int32_t blue,
                                     bool fromTop);

// 256 bands one unit high, 1.4 steps apart, in the colours of the month's season; black for a
// number that is no month.
std::vector<FilledBox> SeasonBackdropBoxes(double width, double height, int16_t month);

}  // namespace gradients
