// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar from the keyboard: the day grid is one Tab stop whose keys move the marked day as
// presses and the scroll bars do, and a screen reader hears it as a table of days.
#include "CalendarFixture.h"

#include "calendar/MonthGrid.h"
#include "ui/FocusMark.h"

#include <QAccessible>

namespace {

using namespace calendar_test;

class CalendarKeys : public CalendarWindow {
protected:
    // The keyboard focus on a control, once its window has become the active one.
    static bool Focus(kit::Control& c) {
        const bool taken = c.SetFocus();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        return taken && c.HasFocus();
    }
    void GridKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Key(Cal().DayGrid, key, mods, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    }
    // The current day as D.M.YYYY, once the marked cell, the caption and the file all agree on it.
    std::string Current() {
        Kalender& c = Cal();
        const std::string day = std::to_string(c.CurrentDay), month = std::to_string(c.MonthScroll.Value()),
                          year = std::to_string(c.YearScroll.Value());
        EXPECT_EQ(Marked(), std::vector<std::string>{day});
        EXPECT_EQ(c.Label1.Caption().substr(c.Label1.Caption().find('.') + 2), c.TextMonth.Caption());
        EXPECT_EQ(c.DayFilePath,
                  DayFile(KalenderModul::DayFileName(c.CurrentDay, c.MonthScroll.Value(), c.YearScroll.Value())));
        return day + "." + month + "." + year;
    }
    static std::string Focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    static void Tab() {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    QAccessibleInterface* Heard(kit::Control& c) { return QAccessible::queryAccessibleInterface(c.Widget()); }
};

struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* current;
    const char* note;
};

TEST_F(CalendarKeys, ArrowsPagesAndHomeMoveTheDayAsPressesAndTheScrollBarsDo) {
    WriteEntry("05-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    WriteEntry("02-04-2026.dat", "[Data]\r\nHinweis=Ostern\r\nAlarm=09:00\r\n");
    StartOn(On(2026, 3, 5));
    ASSERT_TRUE(Focus(Cal().DayGrid));
    const Step steps[] = {
        {Qt::Key_Right, {}, "6.3.2026", ""},
        {Qt::Key_Down, {}, "13.3.2026", ""},
        {Qt::Key_Down, {}, "20.3.2026", ""},
        {Qt::Key_Down, {}, "27.3.2026", ""},
        {Qt::Key_Down, {}, "3.4.2026", ""},  // into the next month, as a press there would
        {Qt::Key_Left, {}, "2.4.2026", "Ostern"},
        {Qt::Key_Up, {}, "26.3.2026", ""},
        {Qt::Key_PageDown, {}, "26.4.2026", ""},
        {Qt::Key_PageDown, Qt::ControlModifier, "26.4.2027", ""},
        {Qt::Key_PageUp, {}, "26.3.2027", ""},
        {Qt::Key_Home, {}, "5.3.2026", "Zahnarzt"},
        {Qt::Key_PageUp, Qt::ControlModifier, "5.3.2025", ""},
    };
    for (const Step& s : steps) {
        GridKey(s.key, s.mods);
        EXPECT_EQ(Current(), s.current) << s.current;
        EXPECT_EQ(Cal().Text1.Text(), s.note) << s.current;
        EXPECT_TRUE(Cal().DayGrid.HasFocus()) << s.current;
    }
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"02-04-2026.dat", "05-03-2026.dat"})) << "moving writes nothing";

    // Enter is a press on the marked day: the note box takes the keys, and the note is that day's.
    GridKey(Qt::Key_Return);
    EXPECT_TRUE(Cal().Text1.HasFocus());
    Cal().Text1.Type("Dienstreise");
    EXPECT_EQ(Value("05-03-2025.dat", "Hinweis"), "Dienstreise");
}

