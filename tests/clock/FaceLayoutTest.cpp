// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/FaceLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dial;

FaceLayout Layout(double clientWidth, double clientHeight, int16_t alarmHour12 = 0, int16_t alarmMinute = 0) {
    FaceInput in;
    in.ClientWidth = clientWidth;
    in.ClientHeight = clientHeight;
    in.AlarmHour12 = alarmHour12;
    in.AlarmMinute = alarmMinute;
    const auto face = LayoutFace(in);
    EXPECT_TRUE(face.has_value());
    return face.value_or(FaceLayout{});
}

// A window of 3690 × 3690 twips has a client area of 225 × 202 pixels.
TEST(FaceLayout, DialCentreAndControlsOfTheStandardWindow) {
    const FaceLayout f = Layout(225, 202);
    EXPECT_EQ(f.CenterX, 112);  // 112.5 goes to the even neighbour
    EXPECT_EQ(f.CenterY, 101);
    EXPECT_EQ(f.DialRadius, 90);
    EXPECT_EQ(f.DialHalfHeight, 90);
    EXPECT_EQ(f.Dial, (Box{22.5, 11, 180, 180}));
    EXPECT_EQ(f.Hub, (Place{104, 92.5}));
    EXPECT_EQ(f.StopwatchRing, (Box{40, 29, 144, 144}));
    EXPECT_EQ(f.DateLineTop, 188);
    EXPECT_EQ(f.AlarmBox, (Place{208, 1}));
    EXPECT_EQ(f.AlarmLabelLeft, 138);
}

TEST(FaceLayout, DialWidthKeepsItsFraction) {
    const FaceLayout f = Layout(227, 204);
    EXPECT_DOUBLE_EQ(f.Dial.Left, 22.7);
    EXPECT_DOUBLE_EQ(f.Dial.Width, 181.6);
    EXPECT_EQ(f.DialRadius, 91);
    EXPECT_EQ(f.Dial.Top, 102 - 91);
}

TEST(FaceLayout, TickOuterMarksTheQuarters) {
    const FaceLayout f = Layout(225, 202);
    EXPECT_EQ(f.TickOuter[60], (Point16{112, 29}));
    EXPECT_EQ(f.TickOuter[15], (Point16{184, 101}));
    EXPECT_EQ(f.TickOuter[30], (Point16{112, 173}));
    EXPECT_EQ(f.TickOuter[45], (Point16{40, 101}));
}

// Radius 90 × 0.45 = 40.5 puts HourRing's quarter points on halves, where the rounding and the
// exact angle of each step decide: entry 60 (exactly 12 o'clock) has y 60.5 and goes to the even
// 60; entry 0 lies a hair past 12 o'clock at y 60.50003 and goes to 61.
TEST(FaceLayout, EntryZeroLiesJustPastTwelve) {
    const FaceLayout f = Layout(225, 202);
    EXPECT_EQ(f.HourRing[60], (Point16{112, 60}));
    EXPECT_EQ(f.HourRing[0], (Point16{112, 61}));
    EXPECT_EQ(f.HourRing.X[15], 152);  // 152.49998
    EXPECT_EQ(f.HourRing.X[45], 72);   // 71.500002
}

// The angle is summed in single precision; at this size step 52 (entry 8) lands at y 97.49989,
// where an angle computed as 52 × 0.1047 in double would give 97.50005 and round up.
TEST(FaceLayout, AngleIsSummedInSinglePrecision) {
    const FaceLayout f = Layout(349, 326);
    EXPECT_EQ(f.SecondRing.Y[8], 97);
    EXPECT_EQ(f.TickInner.Y[8], 97);
}

TEST(FaceLayout, TheKeptSinesAndCosinesAreTheCLibrarys) {
    for (int k = 0; k < 61; ++k) {
        const double t = kStepAngles[k];
        EXPECT_EQ(kStepTrig[k].Sin, std::sin(t)) << k;
        EXPECT_EQ(kStepTrig[k].Cos, std::cos(t)) << k;
    }
}

