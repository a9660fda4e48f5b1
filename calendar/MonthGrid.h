// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's month grid as plain data: which of the 42 cells holds which day, where the seven
// weekday headers stand, which cell carries the mark, and the names of the day-entry files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KalenderModul {

// Six rows of seven day cells.
constexpr int kCellCount = 42;

// The headers are Label2(7) .. Label2(13): 7 Monday, 8 Sunday, 9 Tuesday .. 13 Saturday.
constexpr int kFirstHeader = 7;
constexpr int kLastHeader = 13;

struct MonthLayout {
    int16_t Length = 0;  // days in the month
    int FirstCell = 0;   // the cell of the 1st, in the first row
    // The left edge, in twips, of Label2(7 + i).
    std::array<int, 7> HeaderLefts{};
};

// Lays out a month: weeks start on Monday when weekStart is 1, on Sunday for any other value.
MonthLayout LayMonth(int year, int16_t month, int16_t weekStart);

// The day a cell holds, 0 for a cell without a day.
int DayInCell(const MonthLayout& layout, int cell);

// Where a grid fill puts the mark, and the day the grid remembers as marked afterwards.
struct MarkPlace {
    int Cell = 0;
    int16_t MarkedDay = 0;
};

// The day asked for by the last ShowDate wins while markTargetDay is set; otherwise the day that
// was marked before. A day beyond the month's end marks its last day, and the remembered day keeps
// its number, so that a later longer month marks it again. Nothing for a month without days.
std::optional<MarkPlace> PlaceMark(const MonthLayout& layout, int16_t markedDay, int16_t targetDay, bool markTargetDay);

// A cell's place in twips inside the grid's picture box.
struct CellPlace {
    int Left = 0;
    int Top = 0;
};
CellPlace CellPlaceOf(int cell);

// "05-03-2026.dat": day and month with two digits, the year as it is.
std::string DayFileName(int day, int month, int year);

// The day-file name of a date text DD.MM.YYYY: "11.12.2026" gives "11-12-2026.dat".
std::string DayFileNameOf(std::string_view dateText);

// A date text read by position: day from characters 1-2, month from 4-5, year from 7-10, whatever
// stands between them. Each number is nothing when it does not fit 16 bits.
struct DateTextParts {
    std::optional<int16_t> Day, Month, Year;
    std::string YearCaption;  // characters 7-10 without the blanks around them
};
DateTextParts ReadDateText(std::string_view text);

// "11. Dezember": the day as given, ". ", the month's name.
std::string DayAndMonth(std::string_view day, std::string_view monthName);

}  // namespace KalenderModul
