// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/EntrySearch.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using namespace KalenderModul;

// Consecutive numbers for consecutive candidates: 31 day numbers in every month.
int64_t Order(const Date& d) { return (static_cast<int64_t>(d.Year) * 12 + d.Month - 1) * 31 + d.Day - 1; }

// A data folder of given days; every day asked about is noted.
struct Folder {
    // The days that have a file, stored as year, month, day tuples; any day number up to 31 may be
    // listed, whether or not it is a valid date.
    std::set<std::tuple<int, int, int>> days;
    // Mutable so that the const Exists can record every date the search asks about, in the order
    // it asks.
    mutable std::vector<Date> tried = {};
    // The lambda captures this, so the Folder must outlive each search it is handed to.
    std::function<bool(const Date&)> Exists() const {
        return [this](const Date& d) {
            tried.push_back(d);
            return days.count({d.Year, d.Month, d.Day}) != 0;
        };
    }
};

// Bounds default to 2023 and 2031, which is the automatic range for 11.12.2026.
SearchFrom From(int year, int month, int day, int lower = 2023, int upper = 2031) {
    return {year, month, day, lower, upper};
}

// Searching forward from 10 March 2026 with nothing to find tries 11 to 31 March (21 days), 31
// numbers in each of April to December (9 × 31), then 12 × 31 for 2027. It reports the last day
// tried, 31.12.2027, with Found false.
TEST(FindEntry, TriesEveryDayNumberOfEveryMonthInOrder) {
    Folder empty;
    const auto forward = FindEntry(true, From(2026, 3, 10, 2023, 2027), empty.Exists());
    ASSERT_TRUE(forward);
    EXPECT_FALSE(forward->Found);
    EXPECT_EQ(forward->At, (Date{31, 12, 2027}));
    ASSERT_EQ(empty.tried.size(), 21u + 9 * 31 + 12 * 31);
    EXPECT_EQ(empty.tried.front(), (Date{11, 3, 2026}));
    EXPECT_EQ(empty.tried[21], (Date{1, 4, 2026})) << "the 31st of April is tried before May";
    EXPECT_EQ(empty.tried[20], (Date{31, 3, 2026}));
    // Order rises by one per candidate, so each step must land on the next day number, with none
    // skipped or repeated.
    for (size_t i = 1; i < empty.tried.size(); ++i)
        ASSERT_EQ(Order(empty.tried[i]), Order(empty.tried[i - 1]) + 1) << i;

    empty.tried.clear();
    // Searching backward from 10 March 2026 with lower bound 2025 tries 9 down to 1 March, then 31
    // numbers each for February and January, then all of 2025, ending at 1.1.2025. Index 9 is
    // therefore 31 February.
    const auto backward = FindEntry(false, From(2026, 3, 10, 2025, 2031), empty.Exists());
    ASSERT_TRUE(backward);
    EXPECT_FALSE(backward->Found);
    EXPECT_EQ(backward->At, (Date{1, 1, 2025}));
    ASSERT_EQ(empty.tried.size(), 9u + 2 * 31 + 12 * 31);
    EXPECT_EQ(empty.tried.front(), (Date{9, 3, 2026}));
    EXPECT_EQ(empty.tried[9], (Date{31, 2, 2026}));
    for (size_t i = 1; i < empty.tried.size(); ++i)
        ASSERT_EQ(Order(empty.tried[i]), Order(empty.tried[i - 1]) - 1) << i;
}

// The shown day itself is never a hit, so the search steps from one entry to the next. With no
// entry left, At is the last day of the upper bound.
TEST(FindEntry, WalksFromEntryToEntrySkippingTheCurrentDay) {
    Folder folder{{{2026, 3, 10}, {2026, 3, 20}}};
    const auto next = FindEntry(true, From(2026, 3, 10), folder.Exists());
    ASSERT_TRUE(next && next->Found);
    EXPECT_EQ(next->At, (Date{20, 3, 2026}));
    const auto back = FindEntry(false, From(2026, 3, 20), folder.Exists());
    ASSERT_TRUE(back && back->Found);
    EXPECT_EQ(back->At, (Date{10, 3, 2026}));
    const auto none = FindEntry(true, From(2026, 3, 20), folder.Exists());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Found);
    EXPECT_EQ(none->At, (Date{31, 12, 2031}));
}

// Because every number from 1 to 31 is tried, entries filed under 31 April or 30 February are
// found.
TEST(FindEntry, FindsAnEntryFiledUnderADayTheMonthDoesNotHave) {
    Folder folder{{{2026, 4, 31}, {2027, 2, 30}}};
    const auto april = FindEntry(true, From(2026, 4, 1), folder.Exists());
    ASSERT_TRUE(april && april->Found);
    EXPECT_EQ(april->At, (Date{31, 4, 2026}));
    const auto february = FindEntry(false, From(2027, 3, 1), folder.Exists());
    ASSERT_TRUE(february && february->Found);
    EXPECT_EQ(february->At, (Date{30, 2, 2027}));
}

