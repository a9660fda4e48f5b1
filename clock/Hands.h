// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the hands point at a time of day (alarm/TimeText.h reads it), and the stopwatch's running
// light. Called every 25 or 50 ms all day: no allocation, no trigonometry (the face layout made
// the tables).
#include <cstdint>
#include <optional>

#include "alarm/TimeText.h"

namespace dial {

// The table entries the three hands point to: SecondRing, MinuteRing and HourRing.
struct HandMarks {
    int16_t Second;
    int16_t Minute;
    int16_t Hour;  // NowHour12 × 5 + NowMinute / 12, halves to even: one minute mark at a time
    friend bool operator==(const HandMarks&, const HandMarks&) = default;
};

// Nothing when a mark falls outside the tables' 0..60, which only a damaged time text gives; the
// hands then stay where they are.
std::optional<HandMarks> MarksOf(const alarms::NowTime& now);

// The stopwatch light: tick Green lights up, the two ticks it has left behind (cyclically within
// 0..9) turn blue.
struct StopwatchLight {
    int16_t Green;
    int16_t Blue1;  // a - 1
    int16_t Blue2;  // a - 2
    friend bool operator==(const StopwatchLight&, const StopwatchLight&) = default;
};

StopwatchLight StopwatchLightTicks(int16_t stopwatchTenths);

}  // namespace dial
