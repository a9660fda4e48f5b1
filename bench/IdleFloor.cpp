// The least an idle Qt clock window can cost: a bare window of the clock's size running the clock
// window's three timers (25 ms, 1000 ms, 50 ms) with empty ticks, repainted in full once a second.
// bench/idle.sh reads the clock's idle CPU time against this floor. With "stopwatch" it also runs
// the two timers of a running stopwatch (10 ms, 50 ms), empty too: bench/stopwatch.sh shows it
// beside the clock with its stopwatch running. With "agecalc" it also runs the age calculator's
// 10 ms timer, empty: bench/agecalc.sh shows it beside the clock with the calculator loaded.
//
//   kv_bench_floor [WIDTHxHEIGHT] [stopwatch|agecalc]     inside size in pixels, 289x266 when not given
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string_view>

namespace {

class FloorWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::black); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 289, height = 266;
    const bool stopwatch = argc == 3 && std::string_view(argv[2]) == "stopwatch";
    const bool agecalc = argc == 3 && std::string_view(argv[2]) == "agecalc";
    if (argc > 3 || (argc == 3 && !stopwatch && !agecalc) ||
        (argc >= 2 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0))) {
        std::fprintf(stderr, "usage: kv_bench_floor [WIDTHxHEIGHT] [stopwatch|agecalc]\n");
        return 2;
    }

    FloorWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(width, height);

    QTimer hands, square, chimes;
    QObject::connect(&hands, &QTimer::timeout, [] {});
    QObject::connect(&square, &QTimer::timeout, [&window] { window.update(); });
    QObject::connect(&chimes, &QTimer::timeout, [] {});
    hands.start(25);
    square.start(1000);
    chimes.start(50);
    QTimer display, light;
    QObject::connect(&display, &QTimer::timeout, [] {});
    QObject::connect(&light, &QTimer::timeout, [] {});
    if (stopwatch) {
        display.start(10);
        light.start(50);
    }
    QTimer ages;
    QObject::connect(&ages, &QTimer::timeout, [] {});
    if (agecalc) ages.start(10);

    window.show();
    return QApplication::exec();
}
