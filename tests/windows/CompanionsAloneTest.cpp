// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Companion windows made on their own, without the clock and without the window registry: what
// they have to tell, they raise as events of their own.
#include "biorhythm/frmBio.h"
#include "options/Opti.h"
#include "settings/Commands.h"
#include "tests/FakeClock.h"
#include "tests/Mouse.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::Click;
using Told = std::vector<std::string>;

// The options window runs on its own with a fake clock. Each step clears the record and expects
// exactly the events that its action raised: the same time set again still arms, a text without a
// time raises nothing, and five minutes on the scroll bar at 07:00 gives 07:05.
TEST(CompanionsAlone, TheOptionsWindowTellsOfItsAlarmTimeAndItsStopwatch) {
    platform::FakeClock clock;
    platform::ScopedClock useClock{clock};
    clock.Set({2026, 12, 11, 7, 0, 0, 0});
    Opti o;
    o.Show();
    Told told;
    o.AlarmTimeSet = [&] { told.push_back("alarm " + o.AlarmTimeText()); };
    o.StopwatchStarted = [&] { told.push_back("started"); };
    o.StopwatchStopped = [&] { told.push_back("stopped"); };
    o.StopwatchReset = [&] { told.push_back("reset"); };

    const struct {
        const char* what;
        std::function<void()> act;
        Told expected;
    } steps[] = {
        {"a time set", [&] { o.SetAlarmTime("07:30"); }, {"alarm 07:30"}},
        {"the same time again still arms", [&] { o.SetAlarmTime("07:30"); }, {"alarm 07:30"}},
        {"a text that holds no time", [&] { o.SetAlarmTime("Termin"); }, {}},
        {"five minutes from now", [&] { o.HScroll1.SetValue(5); }, {"alarm 07:05"}},
        {"START", [&] { Click(o.cmdTimer.Widget()); }, {"started"}},
        {"STOP", [&] { Click(o.cmdTimer.Widget()); }, {"stopped"}},
        {"RESET", [&] { Click(o.cmdTimer.Widget()); }, {"reset"}},
    };
    for (const auto& step : steps) {
        told.clear();
        step.act();
        EXPECT_EQ(told, step.expected) << step.what;
    }
}

// The settings path points into a temporary folder for this test and is restored only after the
// chart's scope has ended. The handler reads Bio/Top while Closed is raised, so a non-empty value
// shows the place was written first.
TEST(CompanionsAlone, TheChartStoresItsPlaceThenTellsOfItsClose) {
    testing_support::TempDir home;
    const std::string iniBefore = Commands::IniFile;
    Commands::IniFile = home / "Kronavel.ini";
    {
        frmBio b;
        b.Show();
        std::string topWhenTold;
        int closes = 0;
        b.Closed = [&] {
            ++closes;
            topWhenTold = Commands::ReadIni("Bio", "Top", Commands::IniFile);
        };
        Click(b.Command1.Widget());
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(topWhenTold.empty()) << "the place is stored before the window goes";
    }
    Commands::IniFile = iniBefore;
}

}  // namespace
