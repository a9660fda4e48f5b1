// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmLogic.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "alarm/TimeText.h"
#include "clock/FaceLayout.h"

namespace {

using namespace alarms;

TEST(ReadAlarmTime, HourMinuteAndDotMark) {
    struct Case {
        const char* text;
        AlarmTime time;  // hour, hour12, minute
        std::optional<int16_t> mark;
    };
    const Case cases[] = {
        {"07:30", {7, 7, 30}, 38},  // 35 + 2.5 goes to 38
        {"7:30", {7, 7, 30}, 38},   // "7:" reads as 7, the minute starts one place earlier
        {"12:00", {12, 0, 0}, 0},
        {"00:00", {0, 0, 0}, 0},
        {"23:59", {23, 11, 59}, 60},
        {"18:30", {18, 6, 30}, 32},
        {"99:99", {99, 87, 99}, std::nullopt},  // never matches the clock; the dot stays put
        {"1\xC3\xA4:30", {1, 1, 30}, 8},        // five characters, six bytes: still read
    };
    for (const auto& c : cases) {
        const auto t = ReadAlarmTime(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(*t, c.time) << c.text;
        // The mark depends only on the 12-hour hour and the minute, so 00:00 and 12:00 both expect
        // 0, and 23:59, at 55 plus about 4.9, expects 60.
        EXPECT_EQ(dial::AlarmDotMark(t->AlarmHour12, t->AlarmMinute), c.mark) << c.text;
    }
}

// Texts of four or five characters give a time above; each shorter or longer one here, seconds
// included, gives nothing.
TEST(ReadAlarmTime, OtherLengthsGiveNothing) {
    for (const char* text : {"", "7", "7:3", "07:300", "07:30:00"})
        EXPECT_FALSE(ReadAlarmTime(text).has_value()) << '"' << text << '"';
}

// The border turns red once the clock reaches the alarm's hour and minute, judged as a time of the
// day, so 08:15 counts as past 07:30 though its minute is lower. It goes back to blue at midnight.
// Ringing and the white label come only within the alarm minute, and with the alarm off everything
// stays blue and black.
TEST(CheckAlarm, BorderAndLabelAcrossTheDay) {
    const AlarmTime alarm{7, 7, 30};
    struct Case {
        bool on;
        const char* time;
        AlarmCheck check;  // ring, label, border
    };
    const Case cases[] = {
        {true, "07:29:59", {false, kLabelBlack, kBorderBlue}},
        {true, "07:30:00", {true, kLabelWhite, kBorderRed}},
        {true, "07:30:59", {true, kLabelWhite, kBorderRed}},
        {true, "07:31:00", {false, kLabelBlack, kBorderRed}},
        {true, "06:45:00", {false, kLabelBlack, kBorderBlue}},  // earlier hour, later minute
        {true, "08:15:00", {false, kLabelBlack, kBorderRed}},   // later hour, earlier minute
        {true, "23:59:59", {false, kLabelBlack, kBorderRed}},
        {true, "00:00:00", {false, kLabelBlack, kBorderBlue}},  // a new day
        {false, "07:30:00", {false, kLabelBlack, kBorderBlue}},
        {false, "12:00:00", {false, kLabelBlack, kBorderBlue}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAlarm(c.on, ReadHourMinute(c.time), alarm), c.check) << c.time << " on=" << c.on;
}

TEST(CheckAlarm, RingsOnceEverySecondOfItsMinuteOnly) {
    const AlarmTime alarm = *ReadAlarmTime("7:30");
    platform::LocalTime t;
    t.hour = 7;
    t.minute = 29;
    int rings = 0;
    std::string first;
    std::string lastRing;
    // The second is i % 60 and the minute is 29 plus i / 60, so the loop walks 07:29:00 to
    // 07:31:59 through the text TimeText gives.
    for (int i = 0; i < 180; ++i) {  // 07:29:00 to 07:31:59, one check a second
        t.second = i % 60;
        t.minute = 29 + i / 60;
        const std::string text = alarms::TimeText(t);
        if (CheckAlarm(true, ReadHourMinute(text), alarm).Ring) {
            ++rings;
            if (first.empty()) first = text;
            lastRing = text;
        }
    }
    EXPECT_EQ(rings, 60);
    EXPECT_EQ(first, "07:30:00");
    EXPECT_EQ(lastRing, "07:30:59");
}

// The shows predicate tells whether the clock shows hour h, minute m that day. An alarm in a gap
// moves to the first shown minute after it, with its 12-hour hour recomputed, so 14:10 becomes
// 15:00 with 3. An alarm with no shown minute after it, or a time outside the day, keeps its time.
TEST(AlarmOnDay, ATimeTheClocksSkipRingsAtTheFirstMinuteAfterTheGap) {
    // The day the clocks go forward in Central Europe: 02:00 to 02:59 never show.
    const auto spring = [](int h, int) { return h != 2; };
    // A day whose last half hour is skipped: nothing comes after the gap that day.
    const auto lateGap = [](int h, int m) { return h * 60 + m < 23 * 60 + 30; };
    const auto everyDay = [](int, int) { return true; };
    struct Case {
        const char* what;
        AlarmTime alarm;
        std::function<bool(int, int)> shows;
        AlarmTime rings;
    };
    const Case cases[] = {
        {"in the gap", {2, 2, 30}, spring, {3, 3, 0}},
        {"at its start", {2, 2, 0}, spring, {3, 3, 0}},
        {"just before it", {1, 1, 59}, spring, {1, 1, 59}},
        {"just after it", {3, 3, 0}, spring, {3, 3, 0}},
        {"an ordinary day", {2, 2, 30}, everyDay, {2, 2, 30}},
        {"no time after the gap that day", {23, 11, 45}, lateGap, {23, 11, 45}},
        {"a time no clock shows", {25, 13, 99}, spring, {25, 13, 99}},
        {"afternoon in a gap keeps its 12-hour mark", {14, 2, 10}, [](int h, int) { return h != 14; }, {15, 3, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(AlarmOnDay(c.alarm, c.shows), c.rings) << c.what;
}

// The alarm goes off only when it is on and both the hour and the minute have reached the alarm's,
// so 18:30 counts while 17:45 and 19:10 do not.
TEST(PressSwitchesAlarmOff, HourAndMinuteComparedEachOnItsOwn) {
    const AlarmTime alarm{18, 6, 30};
    struct Case {
        bool on;
        const char* time;
        bool off;
    };
    const Case cases[] = {
        {true, "18:45:00", true},  {true, "18:30:00", true},  {true, "18:15:00", false},
        {true, "19:10:00", false},  // later in the day, but 10 is below 30
        {true, "19:40:00", true},  {true, "17:45:00", false}, {false, "18:45:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PressSwitchesAlarmOff(c.on, ReadHourMinute(c.time), alarm), c.off) << c.time << " on=" << c.on;
}

// The seconds are dropped and the sum of minutes wraps past midnight, as 23:59 plus 1 giving 00:00
// shows.
TEST(MinutesAhead, Cases) {
    struct Case {
        const char* time;
        int32_t n;
        const char* ahead;
    };
    const Case cases[] = {
        {"18:30:00", 480, "02:30"}, {"09:00:00", 61, "10:01"},
        {"23:59:00", 1, "00:00"},   {"09:05:59", 1, "09:06"},  // the seconds play no part
        {"10:15:50", 1, "10:16"},   {"12:59:00", 1, "13:00"},
        {"00:00:00", 480, "08:00"}, {"99:99:00", 1, "00:00"},  // a damaged text runs over to midnight at once
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesAhead(c.time, c.n), c.ahead) << c.time << " + " << c.n;
}

TEST(MinutesAhead, MatchesMinutesOfTheDayForEveryStart) {
    for (int start = 0; start < 24 * 60; ++start) {
        platform::LocalTime t;
        t.hour = start / 60;
        t.minute = start % 60;
        const std::string text = alarms::TimeText(t);
        for (int32_t n : {1, 59, 60, 61, 479, 480}) {
            // The expected minute of the day wraps at 1440, so start 1439 plus 1 gives 0, printed
            // as 00:00; the eight-byte buffer holds the five characters and the terminator.
            const int target = (start + n) % (24 * 60);
            char expected[8];
            std::snprintf(expected, sizeof expected, "%02d:%02d", target / 60, target % 60);
            ASSERT_EQ(MinutesAhead(text, n), expected) << text << " + " << n;
        }
    }
}

}  // namespace
