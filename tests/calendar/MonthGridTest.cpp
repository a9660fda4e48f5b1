// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/KalenderModul.h"
#include "calendar/MonthGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace KalenderModul;

// The headers' letters from left to right.
std::string HeaderRow(const MonthLayout& layout) {
    // By the mapping used further down, index 0 is Monday's header, 1 is Sunday's, and 2 to 6 are
    // Tuesday to Saturday.
    static const char kLetters[] = "MSDMDFS";  // Label2(7) .. Label2(13)
    std::array<int, 7> order = {0, 1, 2, 3, 4, 5, 6};
    // Header indices are sorted by their left edge, so the letters come out in screen order.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return layout.HeaderLefts[a] < layout.HeaderLefts[b]; });
    std::string row;
    for (int i : order) row += kLetters[i];
    return row;
}

// Collects, in index order, the cells that hold a day; DayInCell gives 0 for an empty cell.
std::vector<int> CellsWithDays(const MonthLayout& layout) {
    std::vector<int> cells;
    for (int c = 0; c < kCellCount; ++c)
        if (DayInCell(layout, c) != 0) cells.push_back(c);
    return cells;
}

// 1 March 2026 is a Sunday, the seventh column when Monday comes first, so the month fills cells 6
// to 36 and reaches a sixth row.
TEST(MonthGrid, March2026MondayFirstUsesSixRows) {
    const MonthLayout march = LayMonth(2026, 3, 1);
    EXPECT_EQ(HeaderRow(march), "MDMDFSS");
    EXPECT_EQ(march.FirstCell, 6);
    EXPECT_EQ(DayInCell(march, 6), 1);
    EXPECT_EQ(DayInCell(march, 36), 31);
    EXPECT_EQ(DayInCell(march, 5), 0);
    EXPECT_EQ(DayInCell(march, 37), 0);
}

// 1 February 2026 is a Sunday and the month has 28 days, so with Sunday first it fills exactly
// cells 0 to 27.
TEST(MonthGrid, February2026SundayFirstFillsFourRowsExactly) {
    const MonthLayout february = LayMonth(2026, 2, 0);
    EXPECT_EQ(HeaderRow(february), "SMDMDFS");
    std::vector<int> expected(28);
    for (int i = 0; i < 28; ++i) expected[i] = i;
    EXPECT_EQ(CellsWithDays(february), expected);
    // Any value but 1 means Sunday first.
    EXPECT_EQ(LayMonth(2026, 2, 2).FirstCell, 0);
    EXPECT_EQ(HeaderRow(LayMonth(2026, 2, -1)), "SMDMDFS");
}

// A leap February occupies 29 cells, and its last day sits at FirstCell + 28.
TEST(MonthGrid, LeapFebruariesEndOnThe29th) {
    const std::pair<int, int> cases[] = {{2000, 29}, {2024, 29}, {2026, 28}, {2100, 28}};
    for (auto [year, last] : cases) {
        const MonthLayout february = LayMonth(year, 2, 1);
        EXPECT_EQ(CellsWithDays(february).size(), static_cast<size_t>(last)) << year;
        EXPECT_EQ(DayInCell(february, february.FirstCell + last - 1), last) << year;
    }
}

// Every day stands under the header of its own weekday, in both week starts, and no month needs
// more than the cells 0 to 36.
TEST(MonthGrid, EachDayStandsUnderItsWeekday) {
    // Label2(7 + i) for the weekday numbers 1 (Sunday) .. 7 (Saturday).
    static constexpr int kHeaderOfWeekday[] = {0, 1, 0, 2, 3, 4, 5, 6};
    // Across every month from 1960 to 2099 and both week starts, the last day stays within cell
    // 36. The worst case is 31 days starting in cell 6, which end in cell 6 + 30.
    for (int16_t weekStart : {0, 1}) {
        for (int year = 1960; year <= 2099; ++year) {
            for (int16_t month = 1; month <= 12; ++month) {
                const MonthLayout layout = LayMonth(year, month, weekStart);
                ASSERT_GE(layout.FirstCell, 0);
                ASSERT_LE(layout.FirstCell + layout.Length - 1, 36);
                for (int cell = 0; cell < kCellCount; ++cell) {
                    const int day = DayInCell(layout, cell);
                    if (day == 0) continue;
                    // kHeaderOfWeekday maps WeekdayOf's 1 (Sunday) to 7 (Saturday) onto a header
                    // index; element 0 is unused.
                    const int header = kHeaderOfWeekday[WeekdayOf(year, month, day)];
                    ASSERT_EQ(layout.HeaderLefts[header], CellPlaceOf(cell).Left)
                        << day << '.' << month << '.' << year << " week start " << weekStart;
                }
            }
        }
    }
}

