// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window driven as a user drives it: presses on day cells, keys in the boxes, the
// scroll bars' arrows, the buttons; its day files read back from the disk.
#include "CalendarFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace calendar_test;

// ---- The month grid -----------------------------------------------------------------------------

TEST_F(CalendarWindow, OpensOnTodayMarkedWithItsEntry) {
    // Written before StartOn, so the window's first load must read today's note and alarm from
    // disk into Text1 and Text2 below.
    WriteEntry("05-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    EXPECT_EQ(c.Width(), 3420);
    EXPECT_EQ(c.Height(), 3765);
    EXPECT_EQ(c.TextMonth.Caption(), "März");
    EXPECT_EQ(c.Yr.Caption(), "2026");
    EXPECT_EQ(c.Label3.Caption(), "2026");
    EXPECT_EQ(c.MonthScroll.Value(), 3);
    EXPECT_EQ(c.YearScroll.Value(), 2026);
    EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
    // The 5th is four cells after the 1st at index 6, so it lands at index 10.
    EXPECT_EQ(c.Mh3d1[10].Caption(), "5") << "Monday first: the 1st, a Sunday, in cell 6";
    // At startup the day in Label1 is zero-padded ("05."). After a scroll-bar move it reads
    // unpadded, as in "30. April", so the cases below expect both forms.
    EXPECT_EQ(c.Label1.Caption(), "05. März");
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_EQ(c.Text2.Text(), "07:15");
    EXPECT_TRUE(DayPanelShown());
    // Around 2026 the automatic search range reads 2023 to 2031, three years back and five ahead.
    // Neither bound option is chosen until the manual range is switched on.
    EXPECT_EQ(c.Text3[0].Text(), "2023");
    EXPECT_EQ(c.Text3[1].Text(), "2031");
    EXPECT_FALSE(c.Option1[0].Value());
    EXPECT_FALSE(c.Option1[1].Value());
    // The pointer must be back at its default once the month is loaded.
    EXPECT_EQ(kit::AppPointer(), kit::Pointer::Default);
}

TEST_F(CalendarWindow, AHeaderClickSwitchesTheWeekStartAndKeepsTheDay) {
    // The settings text is passed in, so the week start comes from Startday=2. With it the Sunday
    // 1 March lands in cell 0.
    StartOn(On(2026, 3, 5), "[Kalender]\nStartday=2\n");
    Kalender& c = Cal();
    EXPECT_EQ(c.WeekStart(), 2);
    EXPECT_EQ(c.Mh3d1[0].Caption(), "1") << "Sunday first";
    // The headers checked are Label2[7] to [13], and they move with the week start. Columns are
    // 360 apart, so the first is at 120 and the seventh at 120 + 6 × 360 = 2280.
    EXPECT_EQ(c.Label2[8].Left(), 120);
    EXPECT_EQ(c.Label2[7].Left(), 480);
    EXPECT_EQ(c.Label2[13].Left(), 2280);
    // Header 12 gives week start 1 and header 8 gives 0, so the loop ends on week start 0.
    for (int header : {12, 8}) {
        Press(c.Label2[header]);
        EXPECT_EQ(c.WeekStart(), header == 12 ? 1 : 0);
    }
    // From week start 0, a press on header 9 gives 1, the Monday-first layout. The Sunday 1st then
    // sits at index 6 and the 31st thirty cells on, at 36.
    Press(c.Label2[9]);
    EXPECT_EQ(c.WeekStart(), 1);
    EXPECT_EQ(c.Mh3d1[6].Caption(), "1");
    EXPECT_EQ(c.Mh3d1[36].Caption(), "31");
    // Under Monday first, Label2[7] takes the first column and the Sunday header Label2[8] the
    // last.
    EXPECT_EQ(c.Label2[7].Left(), 120);
    EXPECT_EQ(c.Label2[8].Left(), 2280);
    // The new layout keeps the current day and its caption.
    EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
    EXPECT_EQ(c.Label1.Caption(), "05. März");
    // Stored at shutdown.
    AppModul::Shutdown();
    EXPECT_NE(Ini().find("Startday=1"), std::string::npos);
}

TEST_F(CalendarWindow, EmptyCellsAreDisabledAndTakeNoPress) {
    WriteEntry("05-02-2026.dat", "[Data]\r\nHinweis=Feb\r\nAlarm=07:00\r\n");
    // February 2026 starts on a Sunday and has 28 days. With Startday=0 it fills cells 0 to 27
    // exactly, and the other 14 of the 42 cells are blank.
    StartOn(On(2026, 2, 5), "[Kalender]\nStartday=0\n");
    Kalender& c = Cal();
    for (int k = 0; k < 42; ++k) {
        EXPECT_EQ(c.Mh3d1[k].Enabled(), k < 28) << k;
        EXPECT_EQ(c.Mh3d1[k].Caption().empty(), k >= 28) << k;
    }
    // A press on blank, disabled cell 30 must neither change the current day nor reload the note.
    Press(c.Mh3d1[30]);
    EXPECT_EQ(c.CurrentDay, 5);
    EXPECT_EQ(c.Text1.Text(), "Feb");
    EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
}

TEST_F(CalendarWindow, LeapFebruariesShowThe29th) {
    // 2000 and 2024 are leap years, 2000 being divisible by 400, while 2026 is not; so only the
    // first two show a 29.
    for (int year : {2000, 2024, 2026}) {
        StartOn(On(year, 2, 10));
        const bool leap = year != 2026;
        bool has29 = false;
        for (int k = 0; k < 42; ++k) has29 |= Cal().Mh3d1[k].Caption() == "29";
        EXPECT_EQ(has29, leap) << year;
        AppModul::ResetForTests();
    }
}

TEST_F(CalendarWindow, The31stThenAprilThenMay) {
    StartOn(On(2026, 3, 31));
    Kalender& c = Cal();
    // April has 30 days, so the 31st is held at 30. That day becomes current, names Label1 and
    // gives the day file.
    Arrow(c.MonthScroll, +1);
    EXPECT_EQ(c.TextMonth.Caption(), "April");
    EXPECT_EQ(Marked(), std::vector<std::string>{"30"});
    EXPECT_EQ(c.CurrentDay, 30) << "the day marked is the day current";
    EXPECT_EQ(c.Label1.Caption(), "30. April");
    EXPECT_EQ(c.DayFilePath, DayFile("30-04-2026.dat"));
    // May gets the 31st back, so the month bar keeps the day wanted, not the day it was clamped
    // to.
    Arrow(c.MonthScroll, +1);
    EXPECT_EQ(Marked(), std::vector<std::string>{"31"});
    EXPECT_EQ(c.CurrentDay, 31);
    EXPECT_EQ(c.Label1.Caption(), "31. Mai");
}

TEST_F(CalendarWindow, AClickedDayIsKeptOverAShorterMonth) {
    StartOn(On(2026, 1, 31));
    Kalender& c = Cal();
    // A pressed day replaces the 31st as the day to keep, so February shows the 5th rather than
    // the 28th.
    Press(CellOfDay(5));
    EXPECT_EQ(c.Label1.Caption(), "5. Januar");
    Arrow(c.MonthScroll, +1);
    EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
    EXPECT_EQ(c.Label1.Caption(), "5. Februar");
}

TEST_F(CalendarWindow, ScrollBarsStopAtTheirEnds) {
    StartOn(On(2026, 12, 15));
    Kalender& c = Cal();
    // The month bar stops at 12 and does not carry into the year.
    Arrow(c.MonthScroll, +1);
    EXPECT_EQ(c.MonthScroll.Value(), 12);
    EXPECT_EQ(c.YearScroll.Value(), 2026) << "the month does not roll over into the next year";
    // Both year captions, Yr and Label3, follow the year bar.
    Arrow(c.YearScroll, +1);
    EXPECT_EQ(c.Yr.Caption(), "2027");
    EXPECT_EQ(c.Label3.Caption(), "2027");
    // One Track step moves the year by 50 here. It goes from 2027 down to 1977, then up to 2027
    // and 2077, and 2127 is held at the 2099 maximum.
    Track(c.YearScroll, -1);
    EXPECT_EQ(c.YearScroll.Value(), 1977);
    Track(c.YearScroll, +1);
    Track(c.YearScroll, +1);
    Track(c.YearScroll, +1);
    EXPECT_EQ(c.YearScroll.Value(), 2099);
    EXPECT_EQ(c.Yr.Caption(), "2099");
    // None of these moves changes the day, since the 15th exists in every December.
    EXPECT_EQ(Marked(), std::vector<std::string>{"15"});
}

TEST_F(CalendarWindow, TodayButtonComesBackFromAnotherYear) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // Year, month and day are all moved away before Command1 is clicked, so each must come back.
    Arrow(c.YearScroll, +1);
    Arrow(c.MonthScroll, +1);
    Press(CellOfDay(20));
    c.Command1.PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "2026");
    EXPECT_EQ(c.TextMonth.Caption(), "März");
    EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
    EXPECT_EQ(c.Label1.Caption(), "05. März");
    // No file exists for today, so the boxes show an empty note and a 00:00 alarm, and the month
    // header replaces the day panel.
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_EQ(c.Text2.Text(), "00:00");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_EQ(c.DayFilePath, DayFile("05-03-2026.dat"));
}

