// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "biorhythm/Curves.h"

#include "base/TextNumber.h"
#include "calendar/KalenderModul.h"

#include <algorithm>
#include <cmath>

namespace bio {
namespace {

// A single cycle of the period, placed for the chart date: it rises from the zero line at the
// right edge of the cycle's first day and again at the left edge of the next cycle's first day.
struct Wave {
    // X is where the cycle's wave leaves the zero line, Y that line's height, D where the full
    // cycle ends.
    double X, Y, D;
};

Wave CycleWave(int64_t span, int period) {
    const double start = CycleStartX(span, period);
    // For period 23 and a cycle start of 0, X = 240 and D = 5520.
    return {start + kDayWidth, kZeroLineY, start + kDayWidth * period};
}

// These colours also key the legend names in GroupValuesAt, which matches curves by colour.
constexpr base::Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr base::Rgb kYellow{255, 255, 0}, kMagenta{255, 0, 255}, kCyan{0, 255, 255};

// One table serves GroupOfLabel and LabelOfGroup, so both stay consistent.
constexpr struct {
    int label;
    Group group;
} kGroupLabels[] = {
    {kPrimaryLabel, Group::Primary}, {kSecondaryLabel, Group::Secondary}, {kAstrologicalLabel, Group::Astrological}};

// Two digits with a leading zero below 10; meant for 0 to 99.
void AppendTwoDigits(std::string& text, int64_t n) {
    text += static_cast<char>('0' + n / 10);
    text += static_cast<char>('0' + n % 10);
}

}  // namespace

// A full cycle spans X to D, so (D - X) / 2 is the half that maps to pi. Twips grow downwards, so
// a positive sine draws above the zero line: for X = 240, D = 5520, x = 1560 gives sin(1.57) near
// 1 and y near 2280 - 2160 = 120.
double WaveY(double X, double Y, double D, double x) {
    return Y - kAmplitude * std::sin(kPi * (x - X) / ((D - X) / 2));
}

Polyline MakeCurve(double X, double Y, double D) {
    Polyline p{{X, Y}};
    // The loop's first point repeats the opening one, a zero-length first segment.
    for (double x = X; x <= kChartEnd; x += 1) p.push_back({x, WaveY(X, Y, D, x)});
    return p;
}

Polyline MakeReverseCurve(double X, double Y, double D) {
    // With CycleWave's values this is 480 - 240 x period, left of the chart: -5040 for period 23;
    // the curve then ends at X, where MakeCurve begins.
    const double from = kDayWidth - D + X;
    Polyline p{{from, Y}};
    for (double x = from; x <= X; x += 1) p.push_back({x, WaveY(X, Y, D, x)});
    return p;
}

Polyline MakeSecCurve(double x1, double y1, double d1, double x2, double y2, double D2) {
    const auto mean = [&](double x) { return (WaveY(x1, y1, d1, x) + WaveY(x2, y2, D2, x)) / 2; };
    Polyline p{{0, mean(0)}};
    for (double x = 0; x <= kChartEnd; x += 1) p.push_back({x, mean(x)});
    return p;
}

int32_t CycleStartX(int64_t span, int period) {
    const double cycles = static_cast<double>(span) / period;
    // floor keeps k non-negative before birth as well: span -5, period 23 gives cycles -0.217,
    // fraction 0.783, k = 18.
    const double k = (cycles - std::floor(cycles)) * period;  // the day within the cycle, 0 .. period - 1
    // Rounding the product removes the division's floating error: span 30, period 23 gives k near
    // 7 and x = (16 - 7) x 240 = 2160.
    return static_cast<int32_t>(text::RoundHalfEven((kChartDateColumn - k) * kDayWidth));
}

std::vector<Curve> GroupCurves(Group group, int64_t span) {
    std::vector<Curve> curves;
    const auto single = [&](int period, base::Rgb colour, bool reverse) {
        const Wave w = CycleWave(span, period);
        curves.push_back({reverse ? MakeReverseCurve(w.X, w.Y, w.D) : MakeCurve(w.X, w.Y, w.D), colour});
    };
    const auto mean = [&](int first, int second, base::Rgb colour) {
        const Wave a = CycleWave(span, first), b = CycleWave(span, second);
        curves.push_back({MakeSecCurve(a.X, a.Y, a.D, b.X, b.Y, b.D), colour});
    };
    switch (group) {
        case Group::Primary:
            // Primary draws all three forward curves before the three reverse ones; Astrological
            // alternates forward and reverse per period.
            for (const bool reverse : {false, true}) {
                single(23, kRed, reverse);
                single(28, kGreen, reverse);
                single(33, kBlue, reverse);
            }
            break;
        case Group::Secondary:
            mean(23, 28, kYellow);
            mean(33, 28, kMagenta);
            mean(33, 23, kCyan);
            break;
        case Group::Astrological: {
            const std::pair<int, base::Rgb> cycles[] = {
                {38, {255, 200, 100}}, {43, {100, 200, 255}}, {48, {200, 255, 100}}, {53, {255, 255, 255}}};
            for (const auto& [period, colour] : cycles) {
                single(period, colour, false);
                single(period, colour, true);
            }
            break;
        }
    }
    return curves;
}

// A name whose colour has no curve in the group yields nothing.
std::vector<CycleValue> GroupValuesAt(Group group, int64_t span, double x) {
    // The legend beside the swatch of each colour.
    static const std::pair<base::Rgb, const char*> kNames[] = {
        {kRed, "physikalisch"},        {kGreen, "emotional"},
        {kBlue, "intellektuell"},      {kYellow, "Leidenschaft"},
        {kCyan, "Herrschaft"},         {kMagenta, "Weisheit"},
        {{255, 200, 100}, "Intuitiv"}, {{255, 255, 255}, "Spirituell"},
        {{100, 200, 255}, "Ästhetik"}, {{200, 255, 100}, "Selbstbewußtsein"}};
    const std::vector<Curve> curves = GroupCurves(group, span);
    std::vector<CycleValue> values;
    for (const auto& [colour, name] : kNames) {
        for (const Curve& c : curves) {
            // The forward curve comes before the reverse one of its colour, so where both reach x
            // the forward one is used.
            if (!(c.colour == colour) || c.points.empty() || x < c.points.front().x || x > c.points.back().x) continue;
            // The points lie a twip apart: the nearest one is the curve at x.
            const auto at = std::min_element(c.points.begin(), c.points.end(), [x](const Point& a, const Point& b) {
                return std::abs(a.x - x) < std::abs(b.x - x);
            });
            // nearbyint follows the current rounding mode, by default halves to even.
            const double percent = std::nearbyint((kZeroLineY - at->y) / kAmplitude * 100);
            values.push_back({name, static_cast<int>(percent) + 0});
            break;
        }
    }
    return values;
}

std::string GroupValuesText(Group group, int64_t span, double x) {
    std::string text;
    for (const CycleValue& v : GroupValuesAt(group, span, x)) {
        if (!text.empty()) text += ", ";
        text += v.name + " " + std::to_string(v.percent) + " %";
    }
    return text;
}

std::string MomentText(int64_t chartDayNumber, double x) {
    // x / 240 days are x * 360 seconds.
    const int64_t seconds = std::llround(x * 360) - int64_t{kChartDateColumn} * 86400;
    // For -1 second this gives day -1 and ofDay 86399, shown as 23:59:59 of the day before.
    const int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);  // rounded down
    const int64_t ofDay = seconds - days * 86400;
    const int64_t day = chartDayNumber + days;
    const KalenderModul::CivilDate d = KalenderModul::DateOfDayNumber(day);
    std::string text;
    AppendTwoDigits(text, d.day);
    text += '.';
    AppendTwoDigits(text, d.month);
    text += '.';
    text += std::to_string(d.year);
    if (ofDay == 0) return text;
    text += ' ';
    AppendTwoDigits(text, ofDay / 3600);
    text += ':';
    AppendTwoDigits(text, ofDay / 60 % 60);
    text += ':';
    AppendTwoDigits(text, ofDay % 60);
    return text;
}

