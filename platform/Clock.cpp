// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <ctime>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    LocalTime Now() const override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        tm parts{};
        localtime_r(&ts.tv_sec, &parts);
        LocalTime t;
        t.year = parts.tm_year + 1900;
        t.month = parts.tm_mon + 1;
        t.day = parts.tm_mday;
        t.hour = parts.tm_hour;
        t.minute = parts.tm_min;
        t.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second shows as :59
        t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
        return t;
    }

    int64_t WallClockMs() const override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

    int32_t TickCount() const override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
        // Keep the low 32 bits and read them as signed, as the counter the program was made for does.
        return static_cast<int32_t>(static_cast<uint32_t>(ms));
    }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

// Days from 1 March of year 0 in the proleptic Gregorian calendar: a count that stays the same
// distance apart as the days do.
int64_t DayNumber(int y, int m, int d) {
    if (m <= 2) {
        --y;
        m += 12;
    }
    return 365LL * y + y / 4 - y / 100 + y / 400 + (153 * (m - 3) + 2) / 5 + d - 1;
}

}  // namespace

int64_t Clock::WallClockMs() const {
    const LocalTime t = Now();
    const int64_t seconds = DayNumber(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
    return seconds * 1000 + t.millisecond;
}

bool LocalTimeExists(int year, int month, int day, int hour, int minute) {
    tm wanted{};
    wanted.tm_year = year - 1900;
    wanted.tm_mon = month - 1;
    wanted.tm_mday = day;
    wanted.tm_hour = hour;
    wanted.tm_min = minute;
    wanted.tm_isdst = -1;
    tm probe = wanted;
    const time_t t = mktime(&probe);
    tm shown{};
    if (t == static_cast<time_t>(-1) || !localtime_r(&t, &shown)) return true;  // no rules to tell: assume it does
    // A time inside a gap comes back moved by the gap's length.
    return shown.tm_year == wanted.tm_year && shown.tm_mon == wanted.tm_mon && shown.tm_mday == wanted.tm_mday &&
           shown.tm_hour == wanted.tm_hour && shown.tm_min == wanted.tm_min;
}

const Clock& clock() { return *current; }

void SetClock(const Clock* replacement) { current = replacement ? replacement : &systemClock; }

}  // namespace platform
