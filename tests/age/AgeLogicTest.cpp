// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "age/AgeLogic.h"

#include <gtest/gtest.h>

namespace {

using age::BirthFields;
using age::BirthMoment;

// Fields are typed as day, month, year, hour, minute, while BirthMoment reads year, month, day,
// hour, minute. Out-of-range months, days and minutes roll over into the next unit instead of
// failing. A year of one or two digits lands in 1930 to 2029, so "29" gives 2029, "30" gives 1930
// and an empty year, read as 0, gives 2000. Rounding: "7.5" becomes day 8, "2.5" month 2 and "6.5"
// hour 6.
TEST(ReadBirth, TwoDigitYearsRolloverAndRounding) {
    const struct {
        BirthFields in;
        BirthMoment out;
    } cases[] = {
        {{"07", "10", "1967", "00", "00"}, {1967, 10, 7, 0, 0}},
        {{"1", "13", "1990", "0", "0"}, {1991, 1, 1, 0, 0}},    // month 13: January of the next year
        {{"15", "0", "1990", "0", "0"}, {1989, 12, 15, 0, 0}},  // month 0: December of the year before
        {{"32", "1", "2000", "0", "0"}, {2000, 2, 1, 0, 0}},    // days run on into February
        {{"0", "3", "2001", "0", "0"}, {2001, 2, 28, 0, 0}},    // day 0: the last day of the month before
        {{"-30", "3", "2000", "0", "0"}, {2000, 1, 30, 0, 0}},  // day -29 is 31 January
        {{"", "3", "2000", "", ""}, {2000, 2, 29, 0, 0}},       // empty fields read as 0
        {{"1", "1", "", "0", "0"}, {2000, 1, 1, 0, 0}},
        {{"1", "1", "67", "0", "0"}, {1967, 1, 1, 0, 0}},
        {{"1", "1", "29", "0", "0"}, {2029, 1, 1, 0, 0}},
        {{"1", "1", "30", "0", "0"}, {1930, 1, 1, 0, 0}},
        {{"1", "1", "100", "0", "0"}, {100, 1, 1, 0, 0}},      // three digits stand as typed
        {{"1", "1", "1999", "7", "75"}, {1999, 1, 1, 8, 15}},  // minutes carry into the hour
        {{"1", "1", "1999", "7", "-5"}, {1999, 1, 1, 6, 55}},  // and borrow from it
        {{"1", "1", "1999", "23", "59"}, {1999, 1, 1, 23, 59}},
        {{"7.5", "2.5", " 1 967", "6.5", "0"}, {1967, 2, 8, 6, 0}},  // halves to even, blanks passed over
        {{"3rd", "5.", "1970ad", "12h", "x"}, {1970, 5, 3, 12, 0}},  // the leading number only
    };
    for (const auto& c : cases) {
        const auto got = age::ReadBirth(c.in);
        // ASSERT ends the test before *got is read when ReadBirth yields nothing. The fields are
        // printed so that a failing case can be told apart.
        ASSERT_TRUE(got) << c.in.day << '.' << c.in.month << '.' << c.in.year << ' ' << c.in.hour << ':' << c.in.minute;
        EXPECT_EQ(*got, c.out) << c.in.day << '.' << c.in.month << '.' << c.in.year << ' ' << c.in.hour << ':'
                               << c.in.minute;
    }
}

// Each set must give no moment at all. Minute "-1" at hour 0 would borrow into hour -1, so a
// borrow never reaches back into the day before. "0.1.100" rolls back to 31 December 99, which is
// below the lowest year.
TEST(ReadBirth, NoValidMoment) {
    const BirthFields cases[] = {
        {"40000", "1", "1990", "0", "0"},                                  // beyond 16 bits
        {"1", "1", "1990", "0", "-32769"}, {"1", "1", "10000", "0", "0"},  // years outside 100 to 9999
        {"1", "1", "-5", "0", "0"},        {"1", "13", "9999", "0", "0"},  // rollover past 9999
        {"0", "1", "100", "0", "0"},                                       // and before 100
        {"1", "1", "1990", "24", "0"},                                     // the time outside the day
        {"1", "1", "1990", "23", "60"},    {"1", "1", "1990", "0", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(age::ReadBirth(c)) << c.day << '.' << c.month << '.' << c.year << ' ' << c.hour << ':' << c.minute;
}

// The sign is taken from the month and day as typed, not from the rolled-over date. Day 32 of
// January stays a January day and gives Wassermann. Day 0 of December stays in December and gives
// Schütze. Day 20.5 still lies before the 21st, where Wassermann begins.
TEST(ZodiacSign, BoundariesOnTheTypedMonthAndDay) {
    const struct {
        double month, day;
        const char* sign;
    } cases[] = {
        {1, 20, "Steinbock"},   {1, 21, "Wassermann"}, {2, 19, "Wassermann"},
        {2, 20, "Fische"},      {3, 20, "Fische"},     {3, 21, "Widder"},
        {4, 21, "Stier"},       {5, 21, "Zwillinge"},  {6, 22, "Krebs"},
        {7, 22, "Krebs"},       {7, 23, "Löwe"},       {8, 23, "Löwe"},
        {8, 24, "Jungfrau"},    {9, 24, "Waage"},      {10, 7, "Waage"},
        {10, 24, "Skorpion"},   {11, 23, "Schütze"},   {12, 21, "Schütze"},
        {12, 22, "Steinbock"},  {1, 32, "Wassermann"},  // the typed day, before it runs on into February
        {1, 20.5, "Steinbock"}, {12, 0, "Schütze"},
    };
    for (const auto& c : cases) {
        const auto sign = age::ZodiacSign(c.month, c.day);
        ASSERT_TRUE(sign) << c.month << '/' << c.day;
        EXPECT_EQ(*sign, c.sign) << c.month << '/' << c.day;
    }
    // A month of 0 or 13, a fractional month or a negative one has no sign. ZodiacSign returns
    // nothing rather than rolling the month over.
    for (double month : {0.0, 13.0, 1.5, -1.0}) EXPECT_FALSE(age::ZodiacSign(month, 10)) << month;
}

// Builds a clock reading at a whole second; the millisecond is always 0.
platform::LocalTime At(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, 0};
}

// Now is 15 June 2026, 10:00. Years and months are not calendar differences: exactly one calendar
// year back (365 days) gives 0 years and 11 months, while 366 days give 1 year and 12 months. The
// smaller units count the span through, e.g. 365 days are 8760 hours, 525600 minutes and 31536000
// seconds. A future birth gives the span's size with future set, and a birth at the very moment is
// not in the future.
TEST(ComputeAge, SpanInWholeUnits) {
    const platform::LocalTime now = At(2026, 6, 15, 10, 0, 0);
    const struct {
        const char* what;
        BirthFields birth;
        int64_t years, months, weeks, days, hours, minutes, seconds;
        bool future;
    } cases[] = {
        {"365 days", {"15", "6", "2025", "10", "0"}, 0, 11, 52, 365, 8760, 525600, 31536000, false},
        {"366 days", {"14", "6", "2025", "10", "0"}, 1, 12, 52, 366, 8784, 527040, 31622400, false},
        {"731 days", {"14", "6", "2024", "10", "0"}, 2, 24, 104, 731, 17544, 1052640, 63158400, false},
        {"1 h 30 min ahead", {"15", "6", "2026", "11", "30"}, 0, 0, 0, 0, 1, 90, 5400, true},
        {"6 days 12 hours ahead", {"21", "6", "2026", "22", "0"}, 0, 0, 0, 6, 156, 9360, 561600, true},
        {"born now", {"15", "6", "2026", "10", "0"}, 0, 0, 0, 0, 0, 0, 0, false},
        {"year 29 lies ahead", {"15", "6", "29", "10", "0"}, 3, 36, 156, 1096, 26304, 1578240, 94694400, true},
    };
    for (const auto& c : cases) {
        const auto f = age::ComputeAge(c.birth, now);
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->years, c.years) << c.what;
        EXPECT_EQ(f->months, c.months) << c.what;
        EXPECT_EQ(f->weeks, c.weeks) << c.what;
        EXPECT_EQ(f->days, c.days) << c.what;
        EXPECT_EQ(f->hours, c.hours) << c.what;
        EXPECT_EQ(f->minutes, c.minutes) << c.what;
        EXPECT_EQ(f->seconds, c.seconds) << c.what;
        EXPECT_EQ(f->future, c.future) << c.what;
    }
}

// From 23:00 to 10:00 is 11 hours, so the hours run 11 past the whole days. The seconds of the
// clock reading show only in the seconds. The minutes stay a whole multiple of the hours because
// both moments sit on the full hour.
TEST(ComputeAge, SecondsAgreeWithMinutesAcrossTheDayBoundary) {
    // Born at 23:00, now 10:00 and some seconds: the fraction of the day begun counts in full.
    for (int second : {0, 1, 37, 59}) {
        const auto f = age::ComputeAge({"1", "1", "2000", "23", "0"}, At(2026, 6, 15, 10, 0, second));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->seconds, 60 * f->minutes + second);
        EXPECT_EQ(f->minutes, 60 * f->hours);
        EXPECT_EQ(f->hours, 24 * f->days + 11);
    }
}

