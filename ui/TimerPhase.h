// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers that keep step with the wall-clock second. A free-running 25 ms timer ticks at whatever
// phase it happened to start with and drifts from there, so the second on the dial (and the chime
// that goes with it) would change anywhere up to a whole interval after the real second. The kit
// instead drives such timers from one ticker that wakes a fixed offset after each step of the wall
// clock, and runs every timer whose own interval boundary has come, in a fixed order. Plain
// arithmetic; the kit's timer applies it.
#include <cstdint>
#include <span>

namespace kit {

// Milliseconds from `msOfSecond` (0..999 of the present wall-clock second) to the next moment that
// lies `phase` ms after a multiple of `interval` within the second, never 0. For an interval that
// does not divide 1000 there are no such boundaries: the plain interval comes back.
int NextAlignedDelay(int msOfSecond, int interval, int phase);

// The same for several timers at once: the delay to the earliest next boundary of any of the
// intervals, so that timers whose boundaries do not all fall on one regular step (10 ms beside
// 25 ms) share a wake-up wherever their boundaries meet and wake alone elsewhere.
int NextAlignedDelay(int msOfSecond, std::span<const int> intervals, int phase);

// Whether a tick at `msOfSecond` is out of step: in step is from its aligned moment to `slack` ms
// after it. A later tick (a sound held the thread) or an earlier one (the tick could come before
// the second it is meant to show) makes the ticker step back into line.
bool OutOfStep(int msOfSecond, int interval, int phase, int slack);

// The number of the interval boundary (counted from the wall clock's origin) that the moment
// `wallMs` lies in or after.
int64_t BoundaryIndex(int64_t wallMs, int interval);

// Whether a timer of `interval` is due at `wallMs`, given the boundary it last ran for (updated
// when it is): once per boundary however late the ticker comes, never twice for one, and on again
// at once when the clock is set back.
bool TakeBoundary(int64_t wallMs, int interval, int64_t& lastBoundary);

}  // namespace kit
