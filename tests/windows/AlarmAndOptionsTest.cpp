// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm, the chimes, the options window, the stopwatch and the autostart box, driven with the
// fake clock and the sound recorder.
#include "AppFixture.h"

#include "settings/Commands.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

using platform::LocalTime;
using Names = std::vector<std::string>;

// The day stays fixed and only the time of day varies; with ms left at zero, each tick lands on a
// whole second.
LocalTime At(int h, int m, int s, int ms = 0) { return {2026, 12, 11, h, m, s, ms}; }

// Each test starts the program at 07:00:00 with the clock window at Left 6000, Top 1500 and 4455
// high; the alarm starts off.
class AlarmAndOptions : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start(At(7, 0, 0), "[Position]\nTop=1500\nLeft=6000\nHeight=4455\n");
    }
    frmClock& Clock() { return Forms::Clock(); }
    Opti& Options() { return Forms::Options(); }
    // The tests read a red face border as "the alarm has gone off today": it turns red in the
    // ringing minute, stays red after it and clears after midnight.
    bool BorderRed() { return Clock().shpCircle1.BorderColor() == kit::Rgb(255, 0, 0); }
    // A change of the options window's text box arms the alarm, which the clock shows as "ALARM
    // AN" and as a ticked menu item.
    void SetAlarm(const std::string& t) { Options().txtAlarmTime.SetText(t); }
};

TEST_F(AlarmAndOptions, TheAlarmRingsOnceASecondThroughItsMinuteAndSilencesTheChimes) {
    SetAlarm("07:30");
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN");
    EXPECT_TRUE(Clock().mnuAlmi.Checked());
    // The two seconds before the alarm minute run first, so that the clear below leaves only what
    // the alarm minute itself plays.
    TickTo(At(7, 29, 58));
    TickTo(At(7, 29, 59));
    EXPECT_FALSE(BorderRed());
    sounds.Clear();

    TickTo(At(7, 30, 0));
    EXPECT_TRUE(BorderRed());
    EXPECT_EQ(Clock().lblOnOff.ForeColor(), kit::colours::White);
    EXPECT_EQ(Played().back(), "alarm");
    sounds.Clear();
    // Every second from 1 to 59 of the alarm minute is ticked, and the chime timer also fires once
    // more at half past each second. The expected list of exactly 59 "alarm" holds only if none of
    // those extra chime checks plays anything.
    for (int s = 1; s <= 59; ++s) {
        TickTo(At(7, 30, s));
        // The chime checks between two alarm checks stay silent too.
        clock.Set(At(7, 30, s, 500));
        Clock().Timer5.Fire();
    }
    EXPECT_EQ(Played(), Names(59, "alarm"));

    sounds.Clear();
    TickTo(At(7, 31, 0));
    EXPECT_EQ(Played(), (Names{"schime", "mchime"})) << "the new minute chimes; the alarm's own was dropped";
    EXPECT_TRUE(BorderRed()) << "the alarm time has passed today";
    EXPECT_EQ(Clock().lblOnOff.ForeColor(), kit::colours::Black);

    // The first second of the next day: the alarm time is ahead again, so the border loses its
    // red.
    TickTo({2026, 12, 12, 0, 0, 1, 0});
    EXPECT_FALSE(BorderRed()) << "after midnight the alarm is still to come";
}

// At the full hour the chimes play in the order seconds, minutes, hours. With the seconds and
// minutes boxes set to 0, a whole further minute and the next minute's start play nothing at all.
TEST_F(AlarmAndOptions, ChimesAtANewHourComeInOrder) {
    TickTo(At(7, 59, 59));
    sounds.Clear();
    TickTo(At(8, 0, 0));
    EXPECT_EQ(Played(), (Names{"schime", "mchime", "hchime"}));
    Options().chkS.SetValue(0);
    Options().chkM.SetValue(0);
    sounds.Clear();
    for (int s = 1; s < 60; ++s) TickTo(At(8, 0, s));
    TickTo(At(8, 1, 0));
    EXPECT_TRUE(Played().empty());
}

