// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Chimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace alarms;
using Sounds = std::vector<std::string>;

Sounds Played(const ChimeStep& step) { return Sounds(step.Sounds.begin(), step.Sounds.end()); }

// The chime check at `time` after a check that saw `before`, with the alarm time text 07:00.
ChimeStep CheckAt(const char* before, const char* time, ChimeBoxes boxes, bool alarmRinging) {
    const ChimeMemory last = ChimeMemory::Of(alarms::ReadNowTime(before));
    const ChimeAlarm alarm{alarmRinging, *ReadAlarmTime("07:00"), ReadHourMinute(time)};
    return CheckChimes(alarms::ReadNowTime(time), last, boxes, alarm);
}

TEST(Chimes, WhatOneCheckPlaysInOrder) {
    const ChimeBoxes all{true, true, true};
    const ChimeBoxes hoursOnly{false, false, true};
    struct Case {
        const char* before;
        const char* now;
        ChimeBoxes boxes;
        bool alarmRinging;
        Sounds played;
    };
    const Case cases[] = {
        {"10:15:20", "10:15:20", all, false, {}},  // start-up: the memory holds this very second
        {"10:15:20", "10:15:21", all, false, {"schime"}},
        {"10:15:59", "10:16:00", all, false, {"schime", "mchime"}},
        {"10:59:59", "11:00:00", all, false, {"schime", "mchime", "hchime"}},
        {"11:59:59", "12:00:00", all, false, {"schime", "mchime", "hchime"}},  // 11 -> 0
        {"23:59:59", "00:00:00", all, false, {"schime", "mchime", "hchime"}},
        {"10:15:20", "10:15:21", hoursOnly, false, {}},
        {"10:59:59", "11:00:00", hoursOnly, false, {"hchime"}},
        {"10:15:59", "10:16:00", {false, true, false}, false, {"mchime"}},
        // The alarm minute: silent only once the alarm check has played the alarm.
        {"06:59:59", "07:00:00", all, true, {}},
        {"06:59:59", "07:00:00", all, false, {"schime", "mchime", "hchime"}},
        // AlarmRinging is still set from 07:00:59, but the minute is over.
        {"07:00:59", "07:01:00", all, true, {"schime", "mchime"}},
    };
    for (const auto& c : cases) {
        const ChimeStep step = CheckAt(c.before, c.now, c.boxes, c.alarmRinging);
        EXPECT_EQ(Played(step), c.played) << c.before << " -> " << c.now;
        EXPECT_EQ(step.Memory, ChimeMemory::Of(alarms::ReadNowTime(c.now))) << c.now;
    }
}

TEST(Chimes, ChimesOfTheAlarmMinuteAreDroppedNotMadeUp) {
    const ChimeBoxes all{true, true, true};
    const AlarmTime alarm = *ReadAlarmTime("07:00");
    ChimeMemory memory = ChimeMemory::Of(alarms::ReadNowTime("06:59:59"));
    platform::LocalTime t;
    t.hour = 7;
    // The alarm rings through 07:00; twenty checks a second see the same second.
    for (int second = 0; second < 60; ++second) {
        t.second = second;
        const std::string text = alarms::TimeText(t);
        for (int tick = 0; tick < 20; ++tick) {
            const ChimeStep step =
                CheckChimes(alarms::ReadNowTime(text), memory, all, {true, alarm, ReadHourMinute(text)});
            ASSERT_TRUE(step.Sounds.empty()) << text;
            memory = step.Memory;
        }
    }
    // 07:01: the alarm check cleared AlarmRinging; the hour chime of 7 o'clock stays lost.
    const char* next = "07:01:00";
    const ChimeStep step = CheckChimes(alarms::ReadNowTime(next), memory, all, {false, alarm, ReadHourMinute(next)});
    EXPECT_EQ(Played(step), (Sounds{"schime", "mchime"}));
}

}  // namespace
