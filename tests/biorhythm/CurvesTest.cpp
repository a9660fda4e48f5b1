// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "biorhythm/Curves.h"

#include "calendar/KalenderModul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using bio::Group;
using bio::Point;

// The y of a polyline at a whole x (each x appears once after the start point).
double YAt(const bio::Polyline& p, double x) {
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i].x == x) return p[i].y;
    ADD_FAILURE() << "no point at x " << x;
    return NAN;
}

TEST(CycleStartX, TheColumnOfTheDayTheCycleBegan) {
    const struct {
        int64_t span;
        int period;
        int32_t x;
    } cases[] = {
        {0, 23, 3840},   {0, 53, 3840},    // on the birth date every cycle begins in the chart date's column
        {23, 23, 3840},  {46, 23, 3840},   // whole cycles later
        {23, 28, -1680},                   // day 23 of the 28-day cycle
        {-1, 23, -1440}, {-1, 28, -2640},  // before the birth date: the last day of a cycle
        {-23, 23, 3840}, {5, 33, 2640},
    };
    for (const auto& c : cases) EXPECT_EQ(bio::CycleStartX(c.span, c.period), c.x) << c.span << " / " << c.period;
}

TEST(Curves, OnTheBirthDateEachCycleRisesAtTheColumnsRightEdge) {
    const auto curves = bio::GroupCurves(Group::Primary, 0);
    ASSERT_EQ(curves.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        const bio::Polyline& p = curves[i].points;
        EXPECT_EQ(p.front(), (Point{4080, 2280}));
        EXPECT_EQ(p.back().x, 7440);
        EXPECT_LT(YAt(p, 4081), 2280) << "rising: up is a smaller y";
    }
    // The top of the 23-day cycle, 60 x 22 twips on: +100 % to within the error of 3.14 for pi.
    EXPECT_NEAR(YAt(curves[0].points, 5400), 120, 0.01);
    EXPECT_NEAR(YAt(curves[1].points, 4080 + 60 * 27), 120, 0.01);
    // The reverse curves run from 240 (2 - P) up to the start of the forward ones.
    for (const auto& [i, period] : std::map<size_t, int>{{3, 23}, {4, 28}, {5, 33}}) {
        EXPECT_EQ(curves[i].points.front(), (Point{240.0 * (2 - period), 2280}));
        EXPECT_EQ(curves[i].points.back().x, 4080);
        EXPECT_EQ(curves[i].colour, curves[i - 3].colour);
    }
}

TEST(Curves, ChartDate23DaysOnAndOneDayBefore) {
    const auto later = bio::GroupCurves(Group::Primary, 23);
    EXPECT_EQ(later[0].points.front(), (Point{4080, 2280}));   // 23 days: placed as on the birth date
    EXPECT_EQ(later[1].points.front(), (Point{-1440, 2280}));  // 28 days: X = -1440, D = 5040
    EXPECT_NEAR(YAt(later[1].points, 5040), 2280, 10);         // rises through zero again at D
    EXPECT_LT(YAt(later[1].points, 5041), YAt(later[1].points, 5040));

    const auto before = bio::GroupCurves(Group::Primary, -1);
    EXPECT_EQ(before[0].points.front(), (Point{-1200, 2280}));  // start column -1440
    EXPECT_NEAR(YAt(before[0].points, 4080), 2280, 10);         // D = 4080
    EXPECT_LT(YAt(before[0].points, 4081), YAt(before[0].points, 4080));
}

