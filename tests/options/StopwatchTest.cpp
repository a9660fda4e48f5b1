// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/Stopwatch.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace options {
void PrintTo(const StopwatchShown& s, std::ostream* out) {
    auto mark = [out](const std::optional<int16_t>& m) {
        if (m) *out << *m;
        else *out << '-';
    };
    *out << '"' << s.Label << "\" hands ";
    mark(s.SecondMark);
    *out << ',';
    mark(s.MinuteMark);
    *out << ',';
    mark(s.HourMark);
}
}  // namespace options

namespace {

using namespace options;
using Mark = std::optional<int16_t>;

TEST(Tbutton, CycleByCaption) {
    struct Case {
        const char* caption;
        TbuttonResult result;
    };
    const Case cases[] = {
        {"START", {StopwatchCommand::Start, "STOP"}},
        {"STOP", {StopwatchCommand::Stop, "RESET"}},
        {"RESET", {StopwatchCommand::Reset, "START"}},
        {"start", {}},
        {"", {}},
        {"PAUSE", {}},
    };
    for (const auto& c : cases) {
        Stopwatch sw;
        EXPECT_EQ(Tbutton(c.caption, sw, 1234), c.result) << c.caption;
    }
}

TEST(Tbutton, StartTakesTheCounterAndResetClearsEverything) {
    Stopwatch sw;
    Tbutton("START", sw, -5000);
    EXPECT_TRUE(sw.StopwatchRunning);
    EXPECT_EQ(sw.StopwatchStartTick, -5000.0);

    StopwatchDisplayStep(sw, -5000 + 3725300);
    const StopwatchShown running = sw.Shown;
    Tbutton("STOP", sw, 0);
    EXPECT_TRUE(sw.StopwatchRunning);
    EXPECT_EQ(sw.Shown, running);  // label and hands keep the last step's values

    Tbutton("RESET", sw, 0);
    EXPECT_FALSE(sw.StopwatchRunning);
    EXPECT_EQ(sw.StopwatchTenths, 0);
    EXPECT_EQ(sw.StopwatchSeconds, 0.0f);
    EXPECT_EQ(sw.ElapsedMinutes, 0);
    EXPECT_EQ(sw.ElapsedHours, 0);
    EXPECT_EQ(sw.Shown, (StopwatchShown{" ", {}, {}, {}}));

    // Below 100 ms the digits are not taken from e, so only the reset stands between a new run
    // and the old run's tenths.
    Tbutton("START", sw, 900000);
    EXPECT_TRUE(StopwatchDisplayStep(sw, 900045));
    EXPECT_EQ(sw.Shown, (StopwatchShown{"0:0:0.0", 0, 0, 0}));
}

TEST(StopwatchDisplayStep, LabelAndHands) {
    struct Case {
        int32_t e;
        const char* label;
        Mark second, minute, hour;
        int16_t tenths;
    };
    const Case cases[] = {
        {45, "0:0:0.0", 0, 0, 0, 0},
        {345, "0:0:0.3", 0, 0, 0, 3},
        {1345, "0:0:1.3", 1, 0, 0, 3},
        {12345, "0:0:12.3", 12, 0, 0, 3},
        {59999, "0:0:59.9", 59, 0, 0, 9},
        {60000, "0:1:0.0", 0, 1, 0, 0},
        {3725300, "1:2:5.3", 5, 2, 5, 3},
        {13 * 3600000, "13:0:0.0", 0, 0, 5, 0},
        {25 * 3600000, "25:0:0.0", 0, 0, 5, 0},  // the label keeps all hours, the hand goes round
    };
    for (const auto& c : cases) {
        Stopwatch sw;
        const int32_t start = -123456;  // the counter may stand anywhere at START
        Tbutton("START", sw, start);
        StopwatchDisplayStep(sw, start + c.e);
        EXPECT_EQ(sw.Shown, (StopwatchShown{c.label, c.second, c.minute, c.hour})) << c.e;
        EXPECT_EQ(sw.StopwatchTenths, c.tenths) << c.e;
    }
}

TEST(StopwatchDisplayStep, RunsOnAcrossTheCounterWrap) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Stopwatch sw;
    Tbutton("START", sw, kMax - 3725300);
    StopwatchDisplayStep(sw, kMax);  // e = 3725300 ms
    ASSERT_EQ(sw.Shown, (StopwatchShown{"1:2:5.3", 5, 2, 5}));

    // 101 ms later the counter has wrapped to its lowest value.
    EXPECT_TRUE(StopwatchDisplayStep(sw, std::numeric_limits<int32_t>::min() + 100));
    EXPECT_EQ(sw.Shown, (StopwatchShown{"1:2:5.4", 5, 2, 5}));
}

TEST(StopwatchDisplayStep, ReportsAChangeOnlyWhenTheTenthsMove) {
    Stopwatch sw;
    Tbutton("START", sw, 1000);
    std::vector<int32_t> changedAt;
    for (int32_t t = 10; t <= 2000; t += 10)  // the 10 ms timer over two seconds
        if (StopwatchDisplayStep(sw, 1000 + t)) changedAt.push_back(t);
    std::vector<int32_t> expected{10};  // the first step replaces the empty label
    for (int32_t t = 100; t <= 2000; t += 100) expected.push_back(t);
    EXPECT_EQ(changedAt, expected);
}

}  // namespace
