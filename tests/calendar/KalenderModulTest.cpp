// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/KalenderModul.h"

#include "tests/FakeClock.h"

#include <gtest/gtest.h>

namespace {

using namespace KalenderModul;

// Only the date and the hour are set, with the hour defaulting to noon.
platform::LocalTime At(int year, int month, int day, int hour = 12) {
    platform::LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return t;
}

// Day and month are padded to two digits and the year is written as it is, so year 999 gives
// 01.01.999.
TEST(DateText, DayAndMonthPaddedYearAsIs) {
    struct Case {
        platform::LocalTime when;
        const char* text;
    };
    const Case cases[] = {
        {At(2026, 3, 5), "05.03.2026"},
        {At(2026, 12, 11), "11.12.2026"},
        {At(1999, 10, 31), "31.10.1999"},
        {At(999, 1, 1), "01.01.999"},
    };
    for (const auto& c : cases) {
        platform::FakeClock fake(c.when);
        // ScopedClock makes the fake clock the one GetLocalDateText reads, for this round of the
        // loop only.
        platform::ScopedClock use(fake);
        EXPECT_EQ(GetLocalDateText(), c.text);
    }
}

// One hour after 23:00 on 31 December the text shows the new year, so the date is not kept between
// calls.
TEST(DateText, AskedAnewOnEveryCall) {
    platform::FakeClock fake(At(2026, 12, 31, 23));
    platform::ScopedClock use(fake);
    EXPECT_EQ(GetLocalDateText(), "31.12.2026");
    fake.Advance(3600 * 1000);
    EXPECT_EQ(GetLocalDateText(), "01.01.2027");
}

// Month names are German; any month outside 1 to 12, including 0, negatives and the int16 maximum,
// gives an empty string.
TEST(Names, MonthsOutsideTheYearAreEmpty) {
    const std::pair<int16_t, const char*> cases[] = {
        {1, "Januar"}, {3, "März"}, {12, "Dezember"}, {0, ""}, {13, ""}, {-1, ""}, {32767, ""},
    };
    for (auto [month, name] : cases) EXPECT_EQ(GetMonthName(month), name) << month;
}

// These names count from 0 for Sunday, while WeekdayOf counts from 1 for Sunday, so a WeekdayOf
// result needs one subtracted before it is looked up here.
TEST(Names, WeekdaysStartOnSunday) {
    const std::pair<int16_t, const char*> cases[] = {
        {0, "Sonntag"}, {1, "Montag"}, {4, "Donnerstag"}, {6, "Samstag"}, {7, ""}, {-1, ""},
    };
    for (auto [index, name] : cases) EXPECT_EQ(GetWeekdayName(index), name) << index;
}

// The caption is trimmed and its leading number read. A fraction is rounded half to even, 2.5 to 2
// and 3.5 to 4, and text with no leading number gives 0.
TEST(CaptionToInt, ReadsTheLeadingNumberOfATrimmedCaption) {
    const std::pair<const char*, int16_t> cases[] = {
        {" 7 ", 7}, {"", 0},    {"   ", 0},  {"2026", 2026}, {"31", 31},       {"-4", -4},
        {"2.5", 2}, {"3.5", 4}, {"12x", 12}, {"Mai", 0},     {"32767", 32767},
    };
    for (auto [caption, value] : cases) EXPECT_EQ(CaptionToInt(caption), value) << '"' << caption << '"';
}

// Values outside -32768 to 32767 give no value at all rather than a wrapped one.
TEST(CaptionToInt, NothingOutsideTheSixteenBitRange) {
    EXPECT_FALSE(CaptionToInt("40000").has_value());
    EXPECT_FALSE(CaptionToInt(" -32769 ").has_value());
}

// Years divisible by 4 are leap years, except centuries not divisible by 400: 2000 and 1600 have
// 29 days in February, 1900 and 2100 have 28.
TEST(DaysInMonth, FebruaryFollowsTheLeapYearRule) {
    const std::pair<int, int16_t> cases[] = {{2000, 29}, {2024, 29}, {2100, 28}, {2026, 28}, {1900, 28}, {1600, 29}};
    for (auto [year, days] : cases) EXPECT_EQ(DaysInMonth(year, 2), days) << year;
}

// Months outside 1 to 12 have 0 days.
TEST(DaysInMonth, OtherMonthsAndMonthsOutsideTheTable) {
    const std::pair<int16_t, int16_t> cases[] = {
        {1, 31}, {4, 30}, {6, 30}, {7, 31}, {8, 31}, {9, 30}, {12, 31}, {0, 0}, {13, 0}, {-1, 0}, {32767, 0},
    };
    for (auto [month, days] : cases) EXPECT_EQ(DaysInMonth(2026, month), days) << month;
}

// Weekdays run from 1 for Sunday to 7 for Saturday, on the Gregorian calendar extended back to
// year 1.
TEST(WeekdayOf, KnownDates) {
    struct Case {
        int year, month, day;
        int16_t weekday;
    };
    const Case cases[] = {
        {2026, 1, 1, 5},    // Thursday
        {2026, 3, 1, 1},    // Sunday
        {2026, 12, 11, 6},  // Friday
        {2000, 2, 29, 3},   // Tuesday
        {1900, 1, 1, 2},    // Monday
        {1582, 10, 15, 6},  // Friday, first day of the Gregorian calendar
        {1, 1, 1, 2},       // Monday, proleptic
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.day << '.' << c.month << '.' << c.year;
    }
}

TEST(WeekdayOf, AdvancesByOneEachDayAcrossCenturies) {
    // Starting from the day after 31.12.1599, expected steps by one each day and wraps from 7 back
    // to 1.
    int16_t expected = WeekdayOf(1599, 12, 31) % 7 + 1;
    for (int year = 1600; year <= 2400; ++year) {
        for (int16_t month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                ASSERT_EQ(WeekdayOf(year, month, day), expected) << day << '.' << month << '.' << year;
                expected = expected % 7 + 1;
            }
        }
    }
}

