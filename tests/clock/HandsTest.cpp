// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Hands.h"

#include <gtest/gtest.h>

namespace {

using namespace dial;
using alarms::NowTime;
using alarms::ReadNowTime;
using alarms::TimeText;

// TimeText writes each field as two zero-padded digits in 24-hour form, midnight as 00.
TEST(TimeText, TwoDigitsEach24Hour) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    const Case cases[] = {
        {18, 5, 32, "18:05:32"},
        {0, 0, 0, "00:00:00"},
        {23, 59, 59, "23:59:59"},
        {9, 10, 7, "09:10:07"},
    };
    for (const auto& c : cases) {
        platform::LocalTime t;
        t.hour = c.hour;
        t.minute = c.minute;
        t.second = c.second;
        EXPECT_EQ(TimeText(t), c.text);
    }
}

TEST(Hands, MarksFromTheTimeText) {
    struct Case {
        const char* text;
        NowTime now;
        HandMarks marks;  // second, minute, hour
    };
    // ReadNowTime folds the hour into 0 to 11 (18 → 6, 12 → 0). MarksOf keeps second and minute as
    // marks and takes the hour mark as hour × 5 + minute / 12, rounded half to even. So 3:30 gives
    // 17.5 → 18 and 4:30 gives 22.5 → 22.
    const Case cases[] = {
        {"00:00:00", {0, 0, 0}, {0, 0, 0}},  // entry 0, not 60
        {"12:00:00", {0, 0, 0}, {0, 0, 0}},
        {"11:59:00", {11, 59, 0}, {0, 59, 60}},  // 59.92 rounds up to entry 60
        {"23:59:59", {11, 59, 59}, {59, 59, 60}},
        {"03:30:00", {3, 30, 0}, {0, 30, 18}},  // 17.5 goes to 18
        {"15:30:00", {3, 30, 0}, {0, 30, 18}},
        {"04:30:00", {4, 30, 0}, {0, 30, 22}},  // 22.5 goes to 22
        {"04:06:00", {4, 6, 0}, {0, 6, 20}},    // 20.5 goes to 20
        {"18:05:32", {6, 5, 32}, {32, 5, 30}},
    };
    for (const auto& c : cases) {
        const NowTime now = ReadNowTime(c.text);
        EXPECT_EQ(now, c.now) << c.text;
        EXPECT_EQ(MarksOf(now), c.marks) << c.text;
    }
}

// MarksOf yields nothing when a field is out of range, such as minute 61. ReadNowTime reads
// missing fields as zero, so a short text like "07" still gives a time.
TEST(Hands, DamagedTimeTextLeavesTheHandsAlone) {
    EXPECT_FALSE(MarksOf(ReadNowTime("99:99:99")).has_value());
    EXPECT_FALSE(MarksOf(ReadNowTime("00:61:00")).has_value());
    EXPECT_EQ(ReadNowTime(""), (NowTime{0, 0, 0}));
    EXPECT_EQ(ReadNowTime("07"), (NowTime{7, 0, 0}));
}

// The green tick is the tenth itself and the two blue ticks are the two before it, taken modulo
// 10. Tenths 0 gives 9 and 8; tenths 1 gives 0 and 9.
TEST(StopwatchLight, TrailingTicksWrapWithinTheFirstTen) {
    struct Case {
        int16_t tenths;
        StopwatchLight light;  // green, blue, blue
    };
    const Case cases[] = {
        {0, {0, 9, 8}},
        {1, {1, 0, 9}},
        {5, {5, 4, 3}},
        {9, {9, 8, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(StopwatchLightTicks(c.tenths), c.light) << c.tenths;
}

}  // namespace