// Each PerformClick flips a box. Of these six clicks, only the one that ticks the minutes box and
// the one that ticks the hours box are expected to play, one chime each; the seconds box plays
// nothing either way.
TEST_F(AlarmAndOptions, ThePreviewsPlayOnlyWhenABoxIsTicked) {
    Options().chkM.PerformClick();  // unticks
    Options().chkS.PerformClick();
    Options().chkS.PerformClick();
    EXPECT_TRUE(Played().empty());
    Options().chkM.PerformClick();
    Options().chkH.PerformClick();
    Options().chkH.PerformClick();
    EXPECT_EQ(Played(), (Names{"mchime", "hchime"}));
}

TEST_F(AlarmAndOptions, TheDotStandsAtTheAlarmTime) {
    const struct {
        const char* time;
        int mark;
    } cases[] = {{"7:30", 38}, {"12:00", 0}, {"00:00", 0}, {"18:45", 34}};
    for (const auto& c : cases) {
        SetAlarm(c.time);
        const auto& f = Clock().Face();
        const kit::Shape& dot = Clock().shpCircle3;
        EXPECT_TRUE(dot.Visible());
        // The dot's centre, its left edge plus half its width, must sit exactly on the outer end
        // of that tick.
        EXPECT_DOUBLE_EQ(dot.Left() + dot.Width() / 2, f.TickOuter.X[c.mark]) << c.time;
        EXPECT_DOUBLE_EQ(dot.Top() + dot.Height() / 2, f.TickOuter.Y[c.mark]) << c.time;
    }
}

TEST_F(AlarmAndOptions, APressOnTheDialComparesHourAndMinuteEachOnItsOwn) {
    const struct {
        LocalTime at;
        bool off;
    } cases[] = {{At(18, 45, 0), true}, {At(18, 15, 0), false}, {At(19, 10, 0), false}, {At(19, 40, 0), true}};
    SetAlarm("18:30");
    for (const auto& c : cases) {
        // A case that switched the alarm off leaves it off, so it is armed again before the next
        // press.
        if (Clock().lblOnOff.Caption() == "ALARM AUS") Clock().ToggleAlarm();
        clock.Set(c.at);
        Clock().MouseDown(kit::LeftButton, 0, 50, 50);
        EXPECT_EQ(Clock().lblOnOff.Caption(), c.off ? "ALARM AUS" : "ALARM AN") << c.at.hour << ":" << c.at.minute;
        if (c.off) {
            EXPECT_FALSE(Clock().shpCircle3.Visible());
            EXPECT_FALSE(Clock().mnuAlmi.Checked());
        }
    }
}

// The box and the menu item are kept in step: after unticking the box, choosing the menu item
// ticks the box again.
TEST_F(AlarmAndOptions, TickingTheBoxByHandAndUntickingLeavesTheAlarmOff) {
    Clock().chkOnOff.PerformClick();
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN");
    EXPECT_EQ(Clock().chkOnOff.Value(), 1);
    Clock().chkOnOff.PerformClick();
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AUS");
    EXPECT_EQ(Clock().chkOnOff.Value(), 0);
    EXPECT_FALSE(BorderRed());
    Clock().mnuAlmi.Choose();
    EXPECT_EQ(Clock().chkOnOff.Value(), 1);
}

// The program's own call must arm the alarm itself, since an unchanged text raises no change event
// that could do it.
TEST_F(AlarmAndOptions, AnAlarmTimeSetByTheProgramArmsTheAlarmEvenWhenItIsTheSame) {
    const std::string preset = Options().AlarmTimeText();
    ASSERT_EQ(Clock().lblOnOff.Caption(), "ALARM AUS");
    Options().SetAlarmTime(preset);  // the box already holds it: no Change of its own
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN");
    EXPECT_TRUE(Clock().shpCircle3.Visible());
    Options().SetAlarmTime(preset);
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN") << "arming twice leaves the alarm on";
}