// The weekday comes from the date after rollover, while the sign comes from the typed month and
// day. So month 13 of 1990 gives the weekday of 1 January 1991 and no sign at all.
TEST(ComputeAge, WeekdayOfTheDateAfterRolloverAndSignOfTheTypedOne) {
    const auto initial = age::ComputeAge({"07", "10", "1967", "00", "00"}, At(2026, 6, 15, 10, 0, 0));
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->weekday, "Samstag");
    EXPECT_EQ(initial->zodiac, "Waage");

    const auto month13 = age::ComputeAge({"1", "13", "1990", "0", "0"}, At(2026, 6, 15, 10, 0, 0));
    ASSERT_TRUE(month13);
    EXPECT_EQ(month13->weekday, "Dienstag");  // 1 January 1991
    EXPECT_FALSE(month13->zodiac);

    // An hour of 24 gives no moment, so ComputeAge returns no figures at all.
    EXPECT_FALSE(age::ComputeAge({"1", "1", "1990", "24", "0"}, At(2026, 6, 15, 10, 0, 0)));
}

// NumberText gives back the number a field is read as, in plain decimal. Leading zeros and
// trailing zeros of the fraction go, blanks inside are passed over, and an empty or non-numeric
// field reads as "0".
TEST(NumberText, PlainDecimalWithoutLeadingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"07", "7"}, {"1967", "1967"}, {"7.5", "7.5"}, {"-3", "-3"},
        {"", "0"},   {"x", "0"},       {" 1 2", "12"}, {"0.50", "0.5"},
    };
    for (const auto& [field, text] : cases) EXPECT_EQ(age::NumberText(field), text) << field;
}

}  // namespace
