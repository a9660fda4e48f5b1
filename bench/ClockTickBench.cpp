// The clock window's 25 ms tick, its own work without the repaint that follows it: the caption,
// the date line, the docking of the companions, the hands and the tick ring. The fake clock moves
// 25 ms a tick, so one tick in forty brings a new second, as on the desktop.
#include "app/AppModul.h"
#include "app/Forms.h"
#include "clock/frmClock.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "ui/Timer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void ClockTick(benchmark::State& state) {
    platform::FakeClock clock({2026, 12, 11, 18, 5, 32, 0});
    platform::ScopedClock use(clock);
    const platform::ScreenSize screen{28800, 16200};
    platform::SetScreen(&screen);
    kit::Timer::SetManual(true);
    std::string home = (std::filesystem::temp_directory_path() / "kronavel-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) state.SkipWithError("no temporary folder");
    setenv("KRONAVEL_HOME", home.c_str(), 1);
    // Options window and calendar open: the docking has all its work to do.
    AppModul::StartProgram("");
    frmClock& c = Forms::Clock();
    c.Command1_Click();
    c.Command3_Click();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        clock.Advance(25);
        c.Timer1_Timer();
    }
    AppModul::ResetForTests();
    platform::SetScreen(nullptr);
    std::filesystem::remove_all(home);
}
BENCHMARK(ClockTick)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
