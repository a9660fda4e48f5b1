// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's entry taken by the clock: at start-up, and by the day check just after midnight, with
// the calendar open or hidden.
#include "CalendarFixture.h"

#include "options/Opti.h"
#include "tests/NotificationRecorder.h"

namespace {

using namespace calendar_test;

// Builds a local time in December 2026 from the given day and clock time; the fields run year,
// month, day, hour, minute, second, millisecond, and the milliseconds default to zero.
LocalTime At(int day, int h, int m, int s, int ms = 0) { return {2026, 12, day, h, m, s, ms}; }

// Drives the clock form's timers by hand against the fake clock, so every tick lands at a known
// moment and the tests decide exactly which timers fire between two checks.
class DayRollover : public CalendarWindow {
protected:
    frmClock& Clock() { return Forms::Clock(); }
    Opti& Options() { return Forms::Options(); }
    // Presses a day cell and lets the window system hand the keyboard focus to the note.
    void PressDay(int day) {
        Press(CellOfDay(day));
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    // Runs the clock's ticks every 50 ms from one moment to another.
    void Run(const LocalTime& from, int64_t milliseconds) {
        // Each step fires Timer1 and Timer5, and fires Timer2 only on whole seconds counted from
        // the start, then moves the clock 50 ms on. t runs inclusively, so Run(At(11, 23, 59, 59,
        // 900), 200) ticks at .900, 00:00:00.000, .050, .100 and .150, which puts the second tick
        // just after midnight and leaves the clock at 00:00:00.150.
        clock.Set(from);
        for (int64_t t = 0; t <= milliseconds; t += 50) {
            Clock().Timer1.Fire();
            Clock().Timer5.Fire();
            if (t % 1000 == 0) Clock().Timer2.Fire();
            clock.Advance(50);
        }
    }
};

TEST_F(DayRollover, AnEntryForTheNewDayArmsTheAlarmAndShowsItsNoteJustAfterMidnight) {
    WriteEntry("12-12-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    Start(At(11, 23, 59, 58));  // the calendar hidden
    // 1900 ms from 23:59:58 gives 39 ticks, the last at 23:59:59.900, so the day never changes
    // here and the checks still see Friday the 11th.
    Run(At(11, 23, 59, 58), 1900);
    EXPECT_FALSE(Clock().AlarmOn());
    EXPECT_EQ(Clock().Label1.Caption(), "FREITAG");
    EXPECT_EQ(Cal().Label1.Caption(), "11. Dezember");

    // The first check after midnight, the first 50 ms tick of the new day.
    clock.Set(At(12, 0, 0, 0));
    // Only Timer1 and Timer5 fire here, with no Timer2 tick, and the test expects the new day, its
    // entry and its alarm to be taken up by these two alone.
    Clock().Timer1.Fire();
    Clock().Timer5.Fire();
    EXPECT_EQ(Options().AlarmTimeText(), "07:15");
    EXPECT_TRUE(Clock().AlarmOn());
    EXPECT_TRUE(Clock().shpCircle3.Visible());
    EXPECT_EQ(Clock().Alarm, (alarms::AlarmTime{7, 7, 15}));
    Kalender& c = Cal();
    // The calendar stays hidden, yet its labels, boxes, current day and day file already follow
    // the new day.
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(c.Label1.Caption(), "12. Dezember");
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_EQ(c.Text2.Text(), "07:15");
    EXPECT_EQ(c.CurrentDay, 12);
    EXPECT_TRUE(c.Picture3.Visible());
    EXPECT_EQ(c.DayFilePath, DayFile("12-12-2026.dat"));
    // The clock's weekday label is checked only after one more Timer1 tick.
    Clock().Timer1.Fire();
    EXPECT_EQ(Clock().Label1.Caption(), "SAMSTAG");
}

// The options box already holds 07:15 and the user has switched the alarm off, so no change of
// text can arm it; the test expects the new day's entry to switch it on all the same.
TEST_F(DayRollover, TheEntrysAlarmTimeArmsTheAlarmAlsoWhenTheBoxHoldsItAlready) {
    WriteEntry("12-12-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    Start(At(11, 22, 0, 0));
    Run(At(11, 22, 0, 0), 100);
    Options().txtAlarmTime.SetText("07:15");
    Clock().ToggleAlarm();  // the user switches it off
    ASSERT_FALSE(Clock().AlarmOn());
    // Starting at 23:59:59.900, the second tick of this run falls on midnight.
    Run(At(11, 23, 59, 59, 900), 200);
    EXPECT_TRUE(Clock().AlarmOn());
    EXPECT_EQ(Options().AlarmTimeText(), "07:15");
}

// Today has an entry and tomorrow has none. The alarm set by hand survives midnight, the new day
// shows empty boxes with the calendar's 00:00, and yesterday's file is left on disk.
TEST_F(DayRollover, ADayWithoutEntryLeavesTheAlarmAsItWas) {
    WriteEntry("11-12-2026.dat", "[Data]\r\nHinweis=heute\r\nAlarm=08:00\r\n");
    StartOn(At(11, 23, 0, 0));
    Run(At(11, 23, 0, 0), 100);
    Options().txtAlarmTime.SetText("06:30");
    ASSERT_TRUE(Clock().AlarmOn());
    EXPECT_EQ(Cal().Text1.Text(), "heute");
    Run(At(11, 23, 59, 59, 900), 200);
    EXPECT_EQ(Options().AlarmTimeText(), "06:30");
    EXPECT_TRUE(Clock().AlarmOn());
    EXPECT_EQ(Cal().Label1.Caption(), "12. Dezember");
    EXPECT_EQ(Cal().Text1.Text(), "");
    EXPECT_EQ(Cal().Text2.Text(), "00:00");
    EXPECT_TRUE(Cal().Picture2.Visible());
    EXPECT_EQ(Value("11-12-2026.dat", "Hinweis"), "heute") << "yesterday's entry stays";

    // The user switches the alarm off and the clock crosses the next midnight into the 13th, which
    // has no entry; that crossing must not switch it back on.
    Clock().ToggleAlarm();
    Run(At(12, 23, 59, 59, 900), 200);
    EXPECT_FALSE(Clock().AlarmOn()) << "and an alarm switched off stays off";
}

TEST_F(DayRollover, AnEntryWithoutAlarmTimeLeavesTheAlarmAsItWas) {
    WriteEntry("12-12-2026.dat", "[Data]\r\nHinweis=ohne Zeit\r\n");
    // Runs once with the alarm off and once with it on. Each round ends with a reset and a rewrite
    // of the entry, because showing the entry stores Alarm=00:00 into its file, as the check on
    // Value shows.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "alarm on" : "alarm off");
        Start(At(11, 23, 0, 0));
        Run(At(11, 23, 0, 0), 100);
        Options().txtAlarmTime.SetText("06:30");
        if (!on) Clock().ToggleAlarm();
        ASSERT_EQ(Clock().AlarmOn(), on);
        // 2000 ms from 23:59:59.900 reach 00:00:01.950, with Timer2 firing at 23:59:59.900,
        // 00:00:00.900 and 00:00:01.900. That is time enough for an alarm at 00:00 to be heard,
        // and the count of played sounds rules this out.
        Run(At(11, 23, 59, 59, 900), 2000);
        EXPECT_EQ(Cal().Text1.Text(), "ohne Zeit") << "the new day is shown";
        EXPECT_EQ(Options().AlarmTimeText(), "06:30");
        EXPECT_EQ(Clock().Alarm, (alarms::AlarmTime{6, 6, 30}));
        EXPECT_EQ(Clock().AlarmOn(), on);
        const std::vector<std::string> played = Played();
        EXPECT_EQ(std::count(played.begin(), played.end(), "alarm"), 0);
        // Shown, the entry gets the calendar's "00:00", which rings from the next showing on.
        EXPECT_EQ(Cal().Text2.Text(), "00:00");
        EXPECT_EQ(Value("12-12-2026.dat", "Alarm"), "00:00");
        AppModul::ResetForTests();
        WriteEntry("12-12-2026.dat", "[Data]\r\nHinweis=ohne Zeit\r\n");
    }
}

// An entry's 00:00 is armed at midnight. Within this 1200 ms run, whose Timer2 ticks fall at
// 23:59:59.900 and 00:00:00.900, the played list must hold at least one alarm.
TEST_F(DayRollover, AnEntryWithAlarmAtMidnightRingsAtOnce) {
    WriteEntry("12-12-2026.dat", "[Data]\r\nHinweis=Mitternacht\r\nAlarm=00:00\r\n");
    Start(At(11, 23, 0, 0));
    Run(At(11, 23, 0, 0), 100);
    ASSERT_FALSE(Clock().AlarmOn());
    Run(At(11, 23, 59, 59, 900), 1200);
    EXPECT_EQ(Options().AlarmTimeText(), "00:00");
    EXPECT_TRUE(Clock().AlarmOn());
    const std::vector<std::string> played = Played();
    EXPECT_GE(std::count(played.begin(), played.end(), "alarm"), 1);
}

TEST_F(DayRollover, ANoteTypedAcrossMidnightStaysWithItsDay) {
    const std::string tomorrow = "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n";
    WriteEntry("21-12-2026.dat", tomorrow);
    // The recorder receives the desktop notifications for as long as useDesktop lives.
    platform::NotificationRecorder desktop;
    const platform::ScopedNotifier useDesktop(desktop);
    // The second argument is settings text that turns notifications on, so the note shown at
    // midnight reaches the recorder.
    StartOn(At(20, 23, 59, 50), "[Orlo's Kronavel]\nBenachrichtigungen=1\n");
    Run(At(20, 23, 59, 50), 100);
    Kalender& c = Cal();
    PressDay(20);
    ASSERT_TRUE(c.Text1.HasFocus());
    c.Text1.Type("abcdefg");
    // The Type calls before and after this run put midnight in the middle of typing one note.
    Run(At(20, 23, 59, 59, 900), 200);  // midnight passes between two keys
    EXPECT_EQ(Options().AlarmTimeText(), "07:15") << "the new day's alarm is armed at midnight";
    EXPECT_TRUE(Clock().AlarmOn());
    // The new day's note reaches the desktop at midnight, not the one being typed.
    ASSERT_FALSE(desktop.Shown().empty());
    // The body is the day's full date text, then a line break, then the note from that day's
    // entry.
    EXPECT_EQ(desktop.Shown().back().body, "Montag, 21. Dezember 2026\nZahnarzt");
    c.Text1.Type("hijklm");
    // While the note box keeps the focus, the new-day timer leaves the 20th shown. The keys typed
    // after midnight therefore still go to the 20th's file, and the 21st's file stays byte for
    // byte as written.
    c.tmrNewDay.Fire();
    EXPECT_EQ(c.Label1.Caption(), "20. Dezember");
    EXPECT_EQ(Value("20-12-2026.dat", "Hinweis"), "abcdefghijklm");
    EXPECT_EQ(testing_support::ReadFile(DayFile("21-12-2026.dat")), tomorrow);

    // The focus leaves the note: the calendar turns to the new day.
    c.Command4.SetFocus();
    // With the focus elsewhere, the same timer turns to the 21st and switches itself off.
    c.tmrNewDay.Fire();
    EXPECT_EQ(c.Label1.Caption(), "21. Dezember");
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_FALSE(c.tmrNewDay.Enabled());
    EXPECT_EQ(Value("20-12-2026.dat", "Hinweis"), "abcdefghijklm");
}

// The wait is counted from the last key. After the 7 is typed at 00:00:00.150, the 20th still
// shows kLeftAloneMs - 1 ms later and the 21st shows at exactly kLeftAloneMs. Counted from the a,
// or from midnight, it would already have turned.
TEST_F(DayRollover, ANoteBoxLeftAloneTurnsToTheNewDayAfterAWhile) {
    StartOn(At(20, 23, 59, 50));
    Run(At(20, 23, 59, 50), 100);
    Kalender& c = Cal();
    PressDay(20);
    c.Text1.Type("a");
    Run(At(20, 23, 59, 59, 900), 200);
    c.Text2.Type("7");  // the alarm box is the day's too
    clock.Advance(Kalender::kLeftAloneMs - 1);
    c.tmrNewDay.Fire();
    EXPECT_EQ(c.Label1.Caption(), "20. Dezember");
    ASSERT_TRUE(c.Text2.HasFocus() || c.Text1.HasFocus());
    clock.Advance(1);
    c.tmrNewDay.Fire();
    EXPECT_EQ(c.Label1.Caption(), "21. Dezember");
    EXPECT_EQ(Value("20-12-2026.dat", "Hinweis"), "a");
}

// The message presenter runs the clock past midnight inside the delete question, so the answer
// arrives on the 21st. The 20th's file, the one asked about, must go, while the 21st's file stays
// untouched and becomes the one shown.
TEST_F(DayRollover, AnEntryDeletedWhileMidnightPassesIsTheOneAskedAbout) {
    const std::string tomorrow = "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n";
    WriteEntry("20-12-2026.dat", "[Data]\r\nHinweis=heute\r\nAlarm=08:00\r\n");
    WriteEntry("21-12-2026.dat", tomorrow);
    StartOn(At(20, 23, 59, 50));
    Run(At(20, 23, 59, 50), 100);
    ASSERT_EQ(Cal().Text1.Text(), "heute");
    // The question waits while the clock passes midnight.
    kit::SetMessagePresenter([&](const kit::MessageRequest&) {
        Run(At(20, 23, 59, 59, 900), 200);
        return kit::Answer::Yes;
    });
    Cal().Command3.PerformClick();
    EXPECT_FALSE(fs::exists(DayFile("20-12-2026.dat")));
    EXPECT_EQ(testing_support::ReadFile(DayFile("21-12-2026.dat")), tomorrow);
    EXPECT_EQ(Cal().Text1.Text(), "Zahnarzt");
}

// A jump of exactly seven days is expected to pass unnoticed: the weekday stays Friday, the 11th
// stays shown and the 18th's alarm stays off. The eight-day jump to the 19th turns the calendar.
TEST_F(DayRollover, ADateMovedByExactlyAWeekIsNoNewDay) {
    WriteEntry("18-12-2026.dat", "[Data]\r\nHinweis=eine Woche später\r\nAlarm=07:15\r\n");
    Start(At(11, 10, 0, 0));
    Run(At(11, 10, 0, 0), 100);
    Run(At(18, 10, 0, 0), 100);
    EXPECT_EQ(Clock().Label1.Caption(), "FREITAG");
    EXPECT_EQ(Cal().Label1.Caption(), "11. Dezember");
    EXPECT_FALSE(Clock().AlarmOn());
    // One more day is a change again.
    Run(At(19, 10, 0, 0), 100);
    EXPECT_EQ(Cal().Label1.Caption(), "19. Dezember");
}

// Each case starts at 07:14:10 with a different entry for the day. The alarm text starts as the
// next minute, 07:15, so only an entry with an Alarm line sets a different text, and an entry
// without one leaves the alarm off.
TEST_F(DayRollover, TodaysEntryAtStartUpArmsTheAlarm) {
    struct Case {
        const char* entry;
        const char* alarmText;
        alarms::AlarmTime accepted;
        bool on;
    };
    const Case cases[] = {
        {"[Data]\r\nHinweis=früh\r\nAlarm=06:45\r\n", "06:45", {6, 6, 45}, true},
        // The preset is the minute after the start, 07:15: the same text arms the alarm too.
        {"[Data]\r\nHinweis=gleich\r\nAlarm=07:15\r\n", "07:15", {7, 7, 15}, true},
        // Without an alarm time the preset stays, and the alarm off.
        {"[Data]\r\nHinweis=ohne\r\n", "07:15", {7, 7, 15}, false},
    };
    for (const Case& c : cases) {
        WriteEntry("11-12-2026.dat", c.entry);
        Start(At(11, 7, 14, 10));
        EXPECT_EQ(Clock().AlarmOn(), c.on) << c.entry;
        EXPECT_EQ(Options().AlarmTimeText(), c.alarmText) << c.entry;
        EXPECT_EQ(Clock().Alarm, c.accepted) << c.entry;
        // Each case needs a fresh application; otherwise the next Start would find the previous
        // case's state.
        AppModul::ResetForTests();
    }
    // With no entry for the day at all, start-up leaves the preset text and the alarm off.
    fs::remove(DayFile("11-12-2026.dat"));
    Start(At(11, 7, 14, 10));
    EXPECT_FALSE(Clock().AlarmOn());
    EXPECT_EQ(Options().AlarmTimeText(), "07:15");
}

}  // namespace