// ---- Day entries --------------------------------------------------------------------------------

TEST_F(CalendarWindow, ANoteIsStoredAtEachKeyAndItsFileGoesWhenItIsEmptied) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // Day 12 has no file, so the month header is shown until a note is typed.
    Press(CellOfDay(12));
    EXPECT_TRUE(MonthHeaderShown());
    c.Text1.Type("a");
    EXPECT_TRUE(DayPanelShown());
    // The file appears at the first key, with only the Hinweis line and CRLF endings. No Alarm
    // line is written for a new note.
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")), "[Data]\r\nHinweis=a\r\n");
    c.Text1.Type("rzt");
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "arzt");
    // Three backspaces take "rzt" off, and the file is rewritten with the shorter note.
    c.Text1.Type("\b\b\b");
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "a");
    // Emptying the note removes the day's file and brings the month header back.
    c.Text1.Type("\b");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_FALSE(fs::exists(DayFile("12-03-2026.dat")));
}

TEST_F(CalendarWindow, NotesReadBackAsTyped) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // The note mixes non-ASCII letters, a euro sign, brackets, ';' and '=', so the key=value file
    // must keep all of them through a write and a read.
    const std::string note = "Grüße an Łukasz: 5 € = [Mitte]; a=b";
    Press(CellOfDay(6));
    c.Text1.Type(note);
    EXPECT_EQ(Value("06-03-2026.dat", "Hinweis"), note);
    // Moving to a day without a file empties the box, and coming back must reload the note from
    // disk.
    Press(CellOfDay(7));
    EXPECT_EQ(c.Text1.Text(), "");
    Press(CellOfDay(6));
    EXPECT_EQ(c.Text1.Text(), note);
}

