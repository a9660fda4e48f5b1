#pragma once
// What the hands timer reads from the time of day, and the stopwatch's running light. Called every
// 25 or 50 ms all day: no allocation beyond a short text, no trigonometry (the face layout made
// the tables).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace dial {

// The local time of day as HH:MM:SS, 24-hour, two digits each.
std::string TimeText(const platform::LocalTime& now);

// The current time as the chimes compare it.
struct NowTime {
    int16_t NowHour12 = 0;  // 0..11
    int16_t NowMinute = 0;
    int16_t NowSecond = 0;
    friend bool operator==(const NowTime&, const NowTime&) = default;
};

// Hour, minute and second from characters 1-2, 4-5 and 7-8 of a time text; the hour above 11
// loses 12.
NowTime ReadNowTime(std::string_view timeText);

// The table entries the three hands point to: SecondRing, MinuteRing and HourRing.
struct HandMarks {
    int16_t Second;
    int16_t Minute;
    int16_t Hour;  // NowHour12 × 5 + NowMinute / 12, halves to even: one minute mark at a time
    friend bool operator==(const HandMarks&, const HandMarks&) = default;
};

// Nothing when a mark falls outside the tables' 0..60, which only a damaged time text gives; the
// hands then stay where they are.
std::optional<HandMarks> MarksOf(const NowTime& now);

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