// Entries outside 2023 to 2031 are never looked at, and a backward search that finds nothing stops
// at 1.1.2023.
TEST(FindEntry, CrossesYearsButNotTheBounds) {
    Folder folder{{{2022, 6, 1}, {2028, 1, 1}, {2032, 1, 1}}};
    const auto ahead = FindEntry(true, From(2026, 12, 31), folder.Exists());
    ASSERT_TRUE(ahead && ahead->Found);
    EXPECT_EQ(ahead->At, (Date{1, 1, 2028}));
    const auto beyond = FindEntry(true, From(2028, 1, 1), folder.Exists());
    ASSERT_TRUE(beyond);
    EXPECT_FALSE(beyond->Found) << "2032 lies above the upper bound";
    const auto before = FindEntry(false, From(2026, 1, 1), folder.Exists());
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->Found) << "2022 lies below the lower bound";
    EXPECT_EQ(before->At, (Date{1, 1, 2023}));
}

// No result (an empty optional) differs from a result with Found false. In each case here the
// first candidate already lies outside the bounds, or the bounds are crossed, and Exists is never
// called.
TEST(FindEntry, NothingToTryGivesNoResult) {
    struct Case {
        bool forward;
        SearchFrom from;
    };
    const Case cases[] = {
        {true, From(2032, 1, 1)},     // the shown year above the upper bound
        {true, From(2031, 12, 31)},   // the last day of the range is current
        {false, From(2022, 12, 31)},  // the shown year below the lower bound
        {false, From(2023, 1, 1)},    // the first day of the range is current
        {true, From(2026, 1, 1, 2030, 2020)},
    };
    for (const Case& c : cases) {
        Folder folder{{{2026, 6, 1}}};
        EXPECT_FALSE(FindEntry(c.forward, c.from, folder.Exists())) << c.from.ShownYear << '-' << c.from.ShownMonth;
        EXPECT_TRUE(folder.tried.empty());
    }
    // With the bounds crossed, the shown year can still lie above the lower bound.
    Folder folder{{{2026, 6, 1}}};
    // A crossed upper bound does not stop a backward walk that starts above the lower bound; this
    // one runs down to 1.1.2024.
    const auto back = FindEntry(false, From(2025, 7, 1, 2024, 2020), folder.Exists());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Found);
    EXPECT_EQ(back->At, (Date{1, 1, 2024}));
}

// A name counts only with a two-digit day and month, a four-digit year and a lowercase .dat with
// nothing after it. An impossible date such as 31-04 is kept, and a listing knows only the names
// it was given.
TEST(DayFileListing, HoldsOnlyNamesSpelledAsDayFiles) {
    const DayFileListing listing({"notes.txt", "05-03-2026.dat", "5-04-2026.dat", "06-03-2026.DAT", "07-03-02026.dat",
                                  "08-03-2026.dat.tmp", "31-04-2026.dat", "09-03-2026.datx", "10-03-2026"});
    const std::pair<Date, bool> cases[] = {
        {{5, 3, 2026}, true},  {{31, 4, 2026}, true},  {{5, 4, 2026}, false},
        {{6, 3, 2026}, false}, {{7, 3, 2026}, false},  {{8, 3, 2026}, false},
        {{9, 3, 2026}, false}, {{10, 3, 2026}, false}, {{5, 3, 2027}, false},
    };
    for (const auto& [day, held] : cases)
        EXPECT_EQ(listing.Holds(day), held) << day.Day << '.' << day.Month << '.' << day.Year;
    EXPECT_FALSE(DayFileListing({}).Holds({5, 3, 2026}));
}

// The range runs from three years before today's year to five years after, clamped to the
// calendar's years. For example, 2095 gives 2092 to 2100, cut to 2099, and 1961 gives 1958, raised
// to 1960.
TEST(AutomaticRange, ThreeYearsBackFiveAheadWithinTheCalendarsYears) {
    struct Case {
        const char* today;
        int lower, upper;
    };
    const Case cases[] = {
        {"11.12.2026", 2023, 2031}, {"01.01.2095", 2092, 2099}, {"31.12.2099", 2096, 2099}, {"01.01.1961", 1960, 1966}};
    for (const Case& c : cases) {
        const auto r = AutomaticRange(c.today);
        EXPECT_EQ(r.Lower, c.lower) << c.today;
        EXPECT_EQ(r.Upper, c.upper) << c.today;
    }
}

// Bounds that reach past the calendar's years are cut: the forward walk ends at 31.12.2099, the
// backward walk at 1.1.1960, and no tried date falls outside kFirstYear to kLastYear.
TEST(FindEntry, NeverTriesADayBeyondTheCalendarsYears) {
    Folder folder;
    const auto ahead = FindEntry(true, From(2098, 12, 1, 2095, 2103), folder.Exists());
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->At, (Date{31, 12, 2099}));
    const auto back = FindEntry(false, From(1961, 2, 1, 1950, 1970), folder.Exists());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->At, (Date{1, 1, 1960}));
    for (const Date& d : folder.tried) {
        EXPECT_GE(d.Year, kFirstYear);
        EXPECT_LE(d.Year, kLastYear);
    }
}

}  // namespace
