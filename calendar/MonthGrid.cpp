// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/MonthGrid.h"

#include "base/TextNumber.h"
#include "calendar/KalenderModul.h"

#include <algorithm>

namespace KalenderModul {
namespace {

// Twips inside the grid's picture box; the weekday headers share the cells' column lefts.
constexpr int kGridLeft = 120, kGridTop = 360, kColumnStep = 360, kRowStep = 240;

// Cuts by position without throwing: a start at or past the end gives an empty piece, and a short
// text gives a shorter one.
std::string_view Piece(std::string_view s, size_t from, size_t length) {
    if (from >= s.size()) return {};
    return s.substr(from, length);
}

std::optional<int16_t> NumberIn(std::string_view s) { return text::TextToInt16(s); }

}  // namespace

MonthLayout LayMonth(int year, int16_t month, int16_t weekStart) {
    MonthLayout layout;
    layout.Length = DaysInMonth(year, month);
    const int first = WeekdayOf(year, month, 1);  // 1 Sunday .. 7 Saturday
    // Columns of Label2(7..13): Monday, Sunday, Tuesday .. Saturday.
    static constexpr std::array<int, 7> kMondayFirst = {0, 6, 1, 2, 3, 4, 5};
    static constexpr std::array<int, 7> kSundayFirst = {1, 0, 2, 3, 4, 5, 6};
    const bool mondayFirst = weekStart == 1;
    const auto& columns = mondayFirst ? kMondayFirst : kSundayFirst;
    for (int i = 0; i < 7; ++i) layout.HeaderLefts[i] = kGridLeft + kColumnStep * columns[i];
    // The 1st's column. Monday first, a Monday (2) gives 7, which wraps to 0, and a Sunday (1)
    // gives 6. Sunday first, a Sunday gives 0 and a Saturday 6.
    int index = mondayFirst ? first + 5 : first - 1;
    if (index > 6) index -= 7;
    layout.FirstCell = index;
    return layout;
}

int DayInCell(const MonthLayout& layout, int cell) {
    // With FirstCell 3, cell 3 holds the 1st and cell 2 gives 0; cells past the month's Length
    // also give 0.
    const int day = cell - layout.FirstCell + 1;
    return day >= 1 && day <= layout.Length ? day : 0;
}

std::optional<MarkPlace> PlaceMark(const MonthLayout& layout, int16_t markedDay, int16_t targetDay,
                                   bool markTargetDay) {
    if (layout.Length < 1) return std::nullopt;
    const int16_t wanted = markTargetDay ? targetDay : markedDay;
    // Asking for 31 in a 30-day month marks cell FirstCell + 29, while MarkedDay stays 31; zero or
    // a negative day marks the 1st.
    const int day = std::clamp<int>(wanted, 1, layout.Length);
    return MarkPlace{layout.FirstCell + day - 1, markTargetDay ? targetDay : markedDay};
}

// Cell 9 lies in column 2, row 1: left 120 + 720 = 840, top 360 + 240 = 600.
CellPlace CellPlaceOf(int cell) { return {kGridLeft + kColumnStep * (cell % 7), kGridTop + kRowStep * (cell / 7)}; }

std::string DayFileName(int day, int month, int year) {
    return TwoDigits(day) + "-" + TwoDigits(month) + "-" + std::to_string(year) + ".dat";
}

std::string DayFileNameOf(std::string_view dateText) {
    const DateTextParts parts = ReadDateText(dateText);
    // A part that ReadDateText cannot read becomes 0 in the name.
    return DayFileName(parts.Day.value_or(0), parts.Month.value_or(0), parts.Year.value_or(0));
}

DateTextParts ReadDateText(std::string_view text) {
    DateTextParts parts;
    parts.Day = NumberIn(Piece(text, 0, 2));
    parts.Month = NumberIn(Piece(text, 3, 2));
    const std::string_view year = Piece(text, 6, 4);
    parts.Year = NumberIn(year);
    const size_t first = year.find_first_not_of(' ');
    // Trims blanks from both ends; a year piece that is empty or all blanks leaves YearCaption
    // empty.
    if (first != std::string_view::npos) parts.YearCaption = year.substr(first, year.find_last_not_of(' ') - first + 1);
    return parts;
}

std::string DayAndMonth(std::string_view day, std::string_view monthName) {
    std::string s(day);
    s += ". ";
    s += monthName;
    return s;
}

}  // namespace KalenderModul
