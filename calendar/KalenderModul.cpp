// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/KalenderModul.h"

#include "base/TextNumber.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "settings/IniText.h"
#include "settings/Schema.h"

#include <array>
#include <cstdio>

namespace KalenderModul {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

constexpr std::array<const char*, 7> kWeekdayNames = {
    "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
};

// Index 0 holds 0 so that an unset month reads as an empty month; February is fixed up per year.
constexpr std::array<int16_t, 13> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Floor division for signed values: C++ division truncates toward zero, so one is taken off when a
// remainder is left and the signs differ, e.g. FloorDiv(-1, 12) gives 0 - 1 = -1, not 0. DayNumber
// and DateOfDayNumber rely on this for months and days before year 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads `length` characters from the zero-based offset `from` (substr shortens a piece cut off by
// the end). An offset past the end, no leading number, or a value outside 16 bits all give 0.
int PieceOf(std::string_view s, size_t from, size_t length) {
    if (from >= s.size()) return 0;
    return text::ToInt16(text::LeadingNumber(s.substr(from, length))).value_or(0);
}

// Only spaces are removed, not tabs; an all-blank caption becomes the empty view.
std::string_view TrimBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string TwoDigits(int n) {
    char t[16];
    // %02d pads only to a minimum width, so 5 gives "05" and 123 stays "123".
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

std::string GetLocalDateText() { return DateTextOf(platform::clock().Now()); }

std::string DateTextOf(const platform::LocalTime& now) {
    std::string text = TwoDigits(now.day);
    text += '.';
    text += TwoDigits(now.month);
    text += '.';
    text += std::to_string(now.year);
    return text;
}

std::string GetMonthName(int16_t month) {
    if (month < 1 || month > 12) return {};
    return kMonthNames[month - 1];
}

std::string GetWeekdayName(int16_t index) {
    if (index < 0 || index > 6) return {};
    return kWeekdayNames[index];
}

std::optional<int16_t> CaptionToInt(std::string_view caption) {
    return text::ToInt16(text::LeadingNumber(TrimBlanks(caption)));
}

// Counted in 400-year cycles of 146097 days; March first puts the leap day at the end of the counted
// year. Linear in the day, so any day number is accepted.
int64_t DayNumber(int64_t year, int64_t month, int64_t day) {
    // Month is normalised first: month 13 gives months 12, the year goes up by one and m is 1;
    // month 0 gives the December of the year before.
    const int64_t months = month - 1;
    year += FloorDiv(months, 12);
    const int64_t m = months - FloorDiv(months, 12) * 12 + 1;  // 1..12
    // January and February count as the end of the year before, so the leap day falls last in the
    // counted year.
    if (m <= 2) --year;
    const int64_t cycle = FloorDiv(year, 400);
    const int64_t yearOfCycle = year - cycle * 400;                      // 0..399
    // Days from 1 March: for March (m+9)%12 is 0, giving day - 1; for January it is 10, giving
    // (1530+2)/5 = 306, the days from 1 March to 1 January.
    const int64_t dayOfYear = (153 * ((m + 9) % 12) + 2) / 5 + day - 1;  // from 1 March
    // Whole years give 365 days each plus one leap day every 4th year, less every 100th; so
    // DayNumber(0, 3, 1) is 0.
    return cycle * 146097 + yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
}

CivilDate DateOfDayNumber(int64_t dayNumber) {
    const int64_t cycle = FloorDiv(dayNumber, 146097);
    const int64_t dayOfCycle = dayNumber - cycle * 146097;  // 0..146096
    // Takes out the leap days the cycle has had so far, which leaves a count of 365-day years.
    const int64_t yearOfCycle = (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const int64_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);  // from 1 March
    const int64_t m = (5 * dayOfYear + 2) / 153;                                                       // 0 = March
    CivilDate d;
    d.day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
    // m counts from March: 0..9 are March..December, 10 and 11 are January and February.
    d.month = static_cast<int>(m < 10 ? m + 3 : m - 9);
    // January and February belong to the counted year that began the March before, so the calendar
    // year is one more.
    d.year = cycle * 400 + yearOfCycle + (d.month <= 2 ? 1 : 0);
    return d;
}

bool IsLeapYear(int year) {
    // The 400 check comes first, because such years are also multiples of 100.
    if (year % 400 == 0) return true;
    if (year % 100 == 0) return false;
    return year % 4 == 0;
}

int16_t DaysInMonth(int year, int16_t month) {
    // Month 0 reads kMonthLengths[0], which is 0.
    if (month < 0 || month > 12) return 0;
    if (month == 2) return IsLeapYear(year) ? 29 : 28;
    return kMonthLengths[month];
}

int16_t WeekdayOf(int year, int month, int day) {
    // Day number 0 (1 March of year 0) was a Wednesday, weekday 4.
    const int64_t sinceWednesday = DayNumber(year, month, day);
    // Floored remainder, 0..6, also for day numbers before year 0.
    const int64_t offset = sinceWednesday - FloorDiv(sinceWednesday, 7) * 7;
    // Offset 0 is day 0, a Wednesday, and (0 + 3) % 7 + 1 gives 4.
    return static_cast<int16_t>((offset + 3) % 7 + 1);
}

int16_t WeekdayOf(std::string_view dateText) {
    return WeekdayOf(PieceOf(dateText, 6, 4), PieceOf(dateText, 3, 2), PieceOf(dateText, 0, 2));
}

std::string FullDateText(int year, int month, int day) {
    // WeekdayOf counts from 1, and the name table from 0; a month outside 1..12 leaves the month
    // name empty.
    return GetWeekdayName(static_cast<int16_t>(WeekdayOf(year, month, day) - 1)) + ", " + std::to_string(day) + ". " +
           GetMonthName(static_cast<int16_t>(month)) + " " + std::to_string(year);
}

std::string FullDateText(std::string_view dateText) {
    return FullDateText(PieceOf(dateText, 6, 4), PieceOf(dateText, 3, 2), PieceOf(dateText, 0, 2));
}

std::string WeekdayTextOf(std::string_view dateText) {
    std::string name = GetWeekdayName(static_cast<int16_t>(WeekdayOf(dateText) - 1));
    for (char& c : name) {
        // Only ASCII letters are raised, which covers every weekday name.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

std::string ReadDayNote(const std::string& dayFile) {
    const std::optional<std::string> bytes = platform::files::ReadAll(dayFile);
    if (!bytes) return {};
    return ini::Document(*bytes).ReadWhole(settings::kDayNote.section, settings::kDayNote.name).value_or("");
}

std::string NoteAsStored(std::string_view note) {
    std::string s(note);
    for (char& c : s) {
        // Line breaks and NUL become spaces, so "a\r\nb " gives "a  b" once trimmed.
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    const size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

std::string ConflictCopyPath(const std::string& dayFile, const platform::LocalTime& at, int number) {
    std::string stem = dayFile;
    // The ".dat" suffix is put back after the moment, so a name without it gains one.
    if (stem.ends_with(".dat")) stem.resize(stem.size() - 4);
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day, at.hour, at.minute,
                  at.second);
    return stem + ".Konflikt-" + moment + (number > 1 ? "-" + std::to_string(number) : "") + ".dat";
}

}  // namespace KalenderModul