TEST_F(CalendarKeys, AtTheEndsOfMonthsYearsAndTheYearRange) {
    struct Case {
        LocalTime today;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // A page keeps the day as the month scroll bar does: the 31st again after a shorter month.
        {On(2026, 1, 31), {{Qt::Key_PageDown, {}, "28.2.2026", ""}, {Qt::Key_PageDown, {}, "31.3.2026", ""}}},
        {On(2026, 12, 31),
         {{Qt::Key_Right, {}, "1.1.2027", ""},
          {Qt::Key_PageUp, {}, "1.12.2026", ""},
          {Qt::Key_PageDown, {}, "1.1.2027", ""}}},
        {On(1960, 1, 1),
         {{Qt::Key_Left, {}, "1.1.1960", ""}, {Qt::Key_PageUp, {}, "1.1.1960", ""}, {Qt::Key_Up, {}, "1.1.1960", ""}}},
        {On(2099, 12, 31),
         {{Qt::Key_Right, {}, "31.12.2099", ""}, {Qt::Key_PageDown, Qt::ControlModifier, "31.12.2099", ""}}},
    };
    for (const Case& c : cases) {
        StartOn(c.today);
        ASSERT_TRUE(Focus(Cal().DayGrid));
        for (const Step& s : c.steps) {
            GridKey(s.key, s.mods);
            EXPECT_EQ(Current(), s.current);
        }
        AppModul::ResetForTests();
    }
}

TEST_F(CalendarKeys, TabComesToTheGridAfterTheNoteAndToBothScrollBars) {
    StartOn(On(2026, 3, 5));
    ASSERT_TRUE(Focus(Cal().Text1));
    std::vector<std::string> cycle{Focused()};
    for (int i = 0; i < 20; ++i) {
        Tab();
        if (Focused() == cycle.front()) break;
        cycle.push_back(Focused());
    }
    ASSERT_GE(cycle.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(cycle.begin(), cycle.begin() + 4)),
              (std::vector<std::string>{"Text1", "DayGrid", "MonthScroll", "YearScroll"}));
}

TEST_F(CalendarKeys, AScreenReaderHearsATableOfDaysWithTheMarkedDaySelectedInFull) {
    WriteEntry("05-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    StartOn(On(2026, 3, 5));
    QAccessibleInterface* grid = Heard(Cal().DayGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Tage");
    EXPECT_TRUE(grid->state().focusable);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(grid->childCount(), 42);
    // Weeks start on Monday: the 5th, a Thursday, is in the second row's fourth column.
    QAccessibleInterface* fifth = table->cellAt(1, 3);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->role(), QAccessible::Cell);
    EXPECT_EQ(fifth->text(QAccessible::Name), "5");
    EXPECT_TRUE(fifth->state().selected);
    EXPECT_EQ(fifth->text(QAccessible::Description), "Donnerstag, 5. März 2026, mit Eintrag");
    EXPECT_EQ(fifth->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(fifth->tableCellInterface()->columnIndex(), 3);
    ASSERT_EQ(table->selectedCells().size(), 1);
    EXPECT_EQ(table->selectedCells().front(), fifth);

    ASSERT_TRUE(Focus(Cal().DayGrid));
    EXPECT_TRUE(fifth->state().focused);
    GridKey(Qt::Key_Right);
    QAccessibleInterface* sixth = table->cellAt(1, 4);
    EXPECT_FALSE(fifth->state().selected);
    EXPECT_TRUE(sixth->state().selected);
    EXPECT_TRUE(sixth->state().focused);
    EXPECT_EQ(sixth->text(QAccessible::Description), "Freitag, 6. März 2026, kein Eintrag");
    // A note typed for the day makes it a day with an entry.
    GridKey(Qt::Key_Space);
    Cal().Text1.Type("Urlaub");
    EXPECT_EQ(sixth->text(QAccessible::Description), "Freitag, 6. März 2026, mit Eintrag");
    EXPECT_EQ(sixth->text(QAccessible::Name), "6");
}

TEST_F(CalendarKeys, TheFocusMarkFramesTheMarkedDayWhileTheGridHasTheFocus) {
    StartOn(On(2026, 3, 5));
    ASSERT_TRUE(Focus(Cal().DayGrid));
    EXPECT_EQ(kit::FocusMarkTarget(), CellOfDay(5).Widget());
    GridKey(Qt::Key_Down);
    EXPECT_EQ(kit::FocusMarkTarget(), CellOfDay(12).Widget());
    Tab();
    EXPECT_EQ(kit::FocusMarkTarget(), Cal().MonthScroll.Widget());
}

}  // namespace