TEST_F(CalendarWindow, AnEntryShownWithoutAlarmTimeGetsMidnightStored) {
    WriteEntry("12-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\n");
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_EQ(c.Text2.Text(), "00:00");
    EXPECT_TRUE(DayPanelShown());
    // Merely showing the entry adds Alarm=00:00 to its file, after the existing Hinweis line.
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")), "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=00:00\r\n");
}

TEST_F(CalendarWindow, TheAlarmBoxTakesDigitsAndColonsOnly) {
    WriteEntry("12-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    // None of these characters changes the box.
    c.Text2.Type("ab\b ;/");
    EXPECT_EQ(c.Text2.Text(), "07:15");
    SelectAll(c.Text2);
    // The box checks characters only, not the time, so 25:99 and 1:2:3 are taken and stored as
    // typed.
    c.Text2.Type("25:99");
    EXPECT_EQ(c.Text2.Text(), "25:99");
    EXPECT_EQ(Value("12-03-2026.dat", "Alarm"), "25:99");
    SelectAll(c.Text2);
    c.Text2.Type("1:2:3");
    EXPECT_EQ(Value("12-03-2026.dat", "Alarm"), "1:2:3");
    // Delete types no character and works as usual.
    Key(c.Text2, Qt::Key_Home);
    Key(c.Text2, Qt::Key_Delete);
    EXPECT_EQ(Value("12-03-2026.dat", "Alarm"), ":2:3");
}

TEST_F(CalendarWindow, DeleteAsksAndNoKeepsTheEntry) {
    WriteEntry("12-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    std::vector<kit::MessageRequest> asked;
    kit::Answer answer = kit::Answer::No;
    // The presenter records every request and returns whatever answer holds at that moment, so one
    // setup serves both clicks below.
    kit::SetMessagePresenter([&](const kit::MessageRequest& r) {
        asked.push_back(r);
        return answer;
    });
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    c.Command3.PerformClick();
    // Exactly one request must arrive, carrying the prompt with its trailing spaces, the title,
    // the icon, the Yes/No buttons and No as the default.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, "Eintrag löschen ?   ");
    EXPECT_EQ(asked[0].title, "Orlo's Kronavel");
    EXPECT_EQ(asked[0].icon, kit::Icon::Question);
    EXPECT_EQ(asked[0].buttons, kit::Buttons::YesNo);
    EXPECT_EQ(asked[0].defaultAnswer, kit::Answer::No);
    // Answered No, the entry stays both in the boxes and on disk.
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_TRUE(DayPanelShown());
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "Zahnarzt");

    answer = kit::Answer::Yes;
    c.Command3.PerformClick();
    // Answered Yes, the file is gone and the boxes show an empty day, yet day 12 stays marked.
    EXPECT_FALSE(fs::exists(DayFile("12-03-2026.dat")));
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_EQ(c.Text2.Text(), "00:00");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_EQ(Marked(), std::vector<std::string>{"12"});
    // No day is current: what is typed now is stored nowhere until a day is pressed.
    c.Text1.Type("neu");
    // With no day current, the typed text brings up the day panel but writes no file until a press
    // on day 12 makes it current again.
    EXPECT_TRUE(DayPanelShown());
    EXPECT_TRUE(DataFiles().empty());
    Press(CellOfDay(12));
    c.Text1.Type("x");
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "x");
}