TEST(FaceLayout, NumeralsSitLeftOfAndAboveTheirPoint) {
    const FaceLayout f = Layout(225, 202);
    // "12" at NumeralRing entry 60 (112, 20): two digits, 6 pixels to the left.
    EXPECT_EQ(f.Numerals[11], (Place{106, 13}));
    // "9" at entry 45 (31, 101): one digit, 3 pixels to the left.
    EXPECT_EQ(f.Numerals[8], (Place{28, 94}));
    // "3" at entry 15 (193, 101).
    EXPECT_EQ(f.Numerals[2], (Place{190, 94}));
}

TEST(FaceLayout, AlarmDotCentredOnTheAlarmMark) {
    // 7:30 is mark 38, TickOuter (58, 149); the dot is 8 pixels across.
    const FaceLayout f = Layout(225, 202, 7, 30);
    ASSERT_TRUE(f.AlarmDot.has_value());
    EXPECT_EQ(*f.AlarmDot, (Place{54, 145}));
    // An hour beyond the dial leaves the dot where it is.
    EXPECT_FALSE(Layout(225, 202, 13, 0).AlarmDot.has_value());
}

TEST(FaceLayout, AlarmDotMark) {
    struct Case {
        int16_t hour12, minute;
        std::optional<int16_t> mark;
    };
    const Case cases[] = {
        {7, 30, 38},   // 37.5 goes to 38
        {0, 0, 0},     // 00:00 and 12:00 alike
        {0, 6, 0},     // 0.5 goes to 0
        {0, 18, 2},    // 1.5 goes to 2
        {11, 59, 60},  // 59.92
        {11, 66, 60},  // 60.5 goes to 60, still on the dial
        {11, 67, std::nullopt},
        {13, 0, std::nullopt},
        {-1, 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AlarmDotMark(c.hour12, c.minute), c.mark) << c.hour12 << ":" << c.minute;
}

TEST(FaceLayout, ClientTooLargeFor16BitsKeepsThePreviousLayout) {
    FaceInput in;
    in.ClientWidth = 60000;
    in.ClientHeight = 59977;
    EXPECT_FALSE(LayoutFace(in).has_value());
}

TEST(SmallWindow, ThresholdsHideOnlyAfterLoad) {
    using enum Visibility;
    struct Case {
        int32_t height;
        bool loaded;
        int16_t controlsShown;
        Visibility buttons, labels;
    };
    const Case cases[] = {
        {2834, true, 1, Hide, Hide},    {2835, true, 1, Show, Hide},
        {3314, true, 1, Show, Hide},    {3315, true, 1, Show, Show},
        {1500, true, 1, Hide, Hide},   // judged before the height is clamped
        {2834, false, 1, Show, Show},  // the load step's own layout never hides
        {2834, false, 0, Leave, Leave}, {3314, true, 0, Leave, Hide},
        {4365, true, 0, Leave, Leave},  // a hidden date line stays hidden when the window grows
        {4365, true, 2, Leave, Leave},  // only a flag of exactly 1 brings them back
    };
    for (const auto& c : cases) {
        const SmallWindowControls v = SmallWindowVisibility(c.height, c.loaded, c.controlsShown);
        EXPECT_EQ(v.Buttons, c.buttons) << c.height << " " << c.loaded << " " << c.controlsShown;
        EXPECT_EQ(v.Labels, c.labels) << c.height << " " << c.loaded << " " << c.controlsShown;
    }
}

TEST(SmallWindow, ClampKeepsTheWindowSquareAndNotTooSmall) {
    struct Case {
        int32_t height, expected;
    };
    for (const Case c : {Case{1500, 1830}, Case{1829, 1830}, Case{1830, 1830}, Case{4365, 4365}}) {
        const OuterSize s = ClampClockSize(c.height);
        EXPECT_EQ(s.Height, c.expected) << c.height;
        EXPECT_EQ(s.Width, c.expected) << c.height;
    }
}

}  // namespace
