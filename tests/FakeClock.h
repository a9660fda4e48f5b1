// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that stands still until a test sets or moves it, and the guard that puts a clock in
// place for a test.
#include "platform/Clock.h"

#include <chrono>
#include <cstdint>

namespace platform {

class FakeClock final : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const LocalTime& t) : now_(t) {}

    LocalTime Now() const override { return now_; }
    int32_t TickCount() const override { return tick_; }

    void Set(const LocalTime& t) { now_ = t; }
    void SetTickCount(int32_t tick) { tick_ = tick; }

    // Moves both the time of day (across midnight and month ends) and the tick count, which wraps.
    void Advance(int64_t milliseconds) {
        namespace chr = std::chrono;
        tick_ = static_cast<int32_t>(static_cast<uint32_t>(tick_) + static_cast<uint32_t>(milliseconds));
        const chr::sys_days date{chr::year{now_.year} / now_.month / now_.day};
        const chr::sys_time<chr::milliseconds> then = date + chr::hours{now_.hour} + chr::minutes{now_.minute} +
                                                      chr::seconds{now_.second} +
                                                      chr::milliseconds{now_.millisecond + milliseconds};
        const chr::sys_days day = chr::floor<chr::days>(then);
        const chr::year_month_day ymd{day};
        const chr::hh_mm_ss time{then - day};
        now_.year = static_cast<int>(ymd.year());
        now_.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
        now_.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
        now_.hour = static_cast<int>(time.hours().count());
        now_.minute = static_cast<int>(time.minutes().count());
        now_.second = static_cast<int>(time.seconds().count());
        now_.millisecond = static_cast<int>(time.subseconds().count());
    }

private:
    LocalTime now_;
    int32_t tick_ = 0;
};

// Installs a clock for the lifetime of the guard.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& c) { SetClock(&c); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace platform
