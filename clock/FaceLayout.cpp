#include "clock/FaceLayout.h"

#include <algorithm>
#include <cmath>

#include "settings/TextNumber.h"

namespace dial {
namespace {

// The angle of each step, summed in single precision in steps of 0.1047 while it stays at most
// 6.34. The rounding of that sum decides some table entries by a pixel, and the dial has always
// been drawn with it, so it is kept bit for bit. Step k fills entry 60 - k.
constexpr std::array<float, 61> kAngles = [] {
    std::array<float, 61> a{};
    int k = 0;
    for (float t = 0.0f; t <= 6.34f; t += 0.1047f) a[k++] = t;  // a 62nd step fails to compile
    return a;
}();
static_assert(kAngles[60] > 6.28f, "the angle sum must give 61 steps");

}  // namespace

SmallWindowControls SmallWindowVisibility(int32_t heightTwips, bool clockLoaded,
                                          int16_t controlsShown) {
    const auto decide = [&](int32_t minHeight) {
        if (heightTwips < minHeight && clockLoaded) return Visibility::Hide;
        return controlsShown == 1 ? Visibility::Show : Visibility::Leave;
    };
    return {decide(kButtonsMinHeight), decide(kLabelsMinHeight)};
}

OuterSize ClampClockSize(int32_t heightTwips) {
    const int32_t h = std::max(heightTwips, kMinClockHeight);
    return {h, h};
}

std::optional<int16_t> AlarmDotMark(int16_t alarmHour12, int16_t alarmMinute) {
    const auto m = text::ToInt16(alarmHour12 * 5.0 + alarmMinute / 12.0);
    if (!m || *m < 0 || *m > 60) return std::nullopt;
    return m;
}

std::optional<Place> AlarmDotPlace(const FaceLayout& face, int16_t alarmHour12,
                                   int16_t alarmMinute, double dotWidth, double dotHeight) {
    const auto m = AlarmDotMark(alarmHour12, alarmMinute);
    if (!m) return std::nullopt;
    const Point16 centre = face.TickOuter[*m];
    return Place{centre.X - dotWidth / 2, centre.Y - dotHeight / 2};
}

std::optional<FaceLayout> LayoutFace(const FaceInput& in) {
    const FaceControlSizes& sz = in.Sizes;
    FaceLayout f;

    const auto cx = text::ToInt16(in.ClientWidth / 2);
    const auto cy = text::ToInt16(in.ClientHeight / 2);
    const double dialLeft = in.ClientWidth / 10;
    const double dialWidth = in.ClientWidth - 2 * dialLeft;
    const double dialHeight = dialWidth;
    const auto radius = text::ToInt16(dialWidth / 2);
    const auto halfHeight = text::ToInt16(dialHeight / 2);
    if (!cx || !cy || !radius || !halfHeight) return std::nullopt;
    f.CenterX = *cx;
    f.CenterY = *cy;
    f.DialRadius = *radius;
    f.DialHalfHeight = *halfHeight;

    const double dialTop = f.CenterY - f.DialHalfHeight;
    f.Dial = {dialLeft, dialTop, dialWidth, dialHeight};
    f.Hub = {dialLeft + f.DialRadius - sz.HubWidth / 2, dialTop + f.DialHalfHeight - sz.HubHeight / 2};
    const double ringWidth = 0.8 * dialWidth;
    const double ringHeight = 0.8 * dialHeight;
    f.StopwatchRing = {f.CenterX - ringWidth / 2, f.CenterY - ringHeight / 2, ringWidth, ringHeight};

    const struct {
        PointTable* table;
        double factor;
    } rings[] = {{&f.SecondRing, 0.7}, {&f.HourRing, 0.45},   {&f.MinuteRing, 0.6},
                 {&f.NumeralRing, 0.9}, {&f.TickInner, 0.7}, {&f.TickOuter, 0.8}};
    for (int k = 0; k < 61; ++k) {
        const double t = kAngles[k];
        const double s = std::sin(t);
        const double c = std::cos(t);
        for (const auto& ring : rings) {
            const auto x = text::ToInt16(f.CenterX - s * (f.DialRadius * ring.factor));
            const auto y = text::ToInt16(f.CenterY - c * (f.DialRadius * ring.factor));
            if (!x || !y) return std::nullopt;
            ring.table->X[60 - k] = *x;
            ring.table->Y[60 - k] = *y;
        }
    }

    for (int n = 1; n <= 12; ++n) {
        const int digits = n < 10 ? 1 : 2;
        const Point16 p = f.NumeralRing[5 * n];
        f.Numerals[n - 1] = {static_cast<double>(p.X - 3 * digits), static_cast<double>(p.Y - 7)};
    }

    f.DateLineTop = in.ClientHeight - sz.DateLineHeight + 1;
    f.AlarmBox = {in.ClientWidth - sz.AlarmBoxWidth, 1};
    f.AlarmLabelLeft = in.ClientWidth - sz.AlarmLabelWidth - sz.AlarmBoxWidth - 5;
    f.AlarmDot = AlarmDotPlace(f, in.AlarmHour12, in.AlarmMinute, sz.AlarmDotWidth, sz.AlarmDotHeight);
    return f;
}

}  // namespace dial
