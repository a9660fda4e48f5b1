// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/MinutesAhead.h"

#include <gtest/gtest.h>

namespace {

using namespace options;

TEST(MinutesUnit, SingularOnlyForOne) {
    EXPECT_EQ(MinutesUnit(1), "Minute");
    // Every count from 2 up to kMinutesAheadMax must give the plural, so only 1 is singular.
    for (int32_t n = 2; n <= kMinutesAheadMax; ++n) ASSERT_EQ(MinutesUnit(n), "Minuten") << n;
}

TEST(MinutesAheadOf, TheThreeTextsOfAScrollBarChange) {
    struct Case {
        int32_t n;
        const char* time;
        const char* count;
        const char* unit;
        const char* alarm;
    };
    // Worked rows: 10:15:50 plus 1 minute gives 10:16, so the seconds are dropped. 18:30:00 plus
    // 480 minutes (8 hours) wraps past midnight to 02:30. 09:00:00 plus 61 minutes crosses the
    // hour to 10:01. 23:59:30 plus 1 minute wraps to 00:00.
    const Case cases[] = {
        {1, "10:15:50", "1", "Minute", "10:16"},
        {480, "18:30:00", "480", "Minuten", "02:30"},
        {61, "09:00:00", "61", "Minuten", "10:01"},
        {1, "23:59:30", "1", "Minute", "00:00"},
    };
    for (const auto& c : cases) {
        const MinutesAheadTexts t = MinutesAheadOf(c.n, c.time);
        EXPECT_EQ(t.Count, c.count);
        EXPECT_EQ(t.Unit, c.unit);
        EXPECT_EQ(t.AlarmTime, c.alarm) << c.time << " + " << c.n;
    }
}

}  // namespace
