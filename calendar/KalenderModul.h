// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-free date routines shared by the clock and the calendar: today's date text, the German
// month and weekday names, captions read as numbers, month lengths and weekdays. No state.
#include "platform/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KalenderModul {

// A number of 0 to 99 with two digits ("05"); any other as it is.
std::string TwoDigits(int n);

// Today's local date as DD.MM.YYYY, asked of the clock on every call, so that a caller that runs
// across midnight sees the new day.
std::string GetLocalDateText();
// The date of a moment read before, as DD.MM.YYYY.
std::string DateTextOf(const platform::LocalTime& t);

// "Januar" .. "Dezember" for 1..12; the empty text for any other number.
std::string GetMonthName(int16_t month);

// "Sonntag" .. "Samstag" for 0..6; the empty text for any other index.
std::string GetWeekdayName(int16_t index);

// The caption's leading number, rounded half to even, after the blanks at both ends are removed.
// Nothing when it lies outside the 16-bit range, so that the caller can keep its old value.
std::optional<int16_t> CaptionToInt(std::string_view caption);

// Gregorian leap year: every 4th year, but not every 100th, yet every 400th.
bool IsLeapYear(int year);

// Days of the month; 0 for month 0 and for any month outside 1..12.
int16_t DaysInMonth(int year, int16_t month);

// Days since 1 March of year 0 in the proleptic Gregorian calendar. A day or month beyond its range
// rolls over into the neighbouring months and years (day 0 is the last day of the month before,
// month 13 the January after); the difference of two day numbers counts the calendar days between.
int64_t DayNumber(int64_t year, int64_t month, int64_t day);

struct CivilDate {
    int64_t year = 0;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};
// The date of a day number: the inverse of DayNumber for dates within their ranges.
CivilDate DateOfDayNumber(int64_t dayNumber);

// Weekday number of a date in the proleptic Gregorian calendar: 1 = Sunday .. 7 = Saturday.
// A day or month beyond its range rolls over into the neighbouring months and years (day 0 is the
// last day of the month before, month 13 the January after), so every input gives a weekday.
int16_t WeekdayOf(int year, int month, int day);

// The same for a date text, read day-first: day from characters 1-2, month from 4-5, year from
// 7-10. Missing or unreadable pieces read as 0.
int16_t WeekdayOf(std::string_view dateText);

// A date as a screen reader reads it out: "Donnerstag, 5. März 2026".
std::string FullDateText(int year, int month, int day);
// The same for a date text, read day-first as above.
std::string FullDateText(std::string_view dateText);

// A day file's note, read whole: a note longer than the reader's limit (written elsewhere) must not
// be cut by the next edit. Empty when the file or the note is missing.
std::string ReadDayNote(const std::string& dayFile);

// A note as the day's file gives it back once stored: on one line, without the blanks at its ends.
std::string NoteAsStored(std::string_view note);

// Where a note changed elsewhere is kept when the user's own goes into the day's file: beside it,
// "05-03-2026.Konflikt-20261214-153012.dat" for "05-03-2026.dat" and the moment given (with "-2" and
// so on before ".dat" for `number` above 1). The entry search passes such names by.
std::string ConflictCopyPath(const std::string& dayFile, const platform::LocalTime& at, int number = 1);

// The weekday name in capitals ("FREITAG") of the day of a date text (DD.MM.YYYY): the clock's
// weekday label, whose change from one check to the next marks a new day.
std::string WeekdayTextOf(std::string_view dateText);

}  // namespace KalenderModul
