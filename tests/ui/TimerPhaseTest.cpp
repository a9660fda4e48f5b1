// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TimerPhase.h"

#include <gtest/gtest.h>

namespace {

using kit::NextAlignedDelay;

TEST(NextAlignedDelay, LandsPhaseMillisecondsAfterTheNextBoundary) {
    struct Case {
        int ms, interval, phase, delay;
    };
    const Case cases[] = {
        {0, 25, 1, 1},     // just before the tick of this boundary
        {1, 25, 1, 25},    // on the tick: the next one, never 0
        {4, 25, 1, 22},    // a late tick is pulled back into step
        {24, 25, 1, 2},    // 24 -> 26
        {999, 25, 1, 2},   // across the second: 999 -> 1001
        {990, 50, 2, 12},  // 990 -> 1002
        {2, 50, 2, 50},     {500, 1000, 3, 503},
        {3, 1000, 3, 1000}, {998, 1000, 3, 5},  // a second that is nearly over waits for the next one
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextAlignedDelay(c.ms, c.interval, c.phase), c.delay) << c.ms << " " << c.interval << " " << c.phase;
}

TEST(NextAlignedDelay, EveryMomentOfTheSecondLeadsToAnAlignedTick) {
    for (const int interval : {10, 25, 50, 1000})
        for (int ms = 0; ms < 1000; ++ms) {
            const int delay = NextAlignedDelay(ms, interval, 1);
            ASSERT_GT(delay, 0);
            ASSERT_LE(delay, interval);
            ASSERT_EQ((ms + delay) % interval, 1 % interval) << ms << " " << interval;
        }
}

// The running stopwatch's 10 ms display beside the hands' 25 ms: one wake-up at every boundary of
// either, one for both where they meet, none in between.
TEST(NextAlignedDelay, SeveralIntervalsWakeAtTheUnionOfTheirBoundaries) {
    const int intervals[] = {25, 50, 1000, 10, 50};
    int wakes = 0;
    for (int at = 0; at < 1000;) {
        at += NextAlignedDelay(at, intervals, 0);
        ++wakes;
        ASSERT_TRUE(at % 10 == 0 || at % 25 == 0) << at;
    }
    // 100 steps of 10 ms and 40 of 25 ms, of which 20 fall together.
    EXPECT_EQ(wakes, 120);
    EXPECT_EQ(NextAlignedDelay(20, intervals, 0), 5);
    EXPECT_EQ(NextAlignedDelay(999, std::span<const int>(), 0), 0) << "no timers, no wake-up";
}

TEST(OutOfStep, InStepFromItsMomentToTheSlackAfterIt) {
    using kit::OutOfStep;
    EXPECT_FALSE(OutOfStep(1, 25, 1, 2));   // on time
    EXPECT_FALSE(OutOfStep(3, 25, 1, 2));   // 2 ms late: within the slack
    EXPECT_TRUE(OutOfStep(4, 25, 1, 2));    // 3 ms late
    EXPECT_TRUE(OutOfStep(230, 50, 2, 2));  // a sound held the thread for 28 ms past 202
    // Early, the tick could fall before the second it is meant to show.
    EXPECT_TRUE(OutOfStep(201, 50, 2, 2));
    EXPECT_TRUE(OutOfStep(0, 25, 1, 2));
    EXPECT_FALSE(OutOfStep(500, 30, 1, 2));  // no boundaries, nothing to keep step with
}

TEST(BoundaryIndex, OneNumberPerIntervalAlsoBeforeTheOrigin) {
    using kit::BoundaryIndex;
    EXPECT_EQ(BoundaryIndex(0, 50), 0);
    EXPECT_EQ(BoundaryIndex(49, 50), 0);
    EXPECT_EQ(BoundaryIndex(50, 50), 1);
    EXPECT_EQ(BoundaryIndex(-1, 50), -1);  // floor, not truncation: no boundary counted twice
    EXPECT_EQ(BoundaryIndex(-50, 50), -1);
    EXPECT_EQ(BoundaryIndex(-51, 50), -2);
    EXPECT_EQ(BoundaryIndex(1'765'000'000'999, 1000), 1'765'000'000);
}

// The ticker's wake-ups as the timers of the clock window meet them: the hands every 25 ms, the
// chimes every 50, the alarm every second.
TEST(TakeBoundary, OncePerBoundaryHoweverLateAndOnAgainWhenTheClockIsSetBack) {
    using kit::TakeBoundary;
    const int64_t start = 1'765'000'000'000;  // a whole second
    int64_t hands = kit::BoundaryIndex(start - 1, 25), chimes = kit::BoundaryIndex(start - 1, 50),
            alarm = kit::BoundaryIndex(start - 1, 1000);
    struct Wake {
        int64_t at;
        bool hands, chimes, alarm;
    };
    const Wake wakes[] = {
        {start + 1, true, true, true},     // the second turns: all three
        {start + 1, false, false, false},  // a second wake-up at the same moment runs nothing
        {start + 26, true, false, false},
        {start + 51, true, true, false},
        {start + 290, true, true, false},  // a sound held the thread past eight boundaries: once each
        {start + 1001, true, true, true},
        {start + 1002, false, false, false},
        {start - 3'600'000, true, true, true},  // the clock set back an hour: on at once
        {start - 3'599'999, false, false, false},
    };
    for (const Wake& w : wakes) {
        EXPECT_EQ(TakeBoundary(w.at, 25, hands), w.hands) << w.at - start;
        EXPECT_EQ(TakeBoundary(w.at, 50, chimes), w.chimes) << w.at - start;
        EXPECT_EQ(TakeBoundary(w.at, 1000, alarm), w.alarm) << w.at - start;
    }
}

TEST(NextAlignedDelay, AnIntervalWithoutBoundariesRunsFree) {
    EXPECT_EQ(NextAlignedDelay(123, 30, 1), 30);
    EXPECT_EQ(NextAlignedDelay(123, 0, 1), 0);
}

}  // namespace