// Parts out of range carry over: day 0 is the previous month's last day, month 13 is the next
// January, month 0 is the previous December, and 32 January is 1 February.
TEST(WeekdayOf, DaysAndMonthsOutsideTheirRangeRollOver) {
    EXPECT_EQ(WeekdayOf(2026, 3, 0), WeekdayOf(2026, 2, 28));
    EXPECT_EQ(WeekdayOf(2026, 13, 1), WeekdayOf(2027, 1, 1));
    EXPECT_EQ(WeekdayOf(2026, 0, 1), WeekdayOf(2025, 12, 1));
    EXPECT_EQ(WeekdayOf(2026, 1, 32), WeekdayOf(2026, 2, 1));
}

// DayNumber gives consecutive integers for consecutive days, negative years included, and
// DateOfDayNumber maps each number back to its date.
TEST(DayNumber, CountsCalendarDaysAndComesBackToItsDate) {
    EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // leap day between
    EXPECT_EQ(DayNumber(1900, 3, 1) - DayNumber(1900, 2, 28), 1);
    EXPECT_EQ(DayNumber(2027, 1, 1) - DayNumber(2026, 1, 1), 365);
    int64_t n = DayNumber(-401, 1, 1);
    for (int year = -401; year <= 2401; ++year) {
        for (int16_t month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day, ++n) {
                ASSERT_EQ(DayNumber(year, month, day), n) << day << '.' << month << '.' << year;
                ASSERT_EQ(DateOfDayNumber(n), (CivilDate{year, month, day})) << n;
            }
        }
    }
}

// Date text is read as day.month.year.
TEST(WeekdayOf, DateTextIsReadDayFirst) {
    EXPECT_EQ(WeekdayOf("01.01.2026"), 5);
    EXPECT_EQ(WeekdayOf("01.03.2026"), 1);
    EXPECT_EQ(WeekdayOf("03.01.2026"), 7);  // 3 January, a Saturday; month-first would be a Sunday
}

// Short or garbled text still yields a weekday from 1 to 7 and does not throw.
TEST(WeekdayOf, ShortOrGarbledTextGivesAWeekdayWithoutFailing) {
    for (const char* text : {"", "1", "xx.yy.zzzz", "05.03."}) {
        const int16_t w = WeekdayOf(text);
        EXPECT_GE(w, 1) << '"' << text << '"';
        EXPECT_LE(w, 7) << '"' << text << '"';
    }
}

// Gives the weekday's German name in capitals.
TEST(WeekdayTextOf, TheDaysNameInCapitals) {
    const std::pair<const char*, const char*> cases[] = {
        {"11.12.2026", "FREITAG"},
        {"12.12.2026", "SAMSTAG"},
        {"01.01.2026", "DONNERSTAG"},
        {"01.03.2026", "SONNTAG"},
    };
    for (const auto& [date, label] : cases) EXPECT_EQ(WeekdayTextOf(date), label) << date;
}

// The weekday's name comes first, then a comma, the unpadded day, the month's name and the year.
TEST(FullDateText, WeekdayDayMonthNameAndYear) {
    EXPECT_EQ(FullDateText(2026, 3, 5), "Donnerstag, 5. März 2026");
    EXPECT_EQ(FullDateText(2024, 2, 29), "Donnerstag, 29. Februar 2024");
    EXPECT_EQ(FullDateText(2000, 1, 1), "Samstag, 1. Januar 2000");
}

}  // namespace