TEST(Curves, GroupsInTheirColoursAndOrder) {
    using C = base::Rgb;
    const std::map<Group, std::vector<C>> expected = {
        {Group::Primary, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
        {Group::Secondary, {{255, 255, 0}, {255, 0, 255}, {0, 255, 255}}},
        {Group::Astrological,
         {{255, 200, 100},
          {255, 200, 100},
          {100, 200, 255},
          {100, 200, 255},
          {200, 255, 100},
          {200, 255, 100},
          {255, 255, 255},
          {255, 255, 255}}},
    };
    for (const auto& [group, colours] : expected) {
        const auto curves = bio::GroupCurves(group, 9000);
        ASSERT_EQ(curves.size(), colours.size());
        for (size_t i = 0; i < curves.size(); ++i)
            EXPECT_EQ(curves[i].colour, colours[i]) << static_cast<int>(group) << ' ' << i;
    }
}

TEST(Curves, ASecondaryCurveIsTheMeanOfItsTwoPrimaryWaves) {
    const int64_t span = 10000;
    const auto primary = bio::GroupCurves(Group::Primary, span);
    const auto secondary = bio::GroupCurves(Group::Secondary, span);
    // Wherever the forward or the reverse curve holds the point, the mean lies between.
    const auto primaryAt = [&](size_t cycle, double x) {
        const bio::Polyline& forward = primary[cycle].points;
        return x >= forward.front().x ? YAt(forward, x) : YAt(primary[cycle + 3].points, x);
    };
    for (double x : {0.0, 1.0, 2500.0, 3840.0, 7440.0}) {
        EXPECT_NEAR(YAt(secondary[0].points, x), (primaryAt(0, x) + primaryAt(1, x)) / 2, 1e-9) << x;  // 23 and 28
        EXPECT_NEAR(YAt(secondary[1].points, x), (primaryAt(2, x) + primaryAt(1, x)) / 2, 1e-9) << x;  // 33 and 28
        EXPECT_NEAR(YAt(secondary[2].points, x), (primaryAt(2, x) + primaryAt(0, x)) / 2, 1e-9) << x;  // 33 and 23
    }
    // It starts at x = 0 from that mean, not from the zero line.
    EXPECT_EQ(secondary[0].points.front().x, 0);
    EXPECT_NEAR(secondary[0].points.front().y, (primaryAt(0, 0) + primaryAt(1, 0)) / 2, 1e-9);
    EXPECT_NE(secondary[0].points.front().y, 2280);
}

// Each group switch draws its own group, and a repaint finds the switch of the group it shows.
TEST(Curves, EachCycleReadAtAColumnAsTheChartDrawsIt) {
    using V = bio::CycleValue;
    // On the birth date every cycle rises through zero at 4080; 5.5 days on the 23-day cycle tops.
    EXPECT_EQ(bio::GroupValuesAt(Group::Primary, 0, 4080),
              (std::vector<V>{{"physikalisch", 0}, {"emotional", 0}, {"intellektuell", 0}}));
    EXPECT_EQ(bio::GroupValuesAt(Group::Primary, 0, 5400)[0], (V{"physikalisch", 100}));
    // Left of the birth the reverse curves are read.
    EXPECT_EQ(bio::GroupValuesAt(Group::Primary, 0, 4080 - 1320)[0], (V{"physikalisch", -100}));
    // Each group in its legend's order, the astrological four too.
    const auto names = [](Group g) {
        std::vector<std::string> n;
        for (const V& v : bio::GroupValuesAt(g, 9000, 3840)) n.push_back(v.name);
        return n;
    };
    EXPECT_EQ(names(Group::Secondary), (std::vector<std::string>{"Leidenschaft", "Herrschaft", "Weisheit"}));
    EXPECT_EQ(names(Group::Astrological),
              (std::vector<std::string>{"Intuitiv", "Spirituell", "Ästhetik", "Selbstbewußtsein"}));
    EXPECT_EQ(bio::GroupValuesText(Group::Primary, 0, 4080), "physikalisch 0 %, emotional 0 %, intellektuell 0 %");
}

TEST(GroupLabels, EachGroupHasOneLabelAndBack) {
    for (const Group g : {Group::Primary, Group::Secondary, Group::Astrological})
        EXPECT_EQ(bio::GroupOfLabel(bio::LabelOfGroup(g)), g) << static_cast<int>(g);
    EXPECT_EQ(bio::GroupOfLabel(bio::kPrimaryLabel), Group::Primary);
    for (const int label : {0, 1, 8, 12, 32, bio::kTodayLabel}) EXPECT_FALSE(bio::GroupOfLabel(label)) << label;
}

TEST(ReadOut, DateAndTimeUnderTheMouse) {
    const int64_t chart = KalenderModul::DayNumber(2000, 6, 15);
    const std::pair<double, const char*> cases[] = {
        {3840, "15.06.2000"},           // the left edge of the chart date's column
        {3960, "15.06.2000 12:00:00"},  // its middle
        {3855, "15.06.2000 01:30:00"},  // one pixel on
        {3825, "14.06.2000 22:30:00"}, {0, "30.05.2000"}, {7440, "30.06.2000"}, {7800, "01.07.2000 12:00:00"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(bio::MomentText(chart, x), text) << x;
}

TEST(ReadOut, PercentInsideTheBandOnly) {
    const std::pair<double, const char*> cases[] = {
        {120, "  100%"}, {2280, "  0%"}, {4440, "  -100%"}, {1200, "  50%"}, {2226, "  2%"},  // 2.5: halves go to even
        {2118, "  8%"},                                                                       // 7.5
        {2334, "  -2%"},                                                                      // -2.5
        {2300, "  -1%"},
    };
    for (const auto& [y, text] : cases) EXPECT_EQ(bio::PercentText(y), text) << y;
    for (double y : {119.0, 4441.0, 0.0, 4800.0}) EXPECT_FALSE(bio::PercentText(y)) << y;
}

TEST(MoveEffect, OnlyTheLabelUnderTheMouseIsHighlighted) {
    const std::vector<int> held = {7, 9, 10, 11};
    bio::Hover hover;
    std::map<int, bool> bold;
    const auto moveTo = [&](int index) {
        for (const auto& look : bio::MoveEffect(hover, index, 11, held)) bold[look.index] = look.highlighted;
        std::vector<int> shown;
        for (const auto& [i, on] : bold)
            if (on) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(moveTo(11), std::vector<int>{11});  // "Primärer Zyklus"
    EXPECT_EQ(moveTo(11), std::vector<int>{11});
    EXPECT_EQ(moveTo(7), std::vector<int>{7});  // on to "<<Heute"
    EXPECT_EQ(moveTo(32), std::vector<int>{});  // over the chart
    EXPECT_EQ(moveTo(9), std::vector<int>{9});
    EXPECT_EQ(moveTo(10), std::vector<int>{10});
    EXPECT_EQ(moveTo(32), std::vector<int>{});
    EXPECT_EQ(moveTo(10), std::vector<int>{10});  // back onto the label last highlighted
    EXPECT_EQ(hover.hoverIndex, 10);
    EXPECT_EQ(hover.highlightedIndex, 10);
}

}  // namespace
