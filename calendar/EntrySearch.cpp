// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/EntrySearch.h"

#include "base/TextNumber.h"
#include "calendar/MonthGrid.h"
#include "platform/Files.h"
#include "settings/Commands.h"

#include <algorithm>
#include <charconv>

namespace KalenderModul {
namespace {

// Packs a date into one number that sorts like the date itself: 5 March 2026 gives
// (2026*100+3)*100+5 = 20260305.
int64_t KeyOf(int day, int month, int year) { return (static_cast<int64_t>(year) * 100 + month) * 100 + day; }

}  // namespace

std::optional<Date> DayOfFileName(const std::string& name) {
    constexpr std::string_view kSuffix = ".dat";
    // Eleven characters at least leave one year digit after "DD-MM-" and before ".dat"; the dashes
    // must sit at positions 2 and 5.
    if (name.size() < 7 + kSuffix.size() || !name.ends_with(kSuffix) || name[2] != '-' || name[5] != '-')
        return std::nullopt;
    Date d;
    const char* begin = name.data();
    const char* yearEnd = begin + name.size() - kSuffix.size();
    // Each field must be all digits: from_chars has to stop exactly at the field's end, or the
    // name is refused.
    if (std::from_chars(begin, begin + 2, d.Day).ptr != begin + 2) return std::nullopt;
    if (std::from_chars(begin + 3, begin + 5, d.Month).ptr != begin + 5) return std::nullopt;
    if (std::from_chars(begin + 6, yearEnd, d.Year).ptr != yearEnd) return std::nullopt;
    // Only the one spelling that DayFileName gives names the day ("5-03-2026.dat" does not).
    if (DayFileName(d.Day, d.Month, d.Year) != name) return std::nullopt;
    return d;
}

std::optional<SearchResult> FindEntry(bool forward, const SearchFrom& from,
                                      const std::function<bool(const Date&)>& exists) {
    // Each day tried overwrites the result, so a search without a hit returns the last day tried
    // with Found false; a search that tries no day at all returns nothing.
    std::optional<SearchResult> result;
    const auto tryDay = [&](int d, int m, int y) {
        result = SearchResult{{d, m, y}, false};
        if (!exists(result->At)) return false;
        result->Found = true;
        return true;
    };
    const int upper = std::min(from.UpperBound, kLastYear), lower = std::max(from.LowerBound, kFirstYear);
    if (forward) {
        for (int y = from.ShownYear; y <= upper; ++y) {
            for (int m = y == from.ShownYear ? std::max(from.ShownMonth, 1) : 1; m <= 12; ++m) {
                // CurrentDay 31 gives 32 here, so no day of the shown month is tried going
                // forward.
                const int start = y == from.ShownYear && m == from.ShownMonth ? from.CurrentDay + 1 : 1;
                for (int d = std::max(start, 1); d <= 31; ++d) {
                    if (tryDay(d, m, y)) return result;
                }
            }
        }
    } else {
        for (int y = from.ShownYear; y >= lower; --y) {
            for (int m = y == from.ShownYear ? std::min(from.ShownMonth, 12) : 12; m >= 1; --m) {
                // CurrentDay 1 gives 0 here, so the backward search goes straight to the month
                // before.
                const int start = y == from.ShownYear && m == from.ShownMonth ? from.CurrentDay - 1 : 31;
                for (int d = std::min(start, 31); d >= 1; --d) {
                    if (tryDay(d, m, y)) return result;
                }
            }
        }
    }
    return result;
}

DayFileListing::DayFileListing(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Names that are not day-file names are skipped; a repeated key does no harm to the binary
        // search.
        if (const auto d = DayOfFileName(name)) keys_.push_back(KeyOf(d->Day, d->Month, d->Year));
    }
    std::sort(keys_.begin(), keys_.end());
}

bool DayFileListing::Holds(const Date& d) const {
    return std::binary_search(keys_.begin(), keys_.end(), KeyOf(d.Day, d.Month, d.Year));
}

std::optional<SearchResult> FindEntryIn(const std::string& folder, bool forward, const SearchFrom& from) {
    // One listing instead of an open attempt for each of up to some forty thousand days.
    const DayFileListing listing(platform::files::ListDirectory(folder));
    return FindEntry(forward, from, [&](const Date& d) {
        // The listing is checked first, so the file itself is only looked at for days the listing
        // holds.
        return listing.Holds(d) && Commands::FileExists(folder + DayFileName(d.Day, d.Month, d.Year));
    });
}

YearRange AutomaticRange(const std::string& dateText) {
    // A text shorter than four characters is read whole; a year that cannot be read counts as 0,
    // and the range then clamps to 1960..1960.
    const std::string_view year = std::string_view(dateText).substr(dateText.size() < 4 ? 0 : dateText.size() - 4);
    const int y = text::TextToInt16(year).value_or(0);
    // For a text ending in "2026" the range is 2023 to 2031.
    return {std::clamp(y - 3, kFirstYear, kLastYear), std::clamp(y + 5, kFirstYear, kLastYear)};
}

}  // namespace KalenderModul
