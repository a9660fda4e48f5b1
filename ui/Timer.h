// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's timer: fires its Tick every Interval milliseconds while enabled, on the one
// user-interface thread, one tick at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace kit {

class Timer {
public:
    Timer(std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Keeps the ticks in step with the wall-clock second: the timer then ticks just after each
    // boundary of its interval within the second (its interval must divide 1000). All such timers
    // share one wake-up per step and tick in the order they were aligned, so a timer aligned after
    // another sees what that one did at the same boundary; a tick that holds the thread (a sound)
    // never shifts the ones after it.
    void AlignToWallClock();

    // Runs one tick now, as the timer would (tests drive time this way instead of waiting).
    void Fire();

    std::function<void()> Tick;

    // In manual mode no timer runs by itself: tests fire them. Applies to timers made afterwards
    // and to every change of a timer's state.
    static void SetManual(bool manual);

private:
    friend class WallTicker;
    void Apply();
    std::string name_;
    int interval_;
    bool enabled_;
    bool aligned_ = false;
    int64_t lastBoundary_ = 0;  // the interval boundary of the wall clock it last ran for
    std::unique_ptr<QTimer> timer_;
};

}  // namespace kit
