// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for the next or previous day with an entry. Every day number from 1 to 31 is tried in
// every month, whatever its length, so that an entry filed under a day the month does not have is
// found too; the first day whose file exists ends the search.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace KalenderModul {

// The years the calendar can show: every date the search can land on lies among them.
inline constexpr int kFirstYear = 1960;
inline constexpr int kLastYear = 2099;

struct Date {
    int Day = 0, Month = 0, Year = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

struct SearchFrom {
    int ShownYear = 0;
    int ShownMonth = 0;
    int CurrentDay = 0;  // the search starts just after (before) it in the shown month
    int LowerBound = 0;  // the years searched backward end here
    int UpperBound = 0;  // the years searched forward end here
};

struct SearchResult {
    Date At;
    bool Found = false;  // otherwise At is the last day tried
};

// Forward: the shown year up to the upper bound, months 1 to 12 (those before the shown month
// skipped in the shown year), days from the day after the current day in the shown month and from
// 1 elsewhere, up to 31. Backward the same way down to the lower bound, from the 31st. Bounds
// beyond the calendar's years stop at its first and last year. Without a day to try at all,
// nothing.
std::optional<SearchResult> FindEntry(bool forward, const SearchFrom& from,
                                      const std::function<bool(const Date&)>& exists);

// The day a day-entry file's name ("DD-MM-YYYY.dat", as DayFileName spells it) stands for;
// nothing for any other name.
std::optional<Date> DayOfFileName(const std::string& name);

// The names of a folder's listing that are day-entry file names, for looking days up.
class DayFileListing {
public:
    explicit DayFileListing(const std::vector<std::string>& names);
    // A file of the day's name was listed.
    bool Holds(const Date& d) const;

private:
    std::vector<int64_t> keys_;  // sorted
};

// The search over the day files of a folder: the folder is listed once, and a listed file that
// cannot be opened for reading counts as missing.
std::optional<SearchResult> FindEntryIn(const std::string& folder, bool forward, const SearchFrom& from);

// The automatic search range: three years before the year of a date text (its last four
// characters) and five after, within the calendar's years.
struct YearRange {
    int Lower = 0, Upper = 0;
};
YearRange AutomaticRange(const std::string& dateText);

// The range a search starts with when the user switches the automatic range off, and the years
// the slider that sets a bound offers.
inline constexpr YearRange kManualRange{1995, kLastYear};

}  // namespace KalenderModul
