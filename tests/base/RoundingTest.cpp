// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Rounding, HalvesGoToEvenOrAwayFromZeroAndTheEndsHold) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int32_t toEven, awayFromZero;
    };
    // 1234.4999 is not a half, so both functions agree; NaN gives 0, and infinities or values
    // beyond the int32 range clamp to INT32_MAX or INT32_MIN.
    const Case cases[] = {
        {2.5, 2, 3},
        {3.5, 4, 4},
        {-2.5, -2, -3},
        {-0.5, 0, -1},
        {1234.4999, 1234, 1234},
        {1234.6, 1235, 1235},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {inf, INT32_MAX, INT32_MAX},
        {-inf, INT32_MIN, INT32_MIN},
        {3e9, INT32_MAX, INT32_MAX},
        {-3e9, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        // The two functions differ only on exact halves: 2.5 gives 2 or 3, and -0.5 gives 0 or -1.
        EXPECT_EQ(base::WholeHalfToEven(c.in), c.toEven) << c.in;
        EXPECT_EQ(base::WholeHalfAwayFromZero(c.in), c.awayFromZero) << c.in;
    }
}

}  // namespace
