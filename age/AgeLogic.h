// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How old a person is, from the five birth fields as typed and the present moment: the span in
// years, months, weeks, days, hours, minutes and seconds, the weekday of birth and the zodiac sign.
// No state: the window keeps the sign last found and the figures of the last valid tick.
#include "platform/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace age {

// The texts of the five birth fields, as typed.
struct BirthFields {
    std::string_view day, month, year, hour, minute;
};

// A birth moment on the calendar, after the two-digit year rule and every rollover.
struct BirthMoment {
    int year = 0, month = 1, day = 1;  // a real date, year 100..9999
    int hour = 0, minute = 0;          // 0..23, 0..59
    friend bool operator==(const BirthMoment&, const BirthMoment&) = default;
};

// The birth moment the fields describe. Each field is read by its leading number and rounded to a
// whole 16-bit number (halves to even). A year of 0 to 29 means 2000 to 2029, 30 to 99 means 1930
// to 1999. Months beyond 12 or below 1 carry into the year, days beyond the month's length run on
// into the next months and days of 0 or below count back; minutes carry into the hour the same
// way. Nothing when a number does not fit 16 bits, when the date leaves the years 100 to 9999, or
// when the time falls outside the day.
std::optional<BirthMoment> ReadBirth(const BirthFields& fields);

// The sign for the month and day numbers as typed (not rounded, before any rollover); nothing
// when the month is not one of 1 to 12.
std::optional<std::string_view> ZodiacSign(double month, double day);

struct AgeFigures {
    // The span between the birth moment and now, in whole units; the same rules whether the birth
    // lies behind or ahead. Seconds are always 60 x minutes + the seconds of the minute begun;
    // weeks, months (30.4375 days) and years (365.25 days) are cut from the day count.
    int64_t years = 0, months = 0, weeks = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    std::string weekday;                     // of the birth date: "Sonntag" .. "Samstag"
    std::optional<std::string_view> zodiac;  // nothing when the typed month names no row
    bool future = false;                     // the birth moment lies after now
    friend bool operator==(const AgeFigures&, const AgeFigures&) = default;
};

// Everything one tick shows, for the present moment to the whole second; nothing when the fields
// give no valid birth moment (see ReadBirth).
std::optional<AgeFigures> ComputeAge(const BirthFields& fields, const platform::LocalTime& now);

// A field's number as plain decimal text, the way a list of numbers holds it: "07" gives "7",
// "7.5" stays "7.5", a text without a number gives "0".
std::string NumberText(std::string_view field);

}  // namespace age
