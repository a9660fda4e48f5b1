// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's two costs a user can wait for:
// - the entry search at its worst, the manual range 1995 to 2099 over an empty data folder: every
//   day number of every month of 105 years, 39,060 days, none found. Beside it the same search
//   with one open attempt per day, the way that lists nothing, in the same run; and the whole
//   click on "-->" in the calendar window, from the press to the calendar turned to the range's end.
// - a key in the note box, from the key to the day file replaced on the disk (written beside it,
//   synced and renamed over it).
#include "OffscreenProgram.h"
#include "Repeats.h"

#include "app/Forms.h"
#include "calendar/EntrySearch.h"
#include "calendar/Kalender.h"
#include "calendar/MonthGrid.h"
#include "clock/frmClock.h"
#include "platform/Files.h"
#include "settings/Commands.h"

#include <benchmark/benchmark.h>

namespace {

constexpr KalenderModul::SearchFrom kWorstSearch{1995, 1, 0, 1995, 2099};
constexpr int kWorstCandidates = 105 * 12 * 31;

void EntrySearchListingTheFolder(benchmark::State& state) {
    testing_support::TempDir data;
    int tried = 0;
    KalenderModul::FindEntry(true, kWorstSearch, [&](const KalenderModul::Date&) { return ++tried, false; });
    if (tried != kWorstCandidates) state.SkipWithError("not the worst search");
    for (auto _ : state) {
        const auto result = KalenderModul::FindEntryIn(data.path(), true, kWorstSearch);
        benchmark::DoNotOptimize(result);
    }
    state.counters["days"] = tried;
}
BENCHMARK(EntrySearchListingTheFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(bench::Repeats(9))
    ->ReportAggregatesOnly(true);

void EntrySearchOpeningEachDay(benchmark::State& state) {
    testing_support::TempDir data;
    for (auto _ : state) {
        const auto result = KalenderModul::FindEntry(true, kWorstSearch, [&](const KalenderModul::Date& d) {
            return Commands::FileExists(data.path() + KalenderModul::DayFileName(d.Day, d.Month, d.Year));
        });
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(EntrySearchOpeningEachDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(bench::Repeats(9))
    ->ReportAggregatesOnly(true);

// The whole program with the calendar open.
class CalendarOpen {
public:
    CalendarOpen() : program_({2026, 12, 11, 10, 0, 0, 0}) {
        Forms::Clock().Command3_Click();
        QCoreApplication::processEvents();
    }
    Kalender& Calendar() { return Forms::Calendar(); }

private:
    OffscreenProgram program_;
};

void EntrySearchClick(benchmark::State& state) {
    CalendarOpen program;
    Kalender& c = program.Calendar();
    c.Check1.PerformClick();  // the manual range, 1995 to 2099
    for (auto _ : state) {
        state.PauseTiming();
        c.ShowDate(1, 1, 1995);
        c.FillMonthGrid();
        c.SelectDay(KalenderModul::LayMonth(1995, 1, c.WeekStart()).FirstCell);
        state.ResumeTiming();
        c.Command2[1].PerformClick();
    }
    if (c.Yr.Caption() != "2099" || c.CurrentDay != 31) state.SkipWithError("the search did not reach the range's end");
}
BENCHMARK(EntrySearchClick)->Unit(benchmark::kMillisecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

// One key a round, a letter and a Backspace in turns: each changes the note, and its release
// stores the note.
void NoteKeyToFile(benchmark::State& state) {
    CalendarOpen program;
    Kalender& c = program.Calendar();
    c.SelectDay(KalenderModul::LayMonth(2026, 12, c.WeekStart()).FirstCell + 11);
    c.Text1.Type("Zahnarzt um acht");
    const std::string file = c.DayFilePath;
    bool letter = true;
    for (auto _ : state) {
        c.Text1.Type(letter ? "!" : "\b");
        letter = !letter;
    }
    if (!Commands::FileExists(file)) state.SkipWithError("no day file written");
}
BENCHMARK(NoteKeyToFile)->Unit(benchmark::kMicrosecond)->Repetitions(bench::Repeats(9))->ReportAggregatesOnly(true);

// The disk's share of a key: the same day file replaced as the key replaces it (written beside it,
// synced, renamed over it, its folder synced), with nothing else around it.
void ReplaceTheDayFileAlone(benchmark::State& state) {
    testing_support::TempDir data;
    const std::string file = data.path() + "11-12-2026.dat";
    const std::string notes[] = {"[Data]\r\nHinweis=Zahnarzt um acht!\r\n", "[Data]\r\nHinweis=Zahnarzt um acht\r\n"};
    bool letter = true;
    for (auto _ : state) {
        if (!platform::files::ReplaceAtomically(file, notes[letter ? 0 : 1])) state.SkipWithError("cannot write");
        letter = !letter;
    }
}
BENCHMARK(ReplaceTheDayFileAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(bench::Repeats(9))
    ->ReportAggregatesOnly(true);

}  // namespace
