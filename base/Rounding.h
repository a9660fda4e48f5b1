// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place, size or figure the windows keep as a double, made whole the two ways the program rounds:
// halves to the even neighbour, as the settings file's places and the gradients' stripes are, or
// halves away from zero, as the clock's docking and the chart's stored place are. Not a number
// gives 0; beyond the 32-bit range, its nearest end.
#include "base/TextNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace base {

namespace detail {
inline int32_t ClampedToInt32(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}
}  // namespace detail

// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline int32_t WholeHalfToEven(double v) { return detail::ClampedToInt32(text::RoundHalfEven(v)); }

// 2.5 -> 3, -2.5 -> -3.
inline int32_t WholeHalfAwayFromZero(double v) { return detail::ClampedToInt32(std::round(v)); }

}  // namespace base
