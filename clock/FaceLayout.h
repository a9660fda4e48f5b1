// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock face laid out for the window's size: the dial, hub, stopwatch ring, the control
// places, and the six point tables that every hand, tick and the alarm dot is placed by. All the
// trigonometry of the face happens here, once per size change; the timers only look entries up.
#include <array>
#include <cstdint>
#include <optional>

namespace dial {

// Twips of the clock window's outer height below which the layout hides controls, and the
// smallest height it allows.
inline constexpr int32_t kButtonsMinHeight = 2835;
inline constexpr int32_t kLabelsMinHeight = 3315;
inline constexpr int32_t kMinClockHeight = 1830;

// What the layout does with a group of controls: hide them, show them, or leave them as they are.
enum class Visibility { Hide, Show, Leave };

struct SmallWindowControls {
    Visibility Buttons;  // chkOnOff, Command1, Command2, Command3
    Visibility Labels;   // lblOnOff and the date line Label1
};

// Small windows lose their controls, but only once the load step has set ClockLoaded; a larger
// window gets them back only while ControlsShown is 1. Takes the height before it is clamped.
SmallWindowControls SmallWindowVisibility(int32_t heightTwips, bool clockLoaded, int16_t controlsShown);

struct OuterSize {
    int32_t Width;
    int32_t Height;
};

// The clock window stays square and at least kMinClockHeight twips high.
OuterSize ClampClockSize(int32_t heightTwips);

// The face's points lie at 61 steps of angle. Their sines and cosines are kept as numbers, the ones
// the C library's sin and cos give, so that laying out the face calls neither: their tables would
// otherwise stay in the program's memory all day for sixty-one values.
struct StepTrig {
    double Sin;
    double Cos;
};
extern const std::array<float, 61> kStepAngles;  // step k, summed in single precision
extern const std::array<StepTrig, 61> kStepTrig;

struct Point16 {
    int16_t X;
    int16_t Y;
    friend bool operator==(const Point16&, const Point16&) = default;
};

// 61 points on one circle around the centre; entry i is minute mark i, clockwise from 12 o'clock.
// Entry 60 lies exactly at 12 o'clock, entry 0 a hair (0.0012 rad) clockwise of it.
struct PointTable {
    std::array<int16_t, 61> X{};
    std::array<int16_t, 61> Y{};
    // mark must lie in 0..60.
    Point16 operator[](int mark) const { return {X[mark], Y[mark]}; }
};

struct Place {
    double Left;
    double Top;
    friend bool operator==(const Place&, const Place&) = default;
};

struct Box {
    double Left;
    double Top;
    double Width;
    double Height;
    friend bool operator==(const Box&, const Box&) = default;
};

// Sizes of the controls the layout positions, in pixels (the initial sizes in twips / 15).
struct FaceControlSizes {
    double HubWidth = 17;  // shpCircle2
    double HubHeight = 17;
    double DateLineHeight = 15;   // Label1
    double AlarmBoxWidth = 17;    // chkOnOff
    double AlarmLabelWidth = 65;  // lblOnOff
    double AlarmDotWidth = 8;     // shpCircle3
    double AlarmDotHeight = 8;
};

struct FaceInput {
    // The client area in pixels, measured after the window has been clamped to its square size.
    double ClientWidth = 0;
    double ClientHeight = 0;
    FaceControlSizes Sizes;
    int16_t AlarmHour12 = 0;
    int16_t AlarmMinute = 0;
};

struct FaceLayout {
    int16_t CenterX = 0;
    int16_t CenterY = 0;
    int16_t DialRadius = 0;
    int16_t DialHalfHeight = 0;
    Box Dial{};           // shpCircle1
    Place Hub{};          // shpCircle2, which keeps its size
    Box StopwatchRing{};  // shpCircle4
    PointTable SecondRing;
    PointTable HourRing;
    PointTable MinuteRing;
    PointTable NumeralRing;
    PointTable TickInner;
    PointTable TickOuter;
    std::array<Place, 12> Numerals{};  // lblNum(0..11), showing 1..12
    double DateLineTop = 0;            // Label1 keeps its left
    Place AlarmBox{};                  // chkOnOff
    double AlarmLabelLeft = 0;         // lblOnOff keeps its top
    std::optional<Place> AlarmDot;     // nothing: the dot stays where it is
};

// The face for a client area. Nothing when a value would not fit 16 bits (a client area tens of
// thousands of pixels wide): the window then keeps its previous layout.
std::optional<FaceLayout> LayoutFace(const FaceInput& in);

// The alarm's minute mark AlarmHour12 × 5 + AlarmMinute / 12, halves to even; nothing when it lies
// outside 0..60, for which the tables hold no point.
std::optional<int16_t> AlarmDotMark(int16_t alarmHour12, int16_t alarmMinute);

// The alarm dot's top left corner when it is centred on TickOuter's entry for the alarm time.
std::optional<Place> AlarmDotPlace(const FaceLayout& face, int16_t alarmHour12, int16_t alarmMinute, double dotWidth,
                                   double dotHeight);

}  // namespace dial
