// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window's minutes scroll bar without its window: the alarm set N minutes ahead and
// the two labels beside the bar.
#include <cstdint>
#include <string>
#include <string_view>

namespace options {

// The scroll bar's range: N minutes from now.
inline constexpr int32_t kMinutesAheadMin = 1;
inline constexpr int32_t kMinutesAheadMax = 480;

// The unit beside N: "Minute" below 2, else "Minuten".
std::string_view MinutesUnit(int32_t n);

// What a change of the scroll bar writes: Label1 (N), Label2 (the unit) and txtAlarmTime, the
// hour and minute of the time text moved N minutes ahead as HH:MM; the seconds play no part.
struct MinutesAheadTexts {
    std::string Count;
    std::string_view Unit;
    std::string AlarmTime;
};
MinutesAheadTexts MinutesAheadOf(int32_t n, std::string_view timeText);

}  // namespace options
