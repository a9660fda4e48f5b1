// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradients/GradientBoxes.h"

#include "base/Rounding.h"
#include "base/TextNumber.h"

#include <algorithm>
#include <cmath>

namespace gradients {
namespace {

// Far beyond any screen in twips, yet small enough that twice the width plus a stripe still fits
// an int: an absurd or broken size gives a clipped gradient instead of an overflow.
constexpr double kMaxSize = 1 << 22;

// A NaN or infinite size becomes 0, and any other size is clamped to plus or minus kMaxSize, so
// 1e12 gives 4194304 and the int the callers round it to stays in range.
double Size(double v) {
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kMaxSize, kMaxSize);
}

// Clamping before narrowing makes a value out of byte range saturate instead of wrap: -3 gives 0,
// 300 gives 255.
uint8_t Channel(int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255)); }

// Channels are kept as int, wider than a byte, so a 16-bit start value such as 400 survives the
// stepping and is clamped only when ToRgb builds the colour.
struct Channels {
    int r, g, b;
    base::Rgb ToRgb() const { return {Channel(r), Channel(g), Channel(b)}; }
};

// One step down, never below the end value; a channel that starts below its end value jumps there.
int StepTowards(int c, int end) { return std::max(c - 1, end); }

Channels StepTowards(const Channels& c, const Channels& end) {
    return {StepTowards(c.r, end.r), StepTowards(c.g, end.g), StepTowards(c.b, end.b)};
}

// The colour arguments arrive as 32-bit values but are counted in 16 bits.
int Sixteen(int32_t v) { return std::clamp<int32_t>(v, INT16_MIN, INT16_MAX); }

struct Season {
    Channels start, end;
};

// Each season is three months. Any other number, 0 and 13 included, gives black as both start and
// end, so every band is black.
Season SeasonOf(int16_t month) {
    switch (month) {
        case 3:
        case 4:
        case 5: return {{255, 255, 0}, {0, 200, 0}};
        case 6:
        case 7:
        case 8: return {{255, 255, 0}, {255, 0, 0}};
        case 9:
        case 10:
        case 11: return {{255, 200, 0}, {200, 120, 100}};
        case 12:
        case 1:
        case 2: return {{255, 255, 0}, {0, 0, 220}};
        default: return {{0, 0, 0}, {0, 0, 0}};
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const FilledBox& box) {
    return out << '(' << box.x1 << ',' << box.y1 << ")-(" << box.x2 << ',' << box.y2 << ") " << box.colour;
}

std::vector<FilledBox> FadeAcrossBoxes(double width, double height, int32_t startRed, int32_t startGreen,
                                       int32_t startBlue, int32_t endRed, int32_t endGreen, int32_t endBlue) {
    // Stripes are two steps wide. Width 5100 gives step 20: the first box spans 0 to 0, box i
    // after it spans (i-1)*40 to i*40, and box 255 ends at 10200, twice the width.
    const int step = base::WholeHalfToEven(Size(width) / 255);
    const int bottom = base::WholeHalfToEven(Size(height));
    const Channels end{Sixteen(endRed), Sixteen(endGreen), Sixteen(endBlue)};
    Channels c{Sixteen(startRed), Sixteen(startGreen), Sixteen(startBlue)};
    std::vector<FilledBox> boxes;
    boxes.reserve(256);
    int a = 0;
    int b = 0;
    for (int i = 0; i < 255; ++i) {
        boxes.push_back({a, 0, b, bottom, c.ToRgb()});
        c = StepTowards(c, end);
        a = b;
        b = a + 2 * step;
    }
    boxes.push_back({a, 0, b, bottom, c.ToRgb()});
    return boxes;
}

std::vector<FilledBox> FadeDownBoxes(double width, double height, int32_t red, int32_t green, int32_t blue,
                                     bool fromTop) {
    const double h = Size(height);
    const int step = base::WholeHalfToEven(h / 63);
    const int right = base::WholeHalfToEven(Size(width));
    // From the bottom the first stripe is the lowest one: height 6300 gives step 100, the first
    // box spans 6200 to 6300 and the 63rd spans 0 to 100.
    int y = fromTop ? 0 : base::WholeHalfToEven(h - step);
    // Held in 64 bits so that subtracting 4 from an int32 near its minimum cannot overflow. A
    // start of 255 is 7 in the last stripe.
    int64_t c[3] = {red, green, blue};
    std::vector<FilledBox> boxes;
    boxes.reserve(63);
    for (int i = 0; i < 63; ++i) {
        boxes.push_back({0, y, right, y + step, {Channel(c[0]), Channel(c[1]), Channel(c[2])}});
        for (int64_t& channel : c) channel = std::max<int64_t>(channel - 4, 0);
        y += fromTop ? step : -step;
    }
    return boxes;
}

std::vector<FilledBox> SeasonBackdropBoxes(double width, double height, int16_t month) {
    const Season season = SeasonOf(month);
    // y moves on by step*1.4, rounded at each band: height 2550 gives step 10, bands at 0, 14 and
    // 28, and the last band at 3570.
    const int step = base::WholeHalfToEven(Size(height) / 255);
    const int right = base::WholeHalfToEven(Size(width));
    Channels c = season.start;
    std::vector<FilledBox> boxes;
    boxes.reserve(256);
    int y = 0;
    for (int i = 0; i < 255; ++i) {
        boxes.push_back({0, y, right, y + 1, c.ToRgb()});
        c = StepTowards(c, season.end);
        y = base::WholeHalfToEven(y + step * 1.4);
    }
    boxes.push_back({0, y, right, y + 1, c.ToRgb()});
    return boxes;
}

}  // namespace gradients
