// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often a benchmark repeats its measurement: as often as its figure asks (the median of the
// repetitions counts), or once in the test command's smoke run (KV_BENCH_SMOKE set), which only
// shows that each benchmark still runs.
#include <cstdlib>

namespace bench {
inline int Repeats(int forFigures) { return std::getenv("KV_BENCH_SMOKE") ? 1 : forFigures; }
}  // namespace bench