// Central Europe on the day the clocks go forward: 01:59:59 is followed by 03:00:00.
class AlarmAcrossTheClockChange : public AlarmAndOptions {
protected:
    // TZ is saved first, so that TearDown can restore it, or unset it if there was none. tzset
    // makes the C library take the new zone before the program starts under it.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        if (old) savedTz_ = old;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        AlarmAndOptions::SetUp();
    }
    // The program is torn down while Berlin time is still in force, and only then is the zone put
    // back.
    void TearDown() override {
        AlarmAndOptions::TearDown();
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static LocalTime Spring(int h, int m, int s) { return {2027, 3, 28, h, m, s, 0}; }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(AlarmAcrossTheClockChange, AnAlarmInTheSkippedHourRingsInTheFirstMinuteAfterIt) {
    // At 01:59:58 the 02:30 alarm is still ahead. The tick from 01:59:59 goes straight to
    // 03:00:00, so the alarm's own minute never comes.
    TickTo(Spring(1, 59, 58));
    SetAlarm("02:30");
    TickTo(Spring(1, 59, 59));
    sounds.Clear();
    TickTo(Spring(3, 0, 0));
    // The new hour chimes once, as at every full hour, before the alarm check rings.
    EXPECT_EQ(Played(), (Names{"schime", "mchime", "hchime", "alarm"}));
    EXPECT_TRUE(BorderRed());
    sounds.Clear();
    // The rest of the first minute after the skipped hour rings every second, with no chimes in
    // between.
    for (int s = 1; s <= 59; ++s) TickTo(Spring(3, 0, s));
    EXPECT_EQ(Played(), Names(59, "alarm")) << "the rest of the minute rings, and only rings";
    sounds.Clear();
    TickTo(Spring(3, 1, 0));
    EXPECT_EQ(Played(), (Names{"schime", "mchime"}));
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN") << "and it stays on for the next day";

    // A press on the dial in the minute it rings switches it off, as on any other day.
    SetAlarm("02:15");
    // 02:15 also lies in the skipped hour, so at 03:00:30 it is ringing.
    TickTo(Spring(3, 0, 30));
    // This click goes through Qt to the host widget rather than through MouseDown, so it takes the
    // real mouse path.
    QTest::mouseClick(Clock().Host(), Qt::LeftButton, {}, QPoint(5, 150));
    EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AUS");
}

TEST_F(AlarmAndOptions, TheScrollBarSetsTheAlarmMinutesAhead) {
    const struct {
        LocalTime at;
        int n;
        const char* time;
        const char* unit;
    } cases[] = {
        {At(18, 30, 10), 480, "02:30", "Minuten"},
        {At(9, 0, 0), 61, "10:01", "Minuten"},
        {At(23, 59, 0), 1, "00:00", "Minute"},
        {At(10, 15, 50), 2, "10:17", "Minuten"},
    };
    for (const auto& c : cases) {
        // Setting the box to 0 switches the alarm off, so each case sees the scroll bar arm it
        // anew.
        Clock().chkOnOff.SetValue(0);  // off again, so that arming shows
        ASSERT_EQ(Clock().lblOnOff.Caption(), "ALARM AUS");
        clock.Set(c.at);
        Options().HScroll1.SetValue(c.n);
        EXPECT_EQ(Options().txtAlarmTime.Text(), c.time);
        EXPECT_EQ(Options().Label1.Caption(), std::to_string(c.n));
        EXPECT_EQ(Options().Label2.Caption(), c.unit);
        EXPECT_EQ(Clock().lblOnOff.Caption(), "ALARM AN");
    }
}

TEST_F(AlarmAndOptions, TheStopwatchRunsStopsAndResets) {
    Opti& o = Options();
    frmClock& c = Clock();
    clock.SetTickCount(1000);
    o.cmdTimer.PerformClick();
    EXPECT_EQ(o.cmdTimer.Caption(), "STOP");
    EXPECT_TRUE(c.Timer3.Enabled() && c.Timer6.Enabled());
    EXPECT_TRUE(c.lintsecs.Visible() && c.shpCircle4.Visible());

    // 3725300 ms after the start is 3725.3 s, that is 1 h, 2 min and 5.3 s, shown without leading
    // zeros. The hour hand sits at HourRing entry 5, five ticks per hour.
    clock.SetTickCount(1000 + 3725300);
    c.Timer3.Fire();
    EXPECT_EQ(o.lblTimer.Caption(), "1:2:5.3");
    const auto& f = c.Face();
    EXPECT_EQ(c.lintsecs.X2(), f.SecondRing.X[5]);
    EXPECT_EQ(c.lintmins.Y2(), f.MinuteRing.Y[2]);
    EXPECT_EQ(c.linthours.X2(), f.HourRing.X[5]);

    // Stopping keeps the reading and both timers go off; StopwatchRunning stays true until the
    // reset.
    o.cmdTimer.PerformClick();
    EXPECT_EQ(o.cmdTimer.Caption(), "RESET");
    EXPECT_FALSE(c.Timer3.Enabled() || c.Timer6.Enabled());
    EXPECT_EQ(o.lblTimer.Caption(), "1:2:5.3");
    EXPECT_TRUE(o.StopwatchRunning());

    o.cmdTimer.PerformClick();
    EXPECT_EQ(o.cmdTimer.Caption(), "START");
    EXPECT_EQ(o.lblTimer.Caption(), " ");
    EXPECT_FALSE(c.lintsecs.Visible() || c.shpCircle4.Visible());
    EXPECT_FALSE(o.StopwatchRunning());

    clock.SetTickCount(50000);
    o.cmdTimer.PerformClick();
    // 45 ms is under a tenth, so the reading is all zeros.
    clock.SetTickCount(50045);
    c.Timer3.Fire();
    EXPECT_EQ(o.lblTimer.Caption(), "0:0:0.0");
}

// The entry lies under the XDG_CONFIG_HOME that the fixture points at home/config. For a missing
// entry the tests expect an empty string.
std::string Entry(const testing_support::TempDir& home) {
    return testing_support::ReadFile(home / "config/autostart/Kronavel.desktop");
}

// Ticking the box writes the entry at once, with an Exec line that holds the program path and ends
// in " WinStart", and stores WinStart=1 under the title section. Unticking removes the file and
// stores 0.
TEST_F(AlarmAndOptions, TheAutostartBoxWritesAndRemovesTheDesktopEntryAtOnce) {
    Options().Check1.PerformClick();
    const std::string entry = Entry(home);
    EXPECT_NE(entry.find("Exec="), std::string::npos);
    EXPECT_NE(entry.find(" WinStart\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find(Commands::AppPath), std::string::npos) << entry;
    EXPECT_EQ(Commands::ReadIni(Commands::AppTitle, "WinStart", Commands::IniFile), "1");

    Options().Check1.PerformClick();
    EXPECT_FALSE(Commands::FileExists(home / "config/autostart/Kronavel.desktop"));
    EXPECT_EQ(Commands::ReadIni(Commands::AppTitle, "WinStart", Commands::IniFile), "0");
}

// This fixture does not start the program in SetUp; each case starts its own.
class AutostartAtStart : public AppFixture {};

TEST_F(AutostartAtStart, TheTwoStoredFlagsDecideBoxEntryAndFlag) {
    const struct {
        const char* position;
        const char* title;
        int box;
        const char* entryEnds;  // the end of the Exec line; nullptr: no entry
        const char* titleAfter;
    } cases[] = {
        {"1", "0", 1, "window_tests\n", "1"},
        {"0", "1", 1, " WinStart\n", "1"},
        {"0", "0", 0, nullptr, "0"},
    };
    for (const auto& c : cases) {
        Start(At(12, 0, 0),
              std::string("[Position]\nWinStart=") + c.position + "\n[Orlo's Kronavel]\nWinStart=" + c.title + "\n");
        EXPECT_EQ(Forms::Options().Check1.Value(), c.box) << c.position << c.title;
        const std::string entry = Entry(home);
        if (c.entryEnds) {
            const size_t exec = entry.find("Exec=");
            ASSERT_NE(exec, std::string::npos);
            const std::string line = entry.substr(exec, entry.find('\n', exec) - exec + 1);
            EXPECT_TRUE(line.ends_with(c.entryEnds)) << line;
        } else {
            EXPECT_TRUE(entry.empty());
        }
        EXPECT_EQ(Commands::ReadIni(Commands::AppTitle, "WinStart", Commands::IniFile), c.titleAfter);
        // The program is reset and the entry removed, so the next case starts with neither left
        // over from this one.
        AppModul::ResetForTests();
        std::remove((home / "config/autostart/Kronavel.desktop").c_str());
    }
}

}  // namespace
