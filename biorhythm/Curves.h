// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The biorhythm cycles as polylines on the chart, in twips: 31 day columns of 240 twips from x = 0,
// the chart date's column at 3840, the zero line at y = 2280 and +-100 % at 2160 twips from it.
// Each cycle starts at the birth date; its waves are computed with 3.14 for pi, as the chart has
// always drawn them. Plain arithmetic: drawing the points is the window's job.
#include "base/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bio {

inline constexpr double kPi = 3.14;
inline constexpr double kDayWidth = 240;    // DayWidth
inline constexpr double kZeroLineY = 2280;  // ZeroLineY
inline constexpr double kAmplitude = 2160;
inline constexpr double kChartEnd = 7440;    // 31 days
inline constexpr int kChartDateColumn = 16;  // days shown before the chart date
// The years the chart's lists offer, for the birth date and the chart date alike.
inline constexpr int kFirstListYear = 1900;
inline constexpr int kLastListYear = 2099;

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
// The first point is set on its own; each further point ends a segment from the one before.
using Polyline = std::vector<Point>;

// y at x of the wave that rises from the zero line Y at X and rises through it again at D.
double WaveY(double X, double Y, double D, double x);

// The wave from X rightwards to the chart's end, one segment per twip.
Polyline MakeCurve(double X, double Y, double D);
// The same wave from 240 - D + X (far left of the chart) up to X.
Polyline MakeReverseCurve(double X, double Y, double D);
// The mean of two waves from x = 0 to the chart's end.
Polyline MakeSecCurve(double x1, double y1, double d1, double x2, double y2, double D2);

// The left edge of the column of the day on which the current cycle of the period began, for a
// chart date `span` calendar days after the birth date (negative before it); halves go to even.
int32_t CycleStartX(int64_t span, int period);

// The cycle groups, numbered as the window's ChartType counts them (0 for no chart).
enum class Group { Primary = 1, Secondary = 2, Astrological = 3 };

// The window's labels by their number in its Label40 array: "<<Heute" turns the chart date to
// today, and each of the other three draws a group.
inline constexpr int kTodayLabel = 7;
inline constexpr int kAstrologicalLabel = 9;
inline constexpr int kSecondaryLabel = 10;
inline constexpr int kPrimaryLabel = 11;
inline constexpr int kLastLabel = kPrimaryLabel;  // the array's upper bound

// The group a label draws; nothing for a label that draws none.
std::optional<Group> GroupOfLabel(int label);
// The label that draws a group.
int LabelOfGroup(Group group);

struct Curve {
    Polyline points;
    base::Rgb colour;
};

// The curves of a group in drawing order: later ones lie over earlier ones.
std::vector<Curve> GroupCurves(Group group, int64_t span);

// Each cycle of a group at x as the chart draws it, in percent of the scale (rounded, halves to
// even), named as the legend names it, in the legend's order; a cycle no curve reaches at x is left
// out.
struct CycleValue {
    std::string name;
    int percent = 0;
    friend bool operator==(const CycleValue&, const CycleValue&) = default;
};
std::vector<CycleValue> GroupValuesAt(Group group, int64_t span, double x);
// The same as one text: "physikalisch 100 %, emotional 43 %, intellektuell 28 %".
std::string GroupValuesText(Group group, int64_t span, double x);

// The read-out under the mouse at x: the moment ChartDate - 16 + x / 240 days, as DD.MM.YYYY and,
// unless it is midnight, a blank and HH:MM:SS (to the nearest second).
std::string MomentText(int64_t chartDayNumber, double x);
// The percentage at y: two blanks, (2280 - y) / 2160 x 100 rounded (halves to even) and "%";
// nothing outside the band from 120 to 4440.
std::optional<std::string> PercentText(double y);

// The hover highlight over the labels 1 to ubnd of an array with gaps.
struct Hover {
    int hoverIndex = 0;        // the index last passed
    int highlightedIndex = 0;  // the label last highlighted
};
struct LabelLook {
    int index;
    bool highlighted;  // bold and framed, or plain
    friend bool operator==(const LabelLook&, const LabelLook&) = default;
};
// The looks to give, in order, when the mouse moves over the label `index` (an index outside
// 1..ubnd, such as the chart's 32, leaves every label plain). Labels the array does not hold are
// passed over.
std::vector<LabelLook> MoveEffect(Hover& state, int index, int ubnd, const std::vector<int>& held);

}  // namespace bio
