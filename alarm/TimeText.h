// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day as the clock shows it, HH:MM:SS, and as the hands and the chimes read it. Made
// and read sixty times a second: no allocation beyond the short text, no formatting library.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace alarms {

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

}  // namespace alarms