TEST_F(CalendarWindow, AnEditAfterAMonthChangeBelongsToTheDayShown) {
    WriteEntry("05-04-2026.dat", "[Data]\r\nHinweis=April\r\nAlarm=06:00\r\n");
    WriteEntry("05-04-2027.dat", "[Data]\r\nHinweis=Nächstes Jahr\r\nAlarm=06:30\r\n");
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // Typed before any move, so it goes to today's file, 05-03-2026.dat.
    c.Text1.Type("März");
    // The month bar keeps day 5, and the April file written above is loaded into both boxes.
    Arrow(c.MonthScroll, +1);
    EXPECT_EQ(c.Label1.Caption(), "5. April");
    EXPECT_EQ(c.Text1.Text(), "April") << "the stored entry of the day now current is shown";
    EXPECT_EQ(c.Text2.Text(), "06:00");
    // The "!" lands after the loaded text, and only April's file takes it.
    c.Text1.Type("!");
    EXPECT_EQ(Value("05-04-2026.dat", "Hinweis"), "April!");
    EXPECT_EQ(Value("05-03-2026.dat", "Hinweis"), "März") << "the day left behind keeps its file";

    // Stepping the year keeps 5 April and loads the 2027 entry.
    Arrow(c.YearScroll, +1);
    EXPECT_EQ(c.Text1.Text(), "Nächstes Jahr");
    SelectAll(c.Text1);
    // Clearing the whole note deletes only the 2027 file, leaving the 2026 one in place.
    c.Text1.Type("\b");
    EXPECT_FALSE(fs::exists(DayFile("05-04-2027.dat")));
    EXPECT_TRUE(fs::exists(DayFile("05-04-2026.dat")));
}

