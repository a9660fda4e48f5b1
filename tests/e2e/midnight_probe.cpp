// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the screen across the midnight of a program whose clock was started a little before it
// and runs slower than the real one (libfaketime), and tells when the day's reminder appeared:
//
//   kv-midnight-probe START_NS LEAD_MS SPEED CLOCK_X CLOCK_Y CLOCK_W CLOCK_H CAL_X CAL_Y HH:MM DEADLINE_MS
//
// START_NS: the real time (nanoseconds since the epoch) at which the program's clock stood
// LEAD_MS milliseconds before midnight; SPEED: how fast its clock runs against the real one.
// CLOCK_*: the clock window's client area, CAL_*: the calendar's client corner, in pixels. HH:MM:
// the alarm time of the new day's entry. DEADLINE_MS: by when, in the program's time after
// midnight, the reminder must be on the screen.
//
// The reminder is there when the alarm dot shows at HH:MM on the dial and the calendar shows its
// day panel (black, where the month header's coloured bands were) instead of the month header.
// Every look takes a while; it is judged by the program's times at its start and end, so that a
// slow look on a busy machine is never taken for a late program.
//
// Exits 0 when the reminder was on the screen by the deadline, 1 when the program was wrong (the
// reminder before midnight, or still missing in a look that began after the deadline), 2 on bad
// arguments, 3 when the looks cannot tell (the first came after midnight, or the last look without
// the reminder began before the deadline and the first with it ended after it). Prints one line
// that says what was seen and when: on stdout for 0, on stderr otherwise.
#include "base/TextNumber.h"
#include "clock/FaceLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<double> NumberArg(std::string_view s) {
    if (s.empty() || s.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    return text::LeadingNumber(s);
}

int64_t RealNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsRed(QRgb c) { return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0; }
bool IsBlack(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 12) {
        std::fprintf(stderr,
                     "usage: %s START_NS LEAD_MS SPEED CLOCK_X CLOCK_Y CLOCK_W CLOCK_H CAL_X CAL_Y HH:MM DEADLINE_MS\n",
                     argv[0]);
        return 2;
    }
    double n[9];
    for (int i = 0; i < 9; ++i) {
        const auto v = NumberArg(argv[i + 1]);
        if (!v) {
            std::fprintf(stderr, "not a number: %s\n", argv[i + 1]);
            return 2;
        }
        n[i] = *v;
    }
    const auto deadlineArg = NumberArg(argv[11]);
    if (!deadlineArg) {
        std::fprintf(stderr, "not a number: %s\n", argv[11]);
        return 2;
    }
    const double deadline = *deadlineArg;
    const std::string_view alarm = argv[10];
    const auto hour = text::TextToInt16(alarm.substr(0, 2)), minute = text::TextToInt16(alarm.substr(3, 2));
    const double start = n[0], lead = n[1], speed = n[2];
    const int clockX = int(n[3]), clockY = int(n[4]), clockW = int(n[5]), clockH = int(n[6]);
    const int calX = int(n[7]), calY = int(n[8]);

    dial::FaceInput in;
    in.ClientWidth = clockW;
    in.ClientHeight = clockH;
    const auto face = dial::LayoutFace(in);
    const auto dot = face && hour && minute ? dial::AlarmDotPlace(*face, static_cast<int16_t>(*hour % 12), *minute,
                                                                  in.Sizes.AlarmDotWidth, in.Sizes.AlarmDotHeight)
                                            : std::nullopt;
    if (!dot) {
        std::fprintf(stderr, "no alarm dot place for %s on a %d x %d client area\n", argv[10], clockW, clockH);
        return 2;
    }
    const int dotX = static_cast<int>(std::lround(dot->Left + in.Sizes.AlarmDotWidth / 2));
    const int dotY = static_cast<int>(std::lround(dot->Top + in.Sizes.AlarmDotHeight / 2));

    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 2;

    // The program's time after midnight, in milliseconds, at a real moment.
    const auto programMs = [&](int64_t realNs) { return (double(realNs) - start) / 1e6 * speed - lead; };

    // What one look saw, and over which stretch of the program's time it looked.
    struct Look {
        double fromMs = 0, toMs = 0;
        bool dot = false, panel = false;
    };
    const auto said = [](const Look& l) {
        return std::string("alarm dot ") + (l.dot ? "shown" : "hidden") + ", day panel " +
               (l.panel ? "shown" : "hidden");
    };
    std::optional<Look> lastWithout;  // the latest look that did not see the whole reminder
    for (;;) {
        Look look;
        const int64_t from = RealNowNs();
        const QImage around = screen->grabWindow(0, clockX + dotX - 3, clockY + dotY - 3, 7, 7).toImage();
        // Two points of the header's place, near its top and bottom left corners: coloured bands
        // in the month header, black in the day panel.
        const QImage header = screen->grabWindow(0, calX + 9, calY + 9, 1, 31).toImage();
        const int64_t to = RealNowNs();
        for (int y = 0; y < around.height(); ++y)
            for (int x = 0; x < around.width(); ++x) look.dot = look.dot || IsRed(around.pixel(x, y));
        look.panel = header.height() == 31 && IsBlack(header.pixel(0, 0)) && IsBlack(header.pixel(0, 30));
        look.fromMs = programMs(from);
        look.toMs = programMs(to);
        if (look.toMs < 0) {
            if (look.dot || look.panel) {
                std::fprintf(stderr, "%.1f ms before midnight: %s\n", -look.toMs, said(look).c_str());
                return 1;
            }
            lastWithout = look;
            continue;
        }
        if (!lastWithout) {
            std::fprintf(stderr, "the first look came %.1f ms after midnight, too late to see the screen before it\n",
                         look.fromMs);
            return 3;
        }
        if (look.dot && look.panel) {
            if (look.toMs <= deadline) {
                std::printf(
                    "the reminder was on the screen %.1f ms after midnight; the look before, from %.1f to %.1f ms, "
                    "saw %s\n",
                    look.toMs, lastWithout->fromMs, lastWithout->toMs, said(*lastWithout).c_str());
                return 0;
            }
            std::fprintf(stderr,
                         "the looks were too far apart to tell: without the reminder from %.1f to %.1f ms after "
                         "midnight (%s), with it by %.1f ms; the deadline is %.0f ms\n",
                         lastWithout->fromMs, lastWithout->toMs, said(*lastWithout).c_str(), look.toMs, deadline);
            return 3;
        }
        if (look.fromMs > deadline) {
            std::fprintf(stderr, "from %.1f to %.1f ms after midnight, past the deadline of %.0f ms: %s\n", look.fromMs,
                         look.toMs, deadline, said(look).c_str());
            return 1;
        }
        lastWithout = look;
    }
}
