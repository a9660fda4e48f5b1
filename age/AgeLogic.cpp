// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "age/AgeLogic.h"

#include "base/TextNumber.h"
#include "calendar/KalenderModul.h"

#include <array>
#include <charconv>
#include <cmath>

namespace age {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

struct ZodiacRow {
    double boundary;
    std::string_view before, from;
};

constexpr std::array<ZodiacRow, 12> kZodiac = {{
    {21, "Steinbock", "Wassermann"},
    {20, "Wassermann", "Fische"},
    {21, "Fische", "Widder"},
    {21, "Widder", "Stier"},
    {21, "Stier", "Zwillinge"},
    {22, "Zwillinge", "Krebs"},
    {23, "Krebs", "Löwe"},
    {24, "Löwe", "Jungfrau"},
    {24, "Jungfrau", "Waage"},
    {24, "Waage", "Skorpion"},
    {23, "Skorpion", "Schütze"},
    {22, "Schütze", "Steinbock"},
}};

std::optional<int> Whole(std::string_view text) {
    const auto n = text::TextToInt16(text);
    if (!n) return std::nullopt;
    return *n;
}

int64_t MomentInSeconds(int64_t dayNumber, int64_t secondOfDay) { return dayNumber * kSecondsPerDay + secondOfDay; }

}  // namespace

std::optional<BirthMoment> ReadBirth(const BirthFields& fields) {
    const auto day = Whole(fields.day), month = Whole(fields.month), year = Whole(fields.year);
    const auto hour = Whole(fields.hour), minute = Whole(fields.minute);
    if (!day || !month || !year || !hour || !minute) return std::nullopt;

    // Hour and minute are joined into one minute count, so minutes carry into the hour: hour 1
    // with minute 75 gives 135, shown as 2:15, and hour 1 with minute -30 gives 30, shown as 0:30.
    const int totalMinutes = 60 * *hour + *minute;
    if (totalMinutes < 0 || totalMinutes >= 24 * 60) return std::nullopt;

    int y = *year;
    // Two-digit years are moved into a century: 29 gives 2029 and 30 gives 1930; other years stay
    // as typed.
    if (y >= 0 && y <= 29) y += 2000;
    else if (y >= 30 && y <= 99) y += 1900;
    // The round trip through the day number turns an out-of-range month or day into a real date,
    // and only that date's year is then checked.
    const KalenderModul::CivilDate date = KalenderModul::DateOfDayNumber(KalenderModul::DayNumber(y, *month, *day));
    if (date.year < 100 || date.year > 9999) return std::nullopt;

    return BirthMoment{static_cast<int>(date.year), date.month, date.day, totalMinutes / 60, totalMinutes % 60};
}

std::optional<std::string_view> ZodiacSign(double month, double day) {
    for (size_t row = 0; row < kZodiac.size(); ++row) {
        // The typed month must equal 1 to 12 exactly, so a month such as 3.5 matches no row and
        // gives nothing.
        if (month != static_cast<double>(row + 1)) continue;
        // With month 3 and day 20, the day lies below the boundary 21, so the sign is the row's
        // first name, "Fische".
        return day < kZodiac[row].boundary ? kZodiac[row].before : kZodiac[row].from;
    }
    return std::nullopt;
}

std::optional<AgeFigures> ComputeAge(const BirthFields& fields, const platform::LocalTime& now) {
    const std::optional<BirthMoment> birth = ReadBirth(fields);
    if (!birth) return std::nullopt;

    AgeFigures f;
    // The sign is read from the numbers as typed, not from the rolled-over birth date.
    f.zodiac = ZodiacSign(text::LeadingNumber(fields.month), text::LeadingNumber(fields.day));
    f.weekday = KalenderModul::GetWeekdayName(
        static_cast<int16_t>(KalenderModul::WeekdayOf(birth->year, birth->month, birth->day) - 1));

    const int64_t born = MomentInSeconds(KalenderModul::DayNumber(birth->year, birth->month, birth->day),
                                         birth->hour * 3600 + birth->minute * 60);
    const int64_t present = MomentInSeconds(KalenderModul::DayNumber(now.year, now.month, now.day),
                                            now.hour * 3600 + now.minute * 60 + now.second);
    // Both moments are counted in seconds on the same day numbering, so one subtraction gives the
    // span either way.
    f.future = born > present;
    const int64_t span = f.future ? born - present : present - born;

    f.seconds = span;
    f.minutes = span / 60;
    f.hours = span / 3600;
    f.days = span / kSecondsPerDay;
    f.weeks = f.days / 7;
    // 30.4375 = 487 / 16 and 365.25 = 1461 / 4 days: exact whole-number division.
    f.months = f.days * 16 / 487;
    // With a span of 1000 days, months are 16000 / 487 = 32 and years are 4000 / 1461 = 2.
    f.years = f.days * 4 / 1461;
    return f;
}

std::string NumberText(std::string_view field) {
    const double v = text::LeadingNumber(field);
    // A whole number below 1e15 prints without a fraction, so "07" gives "7".
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // Other values take the shortest decimal form; the empty text comes back when the buffer is
    // too small.
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace age