TEST_F(CalendarWindow, AReadOnlyDayFileStaysAsItIsWhateverIsTyped) {
    // The file is compared byte for byte below, so it must not be rewritten in any form.
    const std::string stored = "[Data]\r\nHinweis=Gesch\xFCtzt\r\nAlarm=07:15\r\n";  // Windows-1252
    WriteEntry("12-03-2026.dat", stored);
    // Read permission only, for owner, group and others.
    fs::permissions(DayFile("12-03-2026.dat"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    EXPECT_EQ(c.Text1.Text(), "Geschützt");
    // Edits go into both boxes, which keep the text, while the file stays as it was.
    c.Text1.Type(" und neu");
    SelectAll(c.Text2);
    c.Text2.Type("08:30");
    EXPECT_EQ(c.Text1.Text(), "Geschützt und neu") << "the box shows what was typed";
    EXPECT_EQ(c.Text2.Text(), "08:30");
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")), stored);
    // Only the original file is in the folder, so no other file is left beside it.
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"12-03-2026.dat"}) << "no stray file beside it";
    // Nor does emptying the note delete it.
    SelectAll(c.Text1);
    // Emptying the note, which elsewhere deletes the file, must leave this read-only file as it is
    // too.
    c.Text1.Type("\b");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")), stored);
}

TEST_F(CalendarWindow, ANoteTakesNoMoreThanTheReaderGivesBack) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    // 2040 characters are pasted with one Ctrl+V, and ten more are typed after them.
    QApplication::clipboard()->setText(QString(2040, QChar('n')));
    Key(c.Text1, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    c.Text1.Type("abcdefghij");
    // Only seven of the ten fit, giving 2047 characters in all and dropping "hij". The stored note
    // reads back at that full length.
    const std::string note = std::string(2040, 'n') + "abcdefg";
    EXPECT_EQ(c.Text1.Text(), note);
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), note) << "read back whole";
}

TEST_F(CalendarWindow, ALongerNoteWrittenElsewhereIsNeverCut) {
    // 5000 characters, more than the box takes from keys, are written straight to the file.
    const std::string note(5000, 'l');
    const std::string stored = "[Data]\r\nHinweis=" + note + "\r\nAlarm=07:15\r\n";
    WriteEntry("12-03-2026.dat", stored);
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    // A note loaded from disk is shown whole, not cut to the typing limit.
    EXPECT_EQ(c.Text1.Text(), note);
    // Cursor keys change no text, so the file must not be rewritten or shortened by them.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right}) Key(c.Text1, key);
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")), stored);
    // The user's own edit shortens it by what they took away, no more.
    Key(c.Text1, Qt::Key_End);
    // One backspace at the end leaves 4999 characters, with the Alarm line unchanged.
    c.Text1.Type("\b");
    EXPECT_EQ(testing_support::ReadFile(DayFile("12-03-2026.dat")),
              "[Data]\r\nHinweis=" + note.substr(1) + "\r\nAlarm=07:15\r\n");
}

TEST_F(CalendarWindow, ANotePutInWithoutAKeyIsStored) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    // As a screen reader puts text into a box: through its accessible interface, with no key.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.Text1.Widget());
    ASSERT_TRUE(box && box->editableTextInterface());
    box->editableTextInterface()->insertText(0, QStringLiteral("Zahnarzt"));
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt");
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "Zahnarzt");
    // This replaces all eight characters of "Zahnarzt", and the stored note follows.
    box->editableTextInterface()->replaceText(0, 8, QStringLiteral("Friseur"));
    EXPECT_EQ(Value("12-03-2026.dat", "Hinweis"), "Friseur");
}

// ---- Entry search -------------------------------------------------------------------------------

