// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least an idle Qt clock window can cost: a bare window of the clock's size running the clock
// window's three timers (25 ms, 50 ms, 1000 ms) with empty ticks and repainting a small square once
// a second, as the clock repaints its second hand. The benchmark scripts measure the clock against
// it in the same run. Options add to it:
//   stopwatch  the two timers of a running stopwatch (10 ms, 50 ms), empty too;
//   agecalc    the age calculator's 10 ms timer, empty;
//   text       the once-a-second repaint draws the time as one line of text, so that the fonts and
//              the text stack are loaded as in any window that shows a word (the memory floor);
//   whole      the window is repainted in full once a second (the floor of the first measurements,
//              kept as a second reference);
//   title      the window's title shows the time, set once a second as the clock sets its own: what
//              the title costs any Qt window.
//
//   kv_bench_floor [WIDTHxHEIGHT] [stopwatch] [agecalc] [text] [whole] [title]
//                                           inside size in pixels, 289x266 when not given
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string_view>

namespace {

// The square the second repaints, and the line of text in it.
constexpr QRect kSecondArea(8, 8, 64, 16);

class FloorWindow final : public QWidget {
public:
    explicit FloorWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::black);
        if (!text_) return;
        p.setPen(Qt::white);
        p.drawText(kSecondArea, Qt::AlignLeft | Qt::AlignVCenter,
                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    }

private:
    bool text_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 289, height = 266;
    bool stopwatch = false, agecalc = false, text = false, whole = false, title = false, usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "stopwatch") stopwatch = true;
        else if (arg == "agecalc") agecalc = true;
        else if (arg == "text") text = true;
        else if (arg == "whole") whole = true;
        else if (arg == "title") title = true;
        else if (i > 1 || std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: kv_bench_floor [WIDTHxHEIGHT] [stopwatch] [agecalc] [text] [whole] [title]\n");
        return 2;
    }

    FloorWindow window(text);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(width, height);

    QTimer hands, chimes, second;
    QObject::connect(&hands, &QTimer::timeout, [] {});
    QObject::connect(&chimes, &QTimer::timeout, [] {});
    QObject::connect(&second, &QTimer::timeout, [&window, whole, title] {
        if (whole) window.update();
        else window.update(kSecondArea);
        if (title) window.setWindowTitle(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    hands.start(25);
    chimes.start(50);
    second.start(1000);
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
