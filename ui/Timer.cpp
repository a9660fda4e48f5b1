// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Timer.h"

#include "platform/Clock.h"
#include "ui/TimerPhase.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

namespace kit {
namespace {
bool manualMode = false;
// How far after each step of the wall clock the ticker wakes: at the step itself. Its delay is
// counted in whole milliseconds from the clock's reading, which can make a wake-up late by less
// than a millisecond but never early, so the second a tick reads has always turned already.
constexpr int kPhaseMs = 0;
// How far a wake-up may lie behind its place in the second before the ticker steps back into line.
constexpr int kSlackMs = 2;

int MsOfSecond(int64_t wallMs) {
    const int ms = static_cast<int>(wallMs % 1000);
    return ms < 0 ? ms + 1000 : ms;
}
}  // namespace

// One precise timer for every timer that keeps step with the wall clock: one wake-up per step
// instead of one per timer, and a fixed order among the timers that share a boundary.
class WallTicker {
public:
    static WallTicker& Get() {
        // Never destroyed by the exit handlers, like the windows whose timers it runs.
        static WallTicker& ticker = *new WallTicker;
        return ticker;
    }

    void Join(Timer* t) {
        if (std::find(members_.begin(), members_.end(), t) == members_.end()) members_.push_back(t);
        Update();
    }
    void Leave(Timer* t) {
        std::erase(members_, t);
        Update();
    }

    // Runs while any member is enabled. When every interval is a multiple of the shortest, one
    // repeating timer wakes at each of its steps; otherwise (a 10 ms timer beside the 25 ms one)
    // each wake-up sets the next for the earliest boundary of any member, so that the wake-ups are
    // the union of the members' boundaries and not every step of their common divisor.
    void Update() {
        int step = 0, shortest = 0;
        for (const Timer* t : members_) {
            if (!t->enabled_ || t->interval_ <= 0) continue;
            step = std::gcd(step, t->interval_);
            shortest = shortest == 0 ? t->interval_ : std::min(shortest, t->interval_);
        }
        if (step == 0 || manualMode) {
            if (timer_) timer_->stop();
            step_ = 0;
            return;
        }
        if (!timer_) {
            timer_ = std::make_unique<QTimer>();
            timer_->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { OnTick(); });
        }
        const bool regular = step == shortest;
        if (step != step_ || regular != regular_ || !timer_->isActive()) {
            step_ = step;
            regular_ = regular;
            StartAligned();
        }
    }

private:
    void StartAligned() {
        aligning_ = true;
        timer_->setSingleShot(true);
        timer_->start(NextWakeDelay());
    }

    int NextWakeDelay() const {
        const int ms = MsOfSecond(platform::clock().WallClockMs());
        if (regular_) return NextAlignedDelay(ms, step_, kPhaseMs);
        std::array<int, 16> intervals{};
        size_t count = 0;
        for (const Timer* t : members_)
            if (t->enabled_ && t->interval_ > 0 && count < intervals.size()) intervals[count++] = t->interval_;
        return NextAlignedDelay(ms, std::span<const int>(intervals.data(), count), kPhaseMs);
    }

    void OnTick() {
        if (aligning_ && regular_) {
            // In step now: from here a precise repeating timer keeps the phase by itself.
            aligning_ = false;
            timer_->setSingleShot(false);
            timer_->start(step_);
        }
        // Which timers are due is decided before any of them runs, so that a tick that holds the
        // thread does not hide the boundary from the timers after it. No allocation: this runs
        // forty times a second all day, and a tick may run a nested event loop (a message box).
        const int64_t now = platform::clock().WallClockMs() - kPhaseMs;
        std::array<Timer*, 16> due{};
        size_t count = 0;
        for (Timer* t : members_) {
            if (!t->enabled_ || t->interval_ <= 0 || count == due.size()) continue;
            if (TakeBoundary(now, t->interval_, t->lastBoundary_)) due[count++] = t;
        }
        for (size_t i = 0; i < count; ++i) {
            // A tick may have ended or disabled a later timer.
            if (std::find(members_.begin(), members_.end(), due[i]) == members_.end() || !due[i]->enabled_) continue;
            due[i]->Fire();
        }
        // Irregular wake-ups are each set from the wall clock, so they never leave step; a tick
        // that changed the timers has set the next one already.
        if (!regular_) {
            if (step_ != 0 && !timer_->isActive()) timer_->start(NextWakeDelay());
            return;
        }
        // A tick that held the thread (a sound plays for a fifth of a second and more) leaves the
        // next wake-ups out of step with the second: bring them back.
        if (timer_->isActive() && !aligning_ &&
            OutOfStep(MsOfSecond(platform::clock().WallClockMs()), step_, kPhaseMs, kSlackMs))
            StartAligned();
    }

    std::vector<Timer*> members_;
    std::unique_ptr<QTimer> timer_;
    int step_ = 0;
    bool regular_ = true;
    bool aligning_ = false;
};

void Timer::SetManual(bool manual) { manualMode = manual; }

Timer::Timer(std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), interval_(intervalMs), enabled_(enabled), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
    Apply();
}

Timer::~Timer() {
    if (aligned_) WallTicker::Get().Leave(this);
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Apply();
}

void Timer::AlignToWallClock() {
    if (aligned_) return;
    aligned_ = true;
    timer_->stop();
    lastBoundary_ = BoundaryIndex(platform::clock().WallClockMs() - kPhaseMs, interval_ > 0 ? interval_ : 1);
    WallTicker::Get().Join(this);
}

void Timer::Apply() {
    if (aligned_) {
        // A timer switched on ticks first at its next boundary, as a plain timer does after one
        // interval.
        if (enabled_ && interval_ > 0)
            lastBoundary_ = BoundaryIndex(platform::clock().WallClockMs() - kPhaseMs, interval_);
        WallTicker::Get().Update();
        return;
    }
    if (enabled_ && interval_ > 0 && !manualMode) timer_->start(interval_);
    else timer_->stop();
}

void Timer::Fire() {
    if (Tick) Tick();
}

}  // namespace kit