TEST_F(CalendarWindow, TheArrowsWalkFromEntryToEntry) {
    // Command2[1] steps to the next day with a file and Command2[0] to the previous one. The three
    // entries here span two years.
    WriteEntry("10-03-2026.dat", "[Data]\r\nHinweis=zehn\r\nAlarm=10:10\r\n");
    WriteEntry("20-03-2026.dat", "[Data]\r\nHinweis=zwanzig\r\nAlarm=20:20\r\n");
    WriteEntry("02-01-2027.dat", "[Data]\r\nHinweis=Neujahr\r\nAlarm=09:00\r\n");
    StartOn(On(2026, 3, 10));
    Kalender& c = Cal();
    EXPECT_EQ(c.Text1.Text(), "zehn");
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.CurrentDay, 20);
    EXPECT_EQ(c.Label1.Caption(), "20. März");
    EXPECT_EQ(c.Text1.Text(), "zwanzig");
    EXPECT_EQ(c.Text2.Text(), "20:20");
    EXPECT_EQ(Marked(), std::vector<std::string>{"20"});
    EXPECT_TRUE(DayPanelShown());
    // The next entry after 20 March is in the next year, so the search crosses year ends within
    // the range.
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "2027");
    EXPECT_EQ(c.Label1.Caption(), "02. Januar");
    EXPECT_EQ(c.Text1.Text(), "Neujahr");
    // Two steps back pass 20 March and land on 10 March.
    c.Command2[0].PerformClick();
    c.Command2[0].PerformClick();
    EXPECT_EQ(c.Label1.Caption(), "10. März");
    EXPECT_EQ(c.Text1.Text(), "zehn");
    EXPECT_EQ(c.Text2.Text(), "10:10");
    EXPECT_EQ(kit::AppPointer(), kit::Pointer::Default);
    // The entries were only read.
    EXPECT_EQ(Value("20-03-2026.dat", "Hinweis"), "zwanzig");
}

TEST_F(CalendarWindow, AnEntryFoundWithoutANoteInTheSameMonthKeepsItsFile) {
    WriteEntry("10-03-2026.dat", "[Data]\r\nHinweis=zehn\r\nAlarm=10:10\r\n");
    // An entry with only an Alarm line is still found.
    WriteEntry("20-03-2026.dat", "[Data]\r\nAlarm=20:20\r\n");
    StartOn(On(2026, 3, 10));
    Kalender& c = Cal();
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.CurrentDay, 20);
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_EQ(c.Text2.Text(), "20:20");
    // Unlike showing a note with no alarm, finding an alarm with no note writes nothing, and the
    // file keeps its bytes.
    EXPECT_EQ(testing_support::ReadFile(DayFile("20-03-2026.dat")), "[Data]\r\nAlarm=20:20\r\n");
}

TEST_F(CalendarWindow, NothingFoundGoesToTheEndOfTheRangeWithThatDayCurrent) {
    StartOn(On(2026, 3, 10));
    Kalender& c = Cal();
    // With no entries, next runs to the range's last day, 31 December 2031, and makes it current
    // as an empty day.
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "2031");
    EXPECT_EQ(c.TextMonth.Caption(), "Dezember");
    EXPECT_EQ(Marked(), std::vector<std::string>{"31"});
    EXPECT_EQ(c.Label1.Caption(), "31. Dezember");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_EQ(c.Text2.Text(), "00:00");
    // Typing there stores to that day's file, so the search end is a real current day.
    c.Text1.Type("Silvester");
    EXPECT_EQ(Value("31-12-2031.dat", "Hinweis"), "Silvester");

    // Previous from the top runs back to the lower bound, 1 January 2023.
    c.Command2[0].PerformClick();
    EXPECT_EQ(c.Label1.Caption(), "01. Januar");
    EXPECT_EQ(c.Yr.Caption(), "2023");
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_EQ(c.DayFilePath, DayFile("01-01-2023.dat"));
}

TEST_F(CalendarWindow, AnEntryOnTheThirtyFirstOfAThirtyDayMonthIsFound) {
    // The file name holds 31 April, a date no calendar has, yet the search still stops on it.
    WriteEntry("31-04-2026.dat", "[Data]\r\nHinweis=Übertrag\r\nAlarm=08:00\r\n");
    StartOn(On(2026, 3, 10));
    Kalender& c = Cal();
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.TextMonth.Caption(), "April");
    // The grid can only mark the 30th, but the caption and note are those of the file's 31st.
    EXPECT_EQ(Marked(), std::vector<std::string>{"30"});
    EXPECT_EQ(c.Label1.Caption(), "31. April");
    EXPECT_EQ(c.Text1.Text(), "Übertrag");
    EXPECT_TRUE(DayPanelShown());
}

