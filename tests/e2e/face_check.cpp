// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end test's judge of what the clock shows, from the same layout and hand tables as the
// program itself:
//
//   kv-face-check face SHOT.png LEFT TOP WIDTH HEIGHT TIME [TIME...]
//     checks a screenshot against the face laid out for the client area at LEFT, TOP of WIDTH x
//     HEIGHT pixels, with the hands at one of the times (HH:MM:SS; the title may have turned to the
//     next second around the shot). Prints what differs and exits 1 when no time fits.
//
//   kv-face-check places SCREEN_HEIGHT CLOCK_LEFT CLOCK_TOP CLOCK_WIDTH CLOCK_HEIGHT
//                        [options WIDTH HEIGHT] [agecalc WIDTH HEIGHT] [calendar HEIGHT]
//     prints "name left top" for each companion window named (the shown ones), where the docking
//     rules put it beside the clock's outer frame. All values in pixels.
#include "base/TextNumber.h"
#include "base/Units.h"
#include "clock/Docking.h"
#include "clock/FaceLayout.h"
#include "clock/Hands.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Colour {
    int r, g, b;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kDialBlue{0, 0, 192};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kHubGrey{64, 64, 64};
constexpr Colour kNumeralGrey{192, 192, 192};

std::string Describe(Colour c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

std::string At(double x, double y) {
    char s[48];
    std::snprintf(s, sizeof s, "(%.1f, %.1f)", x, y);
    return s;
}

// A whole number given on the command line; nothing for anything else.
std::optional<int32_t> WholeArg(std::string_view s) {
    const std::string_view digits = !s.empty() && s[0] == '-' ? s.substr(1) : s;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return text::ToInt32(text::LeadingNumber(s));
}

// HH:MM:SS at the start of a window title.
bool IsTimeText(std::string_view t) {
    if (t.size() < 8 || t[2] != ':' || t[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// The client area inside a screenshot. Pixel (i, j) stands for the point (i, j) of the window's
// coordinates, where Qt's aliased drawing puts it.
class Client {
public:
    Client(const QImage& shot, int left, int top) : shot_(shot), left_(left), top_(top) {}

    Colour Pixel(int x, int y) const {
        const QPoint p(left_ + x, top_ + y);
        if (!shot_.valid(p)) return kBlack;
        const QRgb c = shot_.pixel(p);
        return {qRed(c), qGreen(c), qBlue(c)};
    }

    // Whether the colour shows within `reach` pixels of a point: the pixel of tolerance that
    // rasterisation may shift a line or a circle by.
    bool Shows(double x, double y, double reach, Colour c) const {
        for (int j = static_cast<int>(std::floor(y - reach)); j <= static_cast<int>(std::ceil(y + reach)); ++j)
            for (int i = static_cast<int>(std::floor(x - reach)); i <= static_cast<int>(std::ceil(x + reach)); ++i)
                if (std::hypot(i - x, j - y) <= reach && Pixel(i, j) == c) return true;
        return false;
    }

private:
    const QImage& shot_;
    int left_, top_;
};

struct Hand {
    const char* name;
    Colour colour;
    int width;
    double x2, y2;  // the end in the ring table; the start is the centre
};

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Everything that differs between the shot and the face at one time; empty when the shot fits.
std::vector<std::string> FaceDifferences(const Client& shot, const dial::FaceLayout& face,
                                         const dial::FaceControlSizes& sizes, const dial::HandMarks& marks) {
    std::vector<std::string> out;
    const double cx = face.CenterX, cy = face.CenterY;

    // The dial ring: its 3-pixel border lies inside the circle's box. Twelve angles between the
    // numerals; just outside and inside the border the dial's blue must not show.
    const double ringX = face.Dial.Left + face.Dial.Width / 2, ringY = face.Dial.Top + face.Dial.Height / 2;
    const double ringR = face.Dial.Width / 2 - 1.5;
    for (int k = 0; k < 12; ++k) {
        const double a = (k * 30 + 15) * std::numbers::pi / 180;
        const auto point = [&](double r) { return std::pair{ringX + r * std::sin(a), ringY - r * std::cos(a)}; };
        const auto [x, y] = point(ringR);
        if (!shot.Shows(x, y, 1.5, kDialBlue))
            out.push_back("dial ring: no " + Describe(kDialBlue) + " at " + At(x, y));
        for (double off : {-4.5, 4.5}) {
            const auto [ox, oy] = point(ringR + off);
            if (shot.Pixel(std::lround(ox), std::lround(oy)) == kDialBlue)
                out.push_back("dial ring: its blue reaches " + At(ox, oy) + ", beyond a 3-pixel border");
        }
    }

    // The minute ticks, yellow at every fifth mark, blue between; the hands end short of them.
    for (int i = 1; i <= 60; ++i) {
        const double x = (face.TickInner.X[i] + face.TickOuter.X[i]) / 2.0;
        const double y = (face.TickInner.Y[i] + face.TickOuter.Y[i]) / 2.0;
        const Colour want = i % 5 == 0 ? kYellow : kBlue;
        if (!shot.Shows(x, y, 1.5, want))
            out.push_back("tick " + std::to_string(i) + ": no " + Describe(want) + " at " + At(x, y));
    }

    // The hands in painting order. Each is narrower than the ones beneath it, so even where
    // another hand crosses or covers it, its own colour shows within a pixel of its band.
    const Hand hands[] = {
        {"hour hand", kYellow, 4, double(face.HourRing.X[marks.Hour]), double(face.HourRing.Y[marks.Hour])},
        {"minute hand", kGreen, 2, double(face.MinuteRing.X[marks.Minute]), double(face.MinuteRing.Y[marks.Minute])},
        {"second hand", kWhite, 1, double(face.SecondRing.X[marks.Second]), double(face.SecondRing.Y[marks.Second])},
    };
    // The hub is drawn over the hands' common end.
    const double hubX = face.Hub.Left + sizes.HubWidth / 2, hubY = face.Hub.Top + sizes.HubHeight / 2;
    const double hubR = sizes.HubWidth / 2;
    for (const Hand& h : hands) {
        const double length = std::hypot(h.x2 - cx, h.y2 - cy);
        const double reach = h.width / 2.0 + 1;
        const double first = hubR + reach + 1, last = length - 2;
        if (last - first < 6) {
            out.push_back(std::string(h.name) + ": too short to check; make the clock larger");
            continue;
        }
        for (double d = first; d <= last; d += 3) {
            const double x = cx + (h.x2 - cx) * d / length, y = cy + (h.y2 - cy) * d / length;
            if (!shot.Shows(x, y, reach, h.colour)) {
                out.push_back(std::string(h.name) + ": no " + Describe(h.colour) + " at " + At(x, y) +
                              " on the way to " + At(h.x2, h.y2));
                break;
            }
        }
    }
    int notHub = 0;
    for (int y = static_cast<int>(hubY) - 5; y <= static_cast<int>(hubY) + 6; ++y)
        for (int x = static_cast<int>(hubX) - 5; x <= static_cast<int>(hubX) + 6; ++x)
            if (std::hypot(x - hubX, y - hubY) <= 5 && !(shot.Pixel(x, y) == kHubGrey) && ++notHub == 1)
                out.push_back("hub: " + Describe(shot.Pixel(x, y)) + " at " + At(x, y) + ", not " + Describe(kHubGrey));
    if (notHub > 1) out.push_back("hub: " + std::to_string(notHub - 1) + " more such pixels");

    // Inside the tick ring nothing but the hands and the hub may show: no hand left behind where
    // it stood a second ago, none in a wrong place.
    const double inner = face.DialRadius * 0.7 - 3;
    int stray = 0;
    for (int y = static_cast<int>(cy - inner); y <= static_cast<int>(cy + inner); ++y)
        for (int x = static_cast<int>(cx - inner); x <= static_cast<int>(cx + inner); ++x) {
            if (std::hypot(x - cx, y - cy) > inner) continue;
            const Colour c = shot.Pixel(x, y);
            if (c == kBlack) continue;
            bool explained = c == kHubGrey && std::hypot(x - hubX, y - hubY) <= hubR + 1;
            for (const Hand& h : hands)
                explained =
                    explained || (c == h.colour && DistanceToSegment(x, y, cx, cy, h.x2, h.y2) <= h.width / 2.0 + 1.5);
            if (!explained && ++stray <= 5)
                out.push_back("inside the ticks: " + Describe(c) + " at " + At(x, y) + " belongs to no hand");
        }
    if (stray > 5) out.push_back("inside the ticks: " + std::to_string(stray - 5) + " more such pixels");

    // The numerals: light grey text in each label's box (9 pixels wide for one digit, 17 for two,
    // 17 high). The text is smoothed, so its edges are darker greys: its brightest pixel is a grey
    // close to, and never above, the text colour, and most of its grey lies inside the box rather
    // than around it.
    for (int n = 1; n <= 12; ++n) {
        const dial::Place p = face.Numerals[n - 1];
        const int left = static_cast<int>(std::lround(p.Left)), top = static_cast<int>(std::lround(p.Top));
        const int width = n < 10 ? 9 : 17, height = 17, around = 6;
        Colour brightest = kBlack;
        long inkInside = 0, inkAround = 0;
        for (int y = top - around; y < top + height + around; ++y)
            for (int x = left - around; x < left + width + around; ++x) {
                const Colour c = shot.Pixel(x, y);
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                if (c.r == c.g && c.g == c.b) (inside ? inkInside : inkAround) += c.r;
                if (inside && std::max({c.r, c.g, c.b}) > std::max({brightest.r, brightest.g, brightest.b}))
                    brightest = c;
            }
        const std::string what = "numeral " + std::to_string(n) + " in its box at " + At(left, top) + ": ";
        const bool grey = brightest.r == brightest.g && brightest.g == brightest.b;
        if (!grey || brightest.r > kNumeralGrey.r || brightest.r < kNumeralGrey.r * 5 / 6)
            out.push_back(what + "brightest " + Describe(brightest) + ", not text of " + Describe(kNumeralGrey));
        else if (inkInside < 3 * inkAround) out.push_back(what + "most of its text lies outside the box");
    }
    return out;
}

int CheckFace(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s face SHOT.png LEFT TOP WIDTH HEIGHT TIME [TIME...]\n", argv[0]);
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot read the screenshot %s\n", argv[2]);
        return 2;
    }
    const auto left = WholeArg(argv[3]), top = WholeArg(argv[4]), width = WholeArg(argv[5]), height = WholeArg(argv[6]);
    if (!left || !top || !width || !height) {
        std::fprintf(stderr, "the client area must be four whole numbers\n");
        return 2;
    }
    dial::FaceInput in;
    in.ClientWidth = *width;
    in.ClientHeight = *height;
    const std::optional<dial::FaceLayout> face = dial::LayoutFace(in);
    if (!face) {
        std::fprintf(stderr, "no face for a client area of %d x %d\n", *width, *height);
        return 2;
    }
    const Client shot(image, *left, *top);

    bool fits = false;
    for (int i = 7; i < argc && !fits; ++i) {
        const std::string_view time = argv[i];
        const std::optional<dial::HandMarks> marks =
            IsTimeText(time) ? dial::MarksOf(alarms::ReadNowTime(time)) : std::nullopt;
        if (!marks) {
            std::fprintf(stderr, "not a time of day: %s\n", argv[i]);
            return 2;
        }
        const std::vector<std::string> differences = FaceDifferences(shot, *face, in.Sizes, *marks);
        fits = differences.empty();
        if (fits) {
            std::printf("the face fits %.8s\n", argv[i]);
        } else {
            std::fprintf(stderr, "the face does not fit %.8s:\n", argv[i]);
            for (const std::string& d : differences) std::fprintf(stderr, "  %s\n", d.c_str());
        }
    }
    return fits ? 0 : 1;
}

int PrintPlaces(int argc, char** argv) {
    std::vector<int32_t> n;
    for (int i = 2; i < 7 && i < argc; ++i)
        if (const auto v = WholeArg(argv[i])) n.push_back(*v * base::TwipsPerPixel);
    if (n.size() != 5) {
        std::fprintf(stderr,
                     "usage: %s places SCREEN_HEIGHT LEFT TOP WIDTH HEIGHT [options W H] [agecalc W H] "
                     "[calendar H]\n",
                     argv[0]);
        return 2;
    }
    const dial::ClockRect clock{n[1], n[2], n[3], n[4]};
    dial::CompanionSizes sizes{};
    dial::WindowFlags shown;
    for (int i = 7; i < argc;) {
        const std::string_view name = argv[i];
        const int count = name == "calendar" ? 1 : 2;
        std::vector<int32_t> size;
        for (int k = 1; k <= count && i + k < argc; ++k)
            if (const auto v = WholeArg(argv[i + k])) size.push_back(*v * base::TwipsPerPixel);
        if (static_cast<int>(size.size()) != count || (name != "options" && name != "agecalc" && name != "calendar")) {
            std::fprintf(stderr, "a companion is options W H, agecalc W H or calendar H, not %s\n", argv[i]);
            return 2;
        }
        if (name == "options") {
            sizes.OptionsWidth = size[0], sizes.OptionsHeight = size[1], shown.OptionsShown = 1;
        } else if (name == "agecalc") {
            sizes.AgeCalcWidth = size[0], sizes.AgeCalcHeight = size[1], shown.AgeCalcShown = 1;
        } else {
            sizes.CalendarHeight = size[0], shown.CalendarShown = 1;
        }
        i += 1 + count;
    }
    // The places of hidden windows do not matter, and their sizes do not move the shown ones.
    const dial::CompanionPlaces p = dial::PlaceCompanions(clock, n[0], sizes, shown);
    const auto print = [](const char* name, dial::WindowPos at) {
        std::printf("%s %d %d\n", name, at.Left / base::TwipsPerPixel, at.Top / base::TwipsPerPixel);
    };
    if (shown.OptionsShown) print("options", p.Options);
    if (shown.AgeCalcShown) print("agecalc", p.AgeCalc);
    if (p.Calendar) print("calendar", *p.Calendar);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "face") return CheckFace(argc, argv);
    if (mode == "places") return PrintPlaces(argc, argv);
    std::fprintf(stderr, "usage: %s face ... | places ...\n", argc > 0 ? argv[0] : "kv-face-check");
    return 2;
}
