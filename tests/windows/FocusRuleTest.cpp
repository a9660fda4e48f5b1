// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus after each button pressed by key: on a control the user sees, in the window
// the user is in, and where the user goes on; never on a control out of sight, and never on
// another control whose setting the next key would change.
#include "tests/windows/AppFixture.h"

#include "age/frmErgebnis.h"
#include "calendar/Kalender.h"
#include "settings/Commands.h"

#include <QApplication>
#include <QTest>

#include <filesystem>

namespace {

// Twenty rounds of pending events, so that focus changes queued by a key have arrived.
void SettleFocus() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// The focused widget is shown, has a size and lies wholly inside the active window.
::testing::AssertionResult FocusIsInSight() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return ::testing::AssertionFailure() << "nothing has the focus";
    const std::string name = w->objectName().toStdString();
    if (!w->isVisible()) return ::testing::AssertionFailure() << name << " is hidden";
    if (w->width() <= 0 || w->height() <= 0) return ::testing::AssertionFailure() << name << " has no size";
    QWidget* window = w->window();
    if (window != QApplication::activeWindow())
        return ::testing::AssertionFailure() << name << " is not in the active window";
    // The widget's rectangle in its top-level window's coordinates; every part of it must lie
    // inside the window's own rectangle.
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow))
        return ::testing::AssertionFailure()
               << name << " at " << inWindow.x() << "," << inWindow.y() << " lies outside its window of "
               << window->width() << " x " << window->height();
    return ::testing::AssertionSuccess();
}

class FocusRule : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The calendar reads its entries from this folder.
        std::filesystem::create_directory(home / "Data");
    }
    void StartWith(const std::string& ini) {
        // All three chime boxes are stored off. The stopwatch test compares them before and after,
        // so a key that lands on one of them by mistake would show.
        Start({2026, 3, 5, 10, 0, 0, 0}, "[Sound]\nSekunden=0\nMinuten=0\nStunden=0\n" + ini);
        SettleFocus();
    }
    // Focus on the control as Tab would put it there, then the key pressed and released on it.
    static void PressByKey(kit::Control& c, Qt::Key key = Qt::Key_Space) {
        ASSERT_TRUE(c.SetFocus()) << c.Name();
        SettleFocus();
        ASSERT_TRUE(c.HasFocus()) << c.Name();
        QTest::keyClick(QApplication::focusWidget(), key);
        SettleFocus();
    }
    static std::string Focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    void WriteEntry(const std::string& name, const std::string& note) {
        // An entry file is named day-month-year.dat and holds CRLF lines: a note and an alarm
        // time.
        testing_support::WriteFile(home / ("Data/" + name), "[Data]\r\nHinweis=" + note + "\r\nAlarm=07:15\r\n");
    }
    // Replaces the fixture's presenter, which always answers No, with one that answers Yes and
    // still records the prompt.
    void AnswerYes() {
        kit::SetMessagePresenter([this](const kit::MessageRequest& r) {
            messages.push_back(r.prompt);
            return kit::Answer::Yes;
        });
    }
};

