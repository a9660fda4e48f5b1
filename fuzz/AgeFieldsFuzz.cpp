// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The age calculator's five fields, as a user may type anything into them, against any present
// moment: no fault; a birth moment only for a real date and time; and the figures agree with one
// another as the calculator promises (the seconds are always 60 x minutes + the second begun, and
// so on down to the days, from which weeks, months and years are cut).
#include "age/AgeLogic.h"
#include "calendar/KalenderModul.h"
#include "fuzz/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    uint8_t raw[8];
    std::memcpy(raw, data, sizeof raw);
    platform::LocalTime now;
    now.year = 1900 + (raw[0] | (raw[1] << 8)) % 300;
    now.month = 1 + raw[2] % 12;
    now.day = 1 + raw[3] % KalenderModul::DaysInMonth(now.year, static_cast<int16_t>(now.month));
    now.hour = raw[4] % 24;
    now.minute = raw[5] % 60;
    now.second = raw[6] % 60;
    const auto f = fuzz::Fields(fuzz::Bytes(data + 8, size - 8), 5);
    const age::BirthFields fields{f[0], f[1], f[2], f[3], f[4]};

    const std::optional<age::BirthMoment> birth = age::ReadBirth(fields);
    const std::optional<age::AgeFigures> figures = age::ComputeAge(fields, now);
    KV_FUZZ_CHECK(birth.has_value() == figures.has_value(), "a birth moment without figures or the other way");
    (void)age::NumberText(f[0]);
    if (!birth) return 0;
    KV_FUZZ_CHECK(birth->year >= 100 && birth->year <= 9999 && birth->month >= 1 && birth->month <= 12 &&
                      birth->day >= 1 &&
                      birth->day <= KalenderModul::DaysInMonth(birth->year, static_cast<int16_t>(birth->month)) &&
                      birth->hour >= 0 && birth->hour <= 23 && birth->minute >= 0 && birth->minute <= 59,
                  "birth %d-%d-%d %d:%d", birth->year, birth->month, birth->day, birth->hour, birth->minute);
    const age::AgeFigures& a = *figures;
    KV_FUZZ_CHECK(a.days >= 0 && a.hours >= 24 * a.days && a.hours < 24 * a.days + 24, "%lld days, %lld hours",
                  static_cast<long long>(a.days), static_cast<long long>(a.hours));
    KV_FUZZ_CHECK(a.minutes >= 60 * a.hours && a.minutes < 60 * a.hours + 60, "%lld hours, %lld minutes",
                  static_cast<long long>(a.hours), static_cast<long long>(a.minutes));
    KV_FUZZ_CHECK(a.seconds >= 60 * a.minutes && a.seconds < 60 * a.minutes + 60, "%lld minutes, %lld seconds",
                  static_cast<long long>(a.minutes), static_cast<long long>(a.seconds));
    KV_FUZZ_CHECK(a.weeks == a.days / 7, "weeks");
    KV_FUZZ_CHECK(a.months == static_cast<int64_t>(static_cast<double>(a.days) / 30.4375), "months");
    KV_FUZZ_CHECK(a.years == static_cast<int64_t>(static_cast<double>(a.days) / 365.25), "years");
    bool known = false;
    for (int16_t i = 0; i < 7; ++i) known = known || a.weekday == KalenderModul::GetWeekdayName(i);
    KV_FUZZ_CHECK(known, "weekday %s", fuzz::Shown(a.weekday).c_str());
    return 0;
}
