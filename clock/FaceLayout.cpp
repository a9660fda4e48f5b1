// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/FaceLayout.h"

#include <algorithm>
#include <cmath>

#include "base/TextNumber.h"

namespace dial {
namespace {

// The angle of each step, summed in single precision in steps of 0.1047 while it stays at most
// 6.34. The rounding of that sum decides some table entries by a pixel, and the dial has always
// been drawn with it, so it is kept bit for bit. Step k fills entry 60 - k.
constexpr std::array<float, 61> kAngles = [] {
    std::array<float, 61> a{};
    int k = 0;
    // t is the running single-precision sum and k the entry it fills, so a[k] holds the angle
    // after k steps.
    for (float t = 0.0f; t <= 6.34f; t += 0.1047f) a[k++] = t;  // a 62nd step fails to compile
    return a;
}();
// Entries the loop never reaches stay 0, so a last entry above 6.28 proves the sum filled all 61.
static_assert(kAngles[60] > 6.28f, "the angle sum must give 61 steps");

}  // namespace

// Exposes the compile-time sums under the header's name.
const std::array<float, 61> kStepAngles = kAngles;

// std::sin and std::cos of each step's angle, as the C library gives them (the face's tests check
// that it still does).
const std::array<StepTrig, 61> kStepTrig = {{
    {0x0p+0, 0x1p+0},
    {0x1.ac116f87d4596p-4, 0x1.fd323e98a60eap-1},
    {0x1.a9b9576a2963p-3, 0x1.f4d0d6c787455p-1},
    {0x1.3c602caafd1bbp-2, 0x1.e6f347b139be8p-1},
    {0x1.a06ca53f8f186p-2, 0x1.d3c0715920d4cp-1},
    {0x1.ffe99133d94f8p-2, 0x1.bb6e28229f75ep-1},
    {0x1.2ce59cba19ecp-1, 0x1.9e409c92fb643p-1},
    {0x1.568ace8f2ef97p-1, 0x1.7c899d422716fp-1},
    {0x1.7c6f9afa998a1p-1, 0x1.56a7b12e44e1fp-1},
    {0x1.9e29c38efc1a8p-1, 0x1.2d050eb431214p-1},
    {0x1.bb5ab8713f138p-1, 0x1.001671c50d60bp-1},
    {0x1.d3b0a178e02a2p-1, 0x1.a0b3a93772c47p-2},
    {0x1.e6e743a828488p-1, 0x1.3caa1d0fb9c38p-2},
    {0x1.f4c8c078e90b1p-1, 0x1.aa5172b33874ap-3},
    {0x1.fd2e2ce56771ap-1, 0x1.ad46c6838e72fp-4},
    {0x1.fffffe85fdc0fp-1, 0x1.371443e089d55p-12},
    {0x1.fd364d918630ap-1, -0x1.aadc062a72d61p-4},
    {0x1.f4d8eb0781669p-1, -0x1.a9212a05f43dap-3},
    {0x1.e6ff4ac5d3f41p-1, -0x1.3c162f096402bp-2},
    {0x1.d3d041c78c7e1p-1, -0x1.a0259042c3d25p-2},
    {0x1.bb8197456833ep-1, -0x1.ffa634fc49a1ap-2},
    {0x1.9e577333c975fp-1, -0x1.2cc62904106d6p-1},
    {0x1.7ca39aab65d84p-1, -0x1.566deceffc5c9p-1},
    {0x1.56c48be275db3p-1, -0x1.7c559bdcd1a3ap-1},
    {0x1.2d24753db6221p-1, -0x1.9e12ef36c82b3p-1},
    {0x1.00380b9c1e2cap-1, -0x1.bb474e337e15dp-1},
    {0x1.a0fa863ff7958p-2, -0x1.d3a0d70b7b9dep-1},
    {0x1.3cf3dc15bf476p-2, -0x1.e6db448d84b28p-1},
    {0x1.aae91629e054ap-3, -0x1.f4c0ad880cfddp-1},
    {0x1.ae7b0492849bp-4, -0x1.fd2a1bf023246p-1},
    {0x1.367442fcb611cp-11, -0x1.fffffa1e08db3p-1},
    {-0x1.a9a80063a9a2dp-4, -0x1.fd3a54ed3275dp-1},
    {-0x1.a889bdd5a0612p-3, -0x1.f4e0f20648435p-1},
    {-0x1.3bcc983832a7dp-2, -0x1.e70b3a14ab982p-1},
    {-0x1.9fdee6877fc3ep-2, -0x1.d3dff724981adp-1},
    {-0x1.ff6336d9cfd49p-2, -0x1.bb94e7e1e55b9p-1},
    {-0x1.2ca6dda974c18p-1, -0x1.9e6e28e8543dap-1},
    {-0x1.56512d09bcf2cp-1, -0x1.7cbd75cbe4504p-1},
    {-0x1.7c3bb80627a6fp-1, -0x1.56e143f09d424p-1},
    {-0x1.9dfc2b515c389p-1, -0x1.2d43c02c3c2ebp-1},
    {-0x1.bb33ef6eb8dc2p-1, -0x1.00598bbd880c5p-1},
    {-0x1.d39113b672909p-1, -0x1.a141350e248f6p-2},
    {-0x1.e6cf48da3a8d6p-1, -0x1.3d3d7342318bfp-2},
    {-0x1.f4b89b0f8841ep-1, -0x1.ab80789720f96p-3},
    {-0x1.fd2609543b148p-1, -0x1.afaee0b34a8e7p-4},
    {-0x1.fffff2c9f113bp-1, -0x1.d13e62433d7e8p-11},
    {-0x1.fd3e58f57708ep-1, 0x1.a8741801cb77fp-4},
    {-0x1.f4e8f628941d5p-1, 0x1.a7f24f3875504p-3},
    {-0x1.e71727d759ccep-1, 0x1.3b82f7fd31bb5p-2},
    {-0x1.d3efad15b79a6p-1, 0x1.9f982bcd8f5p-2},
    {-0x1.bba839f4fe613p-1, 0x1.ff2027ef7021p-2},
    {-0x1.9e84e0f1e8905p-1, 0x1.2c878a1dcfaaap-1},
    {-0x1.7cd754195010ep-1, 0x1.5634653c55307p-1},
    {-0x1.56fdfffaae73ep-1, 0x1.7c21cca85ecb2p-1},
    {-0x1.2d6302ea9b88cp-1, 0x1.9de569c413eb7p-1},
    {-0x1.007b037b8d75cp-1, 0x1.bb209223bcf36p-1},
    {-0x1.a187d2de1687cp-2, 0x1.d38150f8b548fp-1},
    {-0x1.3d86f9689ba14p-2, 0x1.e6c34cda1670dp-1},
    {-0x1.ac17b9482c719p-3, 0x1.f4b08766db4a4p-1},
    {-0x1.b0e27ab887dc8p-4, 0x1.fd21f4a8314b5p-1},
    {-0x1.35f43f716f02p-10, 0x1.ffffe88b86d37p-1},
}};

SmallWindowControls SmallWindowVisibility(int32_t heightTwips, bool clockLoaded, int16_t controlsShown) {
    // With the clock loaded and a height of 3000, the labels (below 3315) hide, while the buttons
    // (not below 2835) follow ControlsShown.
    const auto decide = [&](int32_t minHeight) {
        if (heightTwips < minHeight && clockLoaded) return Visibility::Hide;
        return controlsShown == 1 ? Visibility::Show : Visibility::Leave;
    };
    return {decide(kButtonsMinHeight), decide(kLabelsMinHeight)};
}

OuterSize ClampClockSize(int32_t heightTwips) {
    // The width copies the clamped height: 1500 gives 1830 × 1830.
    const int32_t h = std::max(heightTwips, kMinClockHeight);
    return {h, h};
}

std::optional<int16_t> AlarmDotMark(int16_t alarmHour12, int16_t alarmMinute) {
    // Computed in double before rounding. 3:30 gives 15 + 2.5 = 17.5, which becomes 18; 12:30
    // gives 62.5, past the last entry, so there is no mark.
    const auto m = text::ToInt16(alarmHour12 * 5.0 + alarmMinute / 12.0);
    if (!m || *m < 0 || *m > 60) return std::nullopt;
    return m;
}

std::optional<Place> AlarmDotPlace(const FaceLayout& face, int16_t alarmHour12, int16_t alarmMinute, double dotWidth,
                                   double dotHeight) {
    const auto m = AlarmDotMark(alarmHour12, alarmMinute);
    if (!m) return std::nullopt;
    const Point16 centre = face.TickOuter[*m];
    // The next line shifts the point up and left by half the dot's size: centre (100, 50) and an 8
    // × 8 dot give (96, 46).
    return Place{centre.X - dotWidth / 2, centre.Y - dotHeight / 2};
}

std::optional<FaceLayout> LayoutFace(const FaceInput& in) {
    const FaceControlSizes& sz = in.Sizes;
    FaceLayout f;

    const auto cx = text::ToInt16(in.ClientWidth / 2);
    const auto cy = text::ToInt16(in.ClientHeight / 2);
    // A margin of a tenth of the width on each side: ClientWidth 200 gives dialLeft 20, dialWidth
    // 160 and radius 80. The dial is a circle, so its height copies its width.
    const double dialLeft = in.ClientWidth / 10;
    const double dialWidth = in.ClientWidth - 2 * dialLeft;
    const double dialHeight = dialWidth;
    const auto radius = text::ToInt16(dialWidth / 2);
    const auto halfHeight = text::ToInt16(dialHeight / 2);
    // Any of the four values out of 16 bits abandons the layout before anything is filled.
    if (!cx || !cy || !radius || !halfHeight) return std::nullopt;
    f.CenterX = *cx;
    f.CenterY = *cy;
    f.DialRadius = *radius;
    f.DialHalfHeight = *halfHeight;

    // Built from the rounded centre and half height, so the dial sits centred vertically in the
    // client area: ClientHeight 220 gives 110 − 80 = 30.
    const double dialTop = f.CenterY - f.DialHalfHeight;
    f.Dial = {dialLeft, dialTop, dialWidth, dialHeight};
    // The hub's top left corner is the dial's centre less half the hub's size: 20 + 80 − 8.5 =
    // 91.5.
    f.Hub = {dialLeft + f.DialRadius - sz.HubWidth / 2, dialTop + f.DialHalfHeight - sz.HubHeight / 2};
    const double ringWidth = 0.8 * dialWidth;
    const double ringHeight = 0.8 * dialHeight;
    f.StopwatchRing = {f.CenterX - ringWidth / 2, f.CenterY - ringHeight / 2, ringWidth, ringHeight};

    // Each table is paired with its fraction of the radius; with radius 80 the hour ring lies 36
    // from the centre.
    const struct {
        PointTable* table;
        double factor;
    } rings[] = {{&f.SecondRing, 0.7},  {&f.HourRing, 0.45}, {&f.MinuteRing, 0.6},
                 {&f.NumeralRing, 0.9}, {&f.TickInner, 0.7}, {&f.TickOuter, 0.8}};
    // Subtracting s moves points left as the step grows, so step k turns counter-clockwise.
    // Storing it at 60 − k makes the entries run clockwise, with k = 0 (sine 0, cosine 1) landing
    // straight above the centre at entry 60.
    for (int k = 0; k < 61; ++k) {
        const double s = kStepTrig[k].Sin;
        const double c = kStepTrig[k].Cos;
        for (const auto& ring : rings) {
            const auto x = text::ToInt16(f.CenterX - s * (f.DialRadius * ring.factor));
            const auto y = text::ToInt16(f.CenterY - c * (f.DialRadius * ring.factor));
            // A point out of 16 bits returns nothing, so a half-filled table is never handed out.
            if (!x || !y) return std::nullopt;
            ring.table->X[60 - k] = *x;
            ring.table->Y[60 - k] = *y;
        }
    }

    for (int n = 1; n <= 12; ++n) {
        // Numeral n uses ring entry 5n (12 at entry 60, 3 at entry 15). Its label moves left 3
        // pixels per digit and up 7 from that point, so 12 shifts 6 left and 9 only 3.
        const int digits = n < 10 ? 1 : 2;
        const Point16 p = f.NumeralRing[5 * n];
        f.Numerals[n - 1] = {static_cast<double>(p.X - 3 * digits), static_cast<double>(p.Y - 7)};
    }

    // Near the bottom edge: ClientHeight 220 and the line's height of 15 give 206.
    f.DateLineTop = in.ClientHeight - sz.DateLineHeight + 1;
    f.AlarmBox = {in.ClientWidth - sz.AlarmBoxWidth, 1};
    // Leaves 5 pixels between the label and the box at the right edge: 200 − 65 − 17 − 5 = 113.
    f.AlarmLabelLeft = in.ClientWidth - sz.AlarmLabelWidth - sz.AlarmBoxWidth - 5;
    // An alarm time with no mark leaves AlarmDot empty.
    f.AlarmDot = AlarmDotPlace(f, in.AlarmHour12, in.AlarmMinute, sz.AlarmDotWidth, sz.AlarmDotHeight);
    return f;
}

}  // namespace dial