std::optional<std::string> PercentText(double y) {
    // The band is the zero line +-2160; a NaN fails the test too.
    if (!(y >= 120 && y <= 4440)) return std::nullopt;
    // Multiplied first, so that a half lands exactly on its half.
    const double percent = text::RoundHalfEven((kZeroLineY - y) * 100 / kAmplitude);
    return "  " + std::to_string(static_cast<int>(percent)) + "%";
}

std::vector<LabelLook> MoveEffect(Hover& state, int index, int ubnd, const std::vector<int>& held) {
    std::vector<LabelLook> looks;
    const auto look = [&](int i, bool highlighted) {
        // Indices the array does not hold give no look; a look equal to the one just added is not
        // repeated.
        if (std::find(held.begin(), held.end(), i) == held.end()) return;
        const LabelLook l{i, highlighted};
        if (looks.empty() || looks.back() != l) looks.push_back(l);
    };
    // The same index as last time changes nothing. Otherwise each index passed before `index` asks
    // to unhighlight the last highlighted label, which the dedup reduces to one look; an index
    // outside 1..ubnd never matches and leaves highlightedIndex as it was.
    if (index != state.hoverIndex) {
        for (int i = 1; i <= ubnd; ++i) {
            if (i == index) {
                look(i, true);
                state.highlightedIndex = i;
                break;
            }
            look(state.highlightedIndex, false);
        }
    }
    state.hoverIndex = index;
    return looks;
}

std::optional<Group> GroupOfLabel(int label) {
    for (const auto& g : kGroupLabels)
        if (g.label == label) return g.group;
    return std::nullopt;
}

// 0 only for a group the table lacks.
int LabelOfGroup(Group group) {
    for (const auto& g : kGroupLabels)
        if (g.group == group) return g.label;
    return 0;
}

}  // namespace bio