TEST_F(CalendarWindow, AListedFileThatCannotBeOpenedCountsAsMissing) {
    // A dangling link and a directory carry the day-file names for the 12th and 13th, and both
    // must be passed over.
    fs::create_symlink(home / "nowhere", DayFile("12-03-2026.dat"));
    fs::create_directory(DayFile("13-03-2026.dat"));
    WriteEntry("14-03-2026.dat", "[Data]\r\nHinweis=echt\r\nAlarm=08:00\r\n");
    StartOn(On(2026, 3, 10));
    Cal().Command2[1].PerformClick();
    EXPECT_EQ(Cal().CurrentDay, 14);
    EXPECT_EQ(Cal().Text1.Text(), "echt");
}

TEST_F(CalendarWindow, LateInTheCenturyTheSearchStaysInTheYearsTheCalendarShows) {
    // 2096 plus five would be 2101, so the upper bound is held at 2099, the year bar's maximum.
    StartOn(On(2096, 6, 15));
    Kalender& c = Cal();
    EXPECT_EQ(c.Text3[1].Text(), "2099");
    c.Command2[1].PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "2099");
    EXPECT_EQ(c.YearScroll.Value(), 2099);
    EXPECT_EQ(c.TextMonth.Caption(), "Dezember");
    EXPECT_EQ(Marked(), std::vector<std::string>{"31"});
    c.Text1.Type("Silvester");
    // Only the file for 31 December 2099 is written, so the search never stepped past 2099.
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"31-12-2099.dat"});
}

TEST_F(CalendarWindow, ASearchWithNothingToTryChangesNothing) {
    // The automatic range of 2026 is 2023 to 2031.
    struct Case {
        int years;      // scrolled from 2026
        int direction;  // Command2 index
        const char* file;
    };
    const Case cases[] = {
        {+6, 1, "05-03-2032.dat"},  // above the upper bound
        {-4, 0, "05-03-2022.dat"},  // below the lower bound
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        WriteEntry(k.file, "[Data]\r\nHinweis=zu weit\r\nAlarm=08:00\r\n");
        StartOn(On(2026, 3, 5));
        Kalender& c = Cal();
        // Each Arrow step is one year, so 2026 becomes 2032 or 2022, just past the bound on the
        // side being searched.
        for (int i = 0; i < std::abs(k.years); ++i) Arrow(c.YearScroll, k.years > 0 ? +1 : -1);
        EXPECT_EQ(c.Text1.Text(), "zu weit");
        // Searching outward from beyond the range finds nothing to try, so year, day, file and
        // note are all left as they were.
        c.Command2[k.direction].PerformClick();
        EXPECT_EQ(c.Yr.Caption(), std::to_string(2026 + k.years));
        EXPECT_EQ(Marked(), std::vector<std::string>{"5"});
        EXPECT_EQ(c.DayFilePath, DayFile(k.file));
        EXPECT_EQ(c.Text1.Text(), "zu weit");
        EXPECT_TRUE(DayPanelShown());
        // Focus and End put the cursor after "zu weit", so the "!" is appended.
        c.Text1.SetFocus();
        QTest::keyClick(c.Text1.Widget(), Qt::Key_End);
        c.Text1.Type("!");
        EXPECT_EQ(Value(k.file, "Hinweis"), "zu weit!") << "what is typed next is stored for the day in view";
        EXPECT_EQ(kit::AppPointer(), kit::Pointer::Default);
        AppModul::ResetForTests();
    }
}