// Cells lie in rows of seven, with Left = 120 + 360 × column and Top = 360 + 240 × row. Cell 41,
// in column 6 of row 5, therefore sits at 2280, 1560.
TEST(MonthGrid, CellsStandInSixRowsOfSeven) {
    EXPECT_EQ(CellPlaceOf(0).Left, 120);
    EXPECT_EQ(CellPlaceOf(0).Top, 360);
    EXPECT_EQ(CellPlaceOf(8).Left, 480);
    EXPECT_EQ(CellPlaceOf(8).Top, 600);
    EXPECT_EQ(CellPlaceOf(41).Left, 2280);
    EXPECT_EQ(CellPlaceOf(41).Top, 1560);
}

// PlaceMark marks the remembered day, or the target when useTarget is set, clamped to the month's
// last day, while MarkedDay keeps the day that was asked for. With nothing marked yet (0), the 1st
// is marked and 0 is kept.
TEST(Mark, TheDayBeyondAShortMonthMarksItsEndAndComesBack) {
    struct Case {
        int year;
        int16_t month, marked, target;
        bool useTarget;
        int16_t dayMarked, remembered;
    };
    const Case cases[] = {
        {2026, 5, 31, 0, false, 31, 31},  // the 31st marked in May
        {2026, 4, 31, 0, false, 30, 31},  // April marks its last day, the 31st is remembered
        {2026, 5, 31, 0, false, 31, 31},  // and May marks it again
        {2026, 4, 1, 31, true, 30, 31},   // the date asked for wins while it is set
        {2026, 2, 5, 31, false, 5, 5},    // a clicked 5th stays over a short month
        {2024, 2, 31, 0, false, 29, 31}, {2026, 3, 0, 0, false, 1, 0},  // nothing marked yet: the 1st
    };
    for (const Case& c : cases) {
        const MonthLayout layout = LayMonth(c.year, c.month, 1);
        const auto mark = PlaceMark(layout, c.marked, c.target, c.useTarget);
        ASSERT_TRUE(mark) << c.month;
        EXPECT_EQ(DayInCell(layout, mark->Cell), c.dayMarked) << c.month << '/' << c.marked << '/' << c.target;
        EXPECT_EQ(mark->MarkedDay, c.remembered) << c.month << '/' << c.marked << '/' << c.target;
    }
}

// A month outside 1 to 12 has no days, so there is no cell to mark.
TEST(Mark, AMonthWithoutDaysMarksNothing) {
    EXPECT_FALSE(PlaceMark(LayMonth(2026, 0, 1), 5, 5, true));
    EXPECT_FALSE(PlaceMark(LayMonth(2026, 13, 1), 5, 5, true));
}

// File names are day-month-year with a two-digit day and month and the year as it is;
// DayFileNameOf takes a day.month.year text.
TEST(DayFileName, DayAndMonthPaddedYearAsIs) {
    EXPECT_EQ(DayFileName(5, 3, 2026), "05-03-2026.dat");
    EXPECT_EQ(DayFileName(11, 12, 2026), "11-12-2026.dat");
    EXPECT_EQ(DayFileName(31, 4, 999), "31-04-999.dat");
    EXPECT_EQ(DayFileNameOf("11.12.2026"), "11-12-2026.dat");
    EXPECT_EQ(DayFileNameOf("01.01.2027"), "01-01-2027.dat");
}

// Parts are read by position, so any separator works. In "31.12. 999" the year part is trimmed to
// 999, and a text too short for a month leaves month 0 and an empty year caption.
TEST(DateText, ReadByPositionWhateverTheSeparators) {
    const DateTextParts colon = ReadDateText("05:03:2026");
    EXPECT_EQ(colon.Day, 5);
    EXPECT_EQ(colon.Month, 3);
    EXPECT_EQ(colon.Year, 2026);
    EXPECT_EQ(colon.YearCaption, "2026");
    const DateTextParts dotted = ReadDateText("31.12. 999");
    EXPECT_EQ(dotted.Day, 31);
    EXPECT_EQ(dotted.Month, 12);
    EXPECT_EQ(dotted.Year, 999);
    EXPECT_EQ(dotted.YearCaption, "999");
    const DateTextParts shortText = ReadDateText("7");
    EXPECT_EQ(shortText.Day, 7);
    EXPECT_EQ(shortText.Month, 0);
    EXPECT_EQ(shortText.YearCaption, "");
}

}  // namespace