TEST_F(FocusRule, CalendarButtonsLeaveTheFocusOnTheGridAtTheDayShownOrOnThemselves) {
    WriteEntry("10-03-2026.dat", "Zahnarzt");
    WriteEntry("24-12-2027.dat", "Geschenke");
    StartWith("[Position]\nKalender=1\n");
    Kalender& cal = Forms::Calendar();
    struct Step {
        kit::Control* pressed;
        const char* focused;
        const char* note;  // the entry shown afterwards
    } steps[] = {
        {&cal.Command2[1], "DayGrid", "Zahnarzt"},   // "-->" finds 10 March
        {&cal.Command2[1], "DayGrid", "Geschenke"},  // and on to 24 December next year
        {&cal.Command2[0], "DayGrid", "Zahnarzt"},   // "<--" back to 10 March
        {&cal.Command1, "DayGrid", ""},              // "Aktuelles Datum"
        {&cal.Command4, "Command4", ""},             // "/" folds the search range out
        {&cal.Command4, "Command4", ""},             // and in
    };
    // After each press the focus must be in sight and on the expected control, and the note box
    // must show the entry that was found.
    for (const Step& s : steps) {
        PressByKey(*s.pressed);
        EXPECT_TRUE(FocusIsInSight()) << s.pressed->Name();
        EXPECT_EQ(Focused(), s.focused) << s.pressed->Name();
        EXPECT_EQ(cal.Text1.Text(), s.note) << s.pressed->Name();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FocusRule, DeletingAnEntryByKeyLeavesTheFocusOnTheGridOrAfterNoOnX) {
    WriteEntry("05-03-2026.dat", "Zahnarzt");
    StartWith("[Position]\nKalender=1\n");
    Kalender& cal = Forms::Calendar();
    ASSERT_TRUE(cal.Command3.Widget()->isVisible());
    // The fixture answers No, so the entry stays and the focus stays on the delete button.
    // Answered Yes, the file goes and the focus moves to the grid.
    PressByKey(cal.Command3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(FocusIsInSight());
    EXPECT_EQ(Focused(), "Command3") << "answered No";
    AnswerYes();
    PressByKey(cal.Command3, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(home / "Data/05-03-2026.dat"));
    EXPECT_TRUE(FocusIsInSight());
    EXPECT_EQ(Focused(), "DayGrid");
}

TEST_F(FocusRule, TheStopwatchButtonAndTheAutostartBoxKeepTheFocusAndTheChimesTheirSettings) {
    StartWith("[Position]\nOptions=1\n");
    Opti& o = Forms::Options();
    const alarms::ChimeBoxes before = o.ChimeSwitches();
    // Started at START, three presses cycle STOP, RESET and START, and the focus stays on the
    // button each time.
    for (const char* caption : {"STOP", "RESET", "START"}) {
        PressByKey(o.cmdTimer);
        EXPECT_EQ(o.cmdTimer.Caption(), caption);
        EXPECT_TRUE(FocusIsInSight()) << caption;
        EXPECT_EQ(Focused(), "cmdTimer") << caption;
    }
    PressByKey(o.Check1);
    EXPECT_TRUE(o.AutostartTicked());
    EXPECT_TRUE(FocusIsInSight());
    EXPECT_EQ(Focused(), "Check1");
    PressByKey(o.Check1);
    EXPECT_FALSE(o.AutostartTicked());
    // Had the focus moved onto a chime box, the space presses would have flipped it; the settings
    // must be unchanged.
    const alarms::ChimeBoxes after = o.ChimeSwitches();
    EXPECT_EQ(std::tie(after.Seconds, after.Minutes, after.Hours),
              std::tie(before.Seconds, before.Minutes, before.Hours));
}

TEST_F(FocusRule, StoringAPersonByKeyLeavesTheFocusInTheNameBoxWithItsListClosed) {
    StartWith("");
    Forms::Clock().Command2_Click();
    frmErgebnis& age = Forms::AgeCalc();
    age.Combo1.SetText("Anna");
    // Storing a name adds one list entry and leaves the focus in the name box.
    PressByKey(age.Command1);
    EXPECT_EQ(age.Combo1.ListCount(), 1);
    EXPECT_TRUE(FocusIsInSight());
    EXPECT_EQ(Focused(), "Combo1");
    // What is typed next goes into the name, not into the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Ben");
    EXPECT_EQ(age.Combo1.Text(), "Ben");
    // -1: no list item is chosen, so the typed text replaced the stored one instead of picking it.
    EXPECT_EQ(age.Combo1.ListIndex(), -1);
}

TEST_F(FocusRule, TheChartRefusedForNoPersonLeavesTheFocusOnItsButton) {
    StartWith("");
    Forms::Clock().Command2_Click();
    frmErgebnis& age = Forms::AgeCalc();
    PressByKey(age.Command2);
    // The prompt is compared exactly, trailing spaces included.
    ASSERT_EQ(messages, std::vector<std::string>{"Bitte zuerst eine Person eingeben.   "});
    EXPECT_TRUE(FocusIsInSight());
    EXPECT_EQ(Focused(), "Command2");
}

TEST_F(FocusRule, TheOptionsWindowOpenedByKeyTakesTheFocus) {
    StartWith("");
    frmClock& face = Forms::Clock();
    PressByKey(face.Command1);
    ASSERT_TRUE(Forms::Options().Visible());
    EXPECT_TRUE(FocusIsInSight());
    // The alarm time box is the options window's first stop for the focus.
    EXPECT_EQ(Focused(), "txtAlarmTime");
    // Closed again from the clock, the focus is back on the clock.
    PressByKey(face.Command1);
    EXPECT_FALSE(Forms::Options().Visible());
    EXPECT_TRUE(FocusIsInSight());
}

TEST_F(FocusRule, EnterPressesTheFocusedButtonAsSpaceDoes) {
    StartWith("[Position]\nKalender=1\nOptions=1\n");
    PressByKey(Forms::Options().cmdTimer, Qt::Key_Return);
    EXPECT_EQ(Forms::Options().cmdTimer.Caption(), "STOP");
    Kalender& cal = Forms::Calendar();
    // "Aktuelles Datum" brings the month back to 3, the start date's March, from 7.
    cal.MonthScroll.SetValue(7);
    PressByKey(cal.Command1, Qt::Key_Enter);
    EXPECT_EQ(cal.MonthScroll.Value(), 3) << "Aktuelles Datum";
    EXPECT_EQ(Focused(), "DayGrid");
}

TEST_F(FocusRule, EscapePutsEachCompanionAwayAsItsButtonOnTheClockDoes) {
    StartWith("[Position]\nKalender=1\nOptions=1\nAgeCalc=1\n");
    frmClock& face = Forms::Clock();
    struct Case {
        kit::Form* window;
        kit::Control* focused;
        int16_t* flag;
        kit::MenuItem* item;
    } cases[] = {
        {&Forms::Options(), &Forms::Options().txtAlarmTime, &face.OptionsShown, &face.mnuOpt},
        {&Forms::Calendar(), &Forms::Calendar().DayGrid, &face.CalendarShown, &face.mnuKal},
        {&Forms::AgeCalc(), &Forms::AgeCalc().Text3, &face.AgeCalcShown, &face.mnuAge},
    };
    // Escape in each companion must hide it, clear the clock's flag for it and untick its menu
    // item.
    for (const Case& c : cases) {
        ASSERT_TRUE(c.window->Visible()) << c.window->Name();
        PressByKey(*c.focused, Qt::Key_Escape);
        EXPECT_FALSE(c.window->Visible()) << c.window->Name();
        EXPECT_EQ(*c.flag, 0) << c.window->Name();
        EXPECT_FALSE(c.item->Checked()) << c.window->Name();
    }
}

TEST_F(FocusRule, TheMenuKeyAndShiftF10OpenTheClocksMenuAlsoWithoutItsControls) {
    // Each pass starts a fresh program and resets it at its end, since TearDown resets only once.
    // Each of the two keys must open the menu once.
    for (const char* controls : {"1", "0"}) {
        StartWith(std::string("[Position]\nControls=") + controls + "\n");
        frmClock& face = Forms::Clock();
        face.Host()->activateWindow();
        SettleFocus();
        // One control takes the focus: the alarm box, or without it the clock itself.
        ASSERT_TRUE(FocusIsInSight()) << "Controls=" << controls;
        popups.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(popups, (std::vector<std::string>{"mnuPop", "mnuPop"})) << "Controls=" << controls;
        AppModul::ResetForTests();
    }
}

}  // namespace