TEST_F(CalendarWindow, TheRangeFoldsOutAndItsBoundsFollowTheSlider) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // Command4 folds the range frame out and back in, switching the window height between 3765 and
    // 4830.
    c.Command4.PerformClick();
    EXPECT_EQ(c.Height(), 4830);
    EXPECT_TRUE(c.RangeFrameShown);
    c.Command4.PerformClick();
    EXPECT_EQ(c.Height(), 3765);
    EXPECT_FALSE(c.RangeFrameShown);

    EXPECT_FALSE(c.HScroll1.Enabled());
    // The first click gives bounds 1995 to 2099, with the lower bound chosen and the slider
    // enabled.
    c.Check1.PerformClick();
    EXPECT_EQ(c.Text3[0].Text(), "1995");
    EXPECT_EQ(c.Text3[1].Text(), "2099");
    EXPECT_TRUE(c.Option1[0].Value());
    EXPECT_TRUE(c.HScroll1.Enabled());
    // The slider sets whichever bound is chosen.
    c.HScroll1.SetValue(2000);
    EXPECT_EQ(c.Text3[0].Text(), "2000");
    // Choosing the upper bound moves the slider to that bound's value, 2099.
    c.Option1[1].PerformClick();
    EXPECT_EQ(c.HScroll1.Value(), 2099);
    // Here one Track step is 10 years, taking 2099 down to 2089, while the lower bound stays at
    // 2000.
    Track(c.HScroll1, -1);
    EXPECT_EQ(c.Text3[1].Text(), "2089");
    EXPECT_EQ(c.Text3[0].Text(), "2000");

    // The second click restores the automatic 2023 to 2031 and disables the slider, with no bound
    // chosen.
    c.Check1.PerformClick();
    EXPECT_EQ(c.Text3[0].Text(), "2023");
    EXPECT_EQ(c.Text3[1].Text(), "2031");
    EXPECT_FALSE(c.Option1[0].Value());
    EXPECT_FALSE(c.Option1[1].Value());
    EXPECT_FALSE(c.HScroll1.Enabled());
}

TEST_F(CalendarWindow, TheManualRangeBoundsTheSearch) {
    WriteEntry("01-06-1996.dat", "[Data]\r\nHinweis=alt\r\nAlarm=08:00\r\n");
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    // In the automatic range the previous search stops at 2023, short of the 1996 entry.
    c.Command2[0].PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "2023") << "1996 lies outside the automatic range";
    // The manual range reaches down to 1995, so the same search now finds 1996.
    c.Check1.PerformClick();
    c.Command2[0].PerformClick();
    EXPECT_EQ(c.Yr.Caption(), "1996");
    EXPECT_EQ(c.Text1.Text(), "alt");
}

// ---- Screen readers ----------------------------------------------------------------------------

TEST_F(CalendarWindow, AScreenReaderHearsWhatEachControlIsNeverItsInternalName) {
    StartOn(On(2026, 3, 5));
    Cal().Command4.PerformClick();  // the range frame out, so that its controls are shown too
    const QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Kalender") window = w;
    ASSERT_NE(window, nullptr);
    // Names are read through the accessibility interface, as a screen reader reads them.
    const auto heard = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    };
    int controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        // Only widgets a reader announces are counted: labels with text, buttons, line edits and
        // sliders.
        const bool readable = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
                              qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w);
        if (!readable) continue;
        ++controls;
        const std::string name = heard(w);
        EXPECT_FALSE(name.empty()) << w->objectName().toStdString();
        // Each accessible name must be neither empty nor the widget's object name.
        EXPECT_NE(name, w->objectName().toStdString());
    }
    // More than 50 controls must be counted, so the loop cannot pass by checking almost nothing.
    EXPECT_GT(controls, 50);
    // The exact names are spot-checked here, including two weekday headers and a day cell named by
    // its number.
    const std::pair<kit::Control*, const char*> named[] = {
        {&Cal().Command2[0], "voriger Eintrag"},
        {&Cal().Command2[1], "nächster Eintrag"},
        {&CellOfDay(5), "5"},
        {&Cal().Label2[8], "Sonntag"},
        {&Cal().Label2[13], "Samstag"},
        {&Cal().Command1, "Aktuelles Datum"},
        {&Cal().Command3, "Eintrag löschen"},
        {&Cal().Check1, "Automatisch"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(heard(control->Widget()), name) << control->Name();
}

}  // namespace
