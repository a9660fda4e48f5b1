// Watches the screen across the midnight of a program whose clock was started a little before it
// and runs slower than the real one (libfaketime), and tells when the day's reminder appeared:
//
//   kv-midnight-probe START_NS LEAD_MS SPEED CLOCK_X CLOCK_Y CLOCK_W CLOCK_H CAL_X CAL_Y HH:MM
//
// START_NS: the real time (nanoseconds since the epoch) at which the program's clock stood
// LEAD_MS milliseconds before midnight; SPEED: how fast its clock runs against the real one.
// CLOCK_*: the clock window's client area, CAL_*: the calendar's client corner, in pixels. HH:MM:
// the alarm time of the new day's entry.
//
// The reminder is there when the alarm dot shows at HH:MM on the dial and the calendar shows its
// day panel (black, where the month header's coloured bands were) instead of the month header.
// Prints the program's time after midnight, in milliseconds, by which the reminder was on the
// screen, and exits 0; exits 1 when it showed before midnight or not within a second after it, 2
// on bad arguments or when the first look came too late to see the screen before midnight.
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
    if (argc != 11) {
        std::fprintf(stderr, "usage: %s START_NS LEAD_MS SPEED CLOCK_X CLOCK_Y CLOCK_W CLOCK_H CAL_X CAL_Y HH:MM\n",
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

    bool seenBefore = false;
    for (;;) {
        const int64_t from = RealNowNs();
        const QImage around = screen->grabWindow(0, clockX + dotX - 3, clockY + dotY - 3, 7, 7).toImage();
        // Two points of the header's place, near its top and bottom left corners: coloured bands
        // in the month header, black in the day panel.
        const QImage header = screen->grabWindow(0, calX + 9, calY + 9, 1, 31).toImage();
        const int64_t to = RealNowNs();
        bool dotShown = false;
        for (int y = 0; y < around.height(); ++y)
            for (int x = 0; x < around.width(); ++x) dotShown = dotShown || IsRed(around.pixel(x, y));
        const bool panelShown = header.height() == 31 && IsBlack(header.pixel(0, 0)) && IsBlack(header.pixel(0, 30));
        const double fromMs = programMs(from), toMs = programMs(to);
        if (toMs < 0) {
            if (dotShown || panelShown) {
                std::fprintf(stderr, "at %.1f ms before midnight: alarm dot %s, day panel %s\n", -toMs,
                             dotShown ? "shown" : "hidden", panelShown ? "shown" : "hidden");
                return 1;
            }
            seenBefore = true;
        } else if (dotShown && panelShown) {
            if (!seenBefore) {
                std::fprintf(stderr, "the first look came %.1f ms after midnight\n", fromMs);
                return 2;
            }
            std::printf("%.1f\n", toMs);
            return 0;
        } else if (fromMs > 1000) {
            std::fprintf(stderr, "a second after midnight: alarm dot %s, day panel %s\n", dotShown ? "shown" : "hidden",
                         panelShown ? "shown" : "hidden");
            return 1;
        }
    }
}
