// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The age calculator's 10 ms tick and the biorhythm chart's drawing, on Qt's offscreen platform
// with the fake clock:
//   - AgeTick: one tick of the hidden calculator, the clock moving 10 ms a tick, so one in a
//     hundred brings a new second;
//   - AstrologicalGroup: a click on "Astrologischer Zyklus" for a person born 7 October 1967, chart
//     date 15 June 2009: the date check, clearing the chart, its grid, and the eight curves of the
//     group computed and drawn onto the kept picture (about 7,000 segments each). The repaint that
//     follows in the event loop is not part of it;
//   - AstrologicalGroupSegmentBySegment: its eight curves drawn one segment a call instead, for
//     comparison;
//   - PrimaryGroup and SecondaryGroup the same for the other two groups.
#include "OffscreenProgram.h"
#include "Repeats.h"
#include "age/frmErgebnis.h"
#include "app/Forms.h"
#include "biorhythm/frmBio.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The whole program started in a folder of its own at a fixed moment, with a name in the age
// calculator.
class Program {
public:
    Program() : program_({2009, 6, 15, 10, 0, 0, 0}) {
        Forms::AgeCalc().Combo1.SetText("Anna");
        QCoreApplication::processEvents();
    }
    platform::FakeClock& Clock() { return program_.Clock; }

private:
    OffscreenProgram program_;
};

void AgeTick(benchmark::State& state) {
    Program program;
    frmErgebnis& age = Forms::AgeCalc();
    for (auto _ : state) {
        program.Clock().Advance(10);
        age.Timer1_Timer();
    }
}
BENCHMARK(AgeTick)->Unit(benchmark::kMicrosecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

void Group(benchmark::State& state, int index) {
    Program program;
    Forms::AgeCalc().Command2_Click();
    frmBio& bio = Forms::Bio();
    QCoreApplication::processEvents();
    for (auto _ : state) bio.Label40_Click(index);
    if (bio.ChartType != static_cast<int>(*bio::GroupOfLabel(index))) state.SkipWithError("the chart was not drawn");
}
void PrimaryGroup(benchmark::State& state) { Group(state, bio::kPrimaryLabel); }
void SecondaryGroup(benchmark::State& state) { Group(state, bio::kSecondaryLabel); }
void AstrologicalGroup(benchmark::State& state) { Group(state, bio::kAstrologicalLabel); }
BENCHMARK(AstrologicalGroup)->Unit(benchmark::kMillisecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

// The reference: the same eight curves drawn onto the kept picture one segment at a time, each
// segment a drawing call of its own.
void AstrologicalGroupSegmentBySegment(benchmark::State& state) {
    Program program;
    Forms::AgeCalc().Command2_Click();
    frmBio& bio = Forms::Bio();
    QCoreApplication::processEvents();
    const auto curves = bio::GroupCurves(bio::Group::Astrological, bio.ChartDate - bio.BirthDate);
    for (auto _ : state) {
        bio.Picture1.Cls();
        for (const bio::Curve& c : curves) {
            const kit::Colour colour = kit::Rgb(c.colour.r, c.colour.g, c.colour.b);
            bio.Picture1.PSet(c.points[0].x, c.points[0].y, colour);
            for (size_t i = 1; i < c.points.size(); ++i)
                bio.Picture1.Line(c.points[i - 1].x, c.points[i - 1].y, c.points[i].x, c.points[i].y, colour);
        }
    }
}
BENCHMARK(AstrologicalGroupSegmentBySegment)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(bench::Repeats(3))
    ->ReportAggregatesOnly(true);
BENCHMARK(PrimaryGroup)->Unit(benchmark::kMillisecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);
BENCHMARK(SecondaryGroup)->Unit(benchmark::kMillisecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

}  // namespace
