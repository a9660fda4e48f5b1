// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/TimeText.h"

#include "base/TextNumber.h"

#include <cstdio>

namespace alarms {
namespace {

// Two characters from position pos (0-based) read as a number; missing characters read as 0.
int16_t TwoDigitsAt(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    return text::TextToInt16(s.substr(pos, 2)).value_or(0);
}

}  // namespace

std::string TimeText(const platform::LocalTime& now) {
    // Made once a second, when the clock's second turns: the library's formatting is plenty.
    const auto field = [](int v) { return v < 0 ? 0 : v % 100; };
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", field(now.hour), field(now.minute), field(now.second));
    return t;
}

NowTime ReadNowTime(std::string_view timeText) {
    NowTime t;
    const int16_t hour = TwoDigitsAt(timeText, 0);
    t.NowHour12 = static_cast<int16_t>(hour > 11 ? hour - 12 : hour);
    t.NowMinute = TwoDigitsAt(timeText, 3);
    t.NowSecond = TwoDigitsAt(timeText, 6);
    return t;
}

}  // namespace alarms
