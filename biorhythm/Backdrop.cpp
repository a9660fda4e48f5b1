// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "biorhythm/Backdrop.h"

#include <cmath>

namespace bio {
namespace {

constexpr int kTwips = 15;

// Linear blend from `from` at t = 0 to `to` at t = 1, rounded to the nearest whole; for example 58
// to 14 at t = 0.5 gives 36.
uint8_t Mix(int from, int to, double t) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); }

}  // namespace

std::vector<gradients::FilledBox> BackdropBoxes() {
    std::vector<gradients::FilledBox> boxes;
    // Every band spans the full width, 600 x 15 - 1 = 8999 twips at the right.
    const int right = kBackdropWidthPx * kTwips - 1;
    // Two pixel rows a band.
    for (int row = 0; row < kBackdropHeightPx; row += 2) {
        // The last band starts at row 518, so t runs from 0 at the top to exactly 1 there.
        const double t = static_cast<double>(row) / (kBackdropHeightPx - 2);
        boxes.push_back(
            {0, row * kTwips, right, (row + 1) * kTwips, {Mix(58, 14, t), Mix(68, 18, t), Mix(104, 36, t)}});
    }
    return boxes;
}

}  // namespace bio
