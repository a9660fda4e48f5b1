// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TimerPhase.h"

namespace kit {

// Worked: at 510 ms with interval 25 and phase 0, past is 10 and the delay 15, landing on 525; at
// exactly 500 past is 0 and a whole interval comes back, so a dividing interval never gives 0.
int NextAlignedDelay(int msOfSecond, int interval, int phase) {
    if (interval <= 0 || 1000 % interval != 0) return interval;
    // How far the present moment lies past the last aligned tick, 0..interval-1.
    int past = (msOfSecond - phase) % interval;
    // C++ % keeps the sign of its left side: phase 5 at 3 ms with interval 25 gives -2, folded to
    // 23, so the delay is 2.
    if (past < 0) past += interval;
    return interval - past;
}

int NextAlignedDelay(int msOfSecond, std::span<const int> intervals, int phase) {
    int delay = 0;
    for (const int interval : intervals) {
        const int d = NextAlignedDelay(msOfSecond, interval, phase);
        // Intervals of 0 or less come back as themselves and are skipped; an empty span returns 0.
        if (d > 0 && (delay == 0 || d < delay)) delay = d;
    }
    return delay;
}

int64_t BoundaryIndex(int64_t wallMs, int interval) {
    const int64_t q = wallMs / interval;
    // Rounds down rather than toward zero: -7 with interval 25 is boundary -1, not 0.
    return wallMs % interval < 0 ? q - 1 : q;
}

bool TakeBoundary(int64_t wallMs, int interval, int64_t& lastBoundary) {
    const int64_t boundary = BoundaryIndex(wallMs, interval);
    if (boundary == lastBoundary) return false;
    lastBoundary = boundary;
    return true;
}

bool OutOfStep(int msOfSecond, int interval, int phase, int slack) {
    if (interval <= 0 || 1000 % interval != 0) return false;
    // Interval minus delay is how far past its aligned moment the tick lies: 504 ms with 25 gives
    // 4, out of step beyond slack 2; exactly 500 gives 0.
    return interval - NextAlignedDelay(msOfSecond, interval, phase) > slack;
}

}  // namespace kit
