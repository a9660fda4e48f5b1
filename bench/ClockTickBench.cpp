// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window's 25 ms tick, its own work without the repaint that follows it: the caption,
// the date line, the docking of the companions, the hands and the tick ring. The fake clock moves
// 25 ms a tick, so one tick in forty brings a new second, as on the desktop.
#include "OffscreenProgram.h"
#include "Repeats.h"

#include "app/Forms.h"
#include "clock/frmClock.h"

#include <benchmark/benchmark.h>

namespace {

void ClockTick(benchmark::State& state) {
    OffscreenProgram program({2026, 12, 11, 18, 5, 32, 0});
    // Options window and calendar open: the docking has all its work to do.
    frmClock& c = Forms::Clock();
    c.Command1_Click();
    c.Command3_Click();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        program.Clock.Advance(25);
        c.Timer1_Timer();
    }
}
BENCHMARK(ClockTick)->Unit(benchmark::kMicrosecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

}  // namespace
