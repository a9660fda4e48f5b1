// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local date and time of day and the millisecond tick count, reached only through here so
// that tests can set any moment and move time without sleeping.
#include <cstdint>

namespace platform {

struct LocalTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    int millisecond = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    // The wall clock as one count of milliseconds, whose remainder by 1000 is Now().millisecond:
    // timers that keep step with the second ask for it at every tick, without working out a date.
    // Its origin is the clock's own (the system clock's is 1970); only differences and remainders
    // count.
    virtual int64_t WallClockMs() const;
    // Milliseconds since an arbitrary start, as a signed 32-bit value that wraps.
    virtual int32_t TickCount() const = 0;
};

// Whether the local clock shows this time of day on this date: false inside the hour that is
// skipped when the clocks go forward (by the system's time zone rules, $TZ included).
bool LocalTimeExists(int year, int month, int day, int hour, int minute);

// The clock in use: the system clock unless a test has put another in place.
const Clock& clock();
// Puts a clock in place for the whole program; nullptr restores the system clock. Tests put a
// FakeClock in place (tests/FakeClock.h).
void SetClock(const Clock* replacement);

}  // namespace platform
