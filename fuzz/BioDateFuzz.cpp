// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The biorhythm chart's dates as the age calculator hands them over: any birth fields become the
// numbers its lists are offered, the lists keep only what they hold (days 1 to 31, months 1 to 12,
// the chart's years), a date is drawn only when it exists; then every curve of the group lies on
// the chart's band and the read-out under any point of the chart is a date and time and a
// percentage in their forms.
#include "age/AgeLogic.h"
#include "base/TextNumber.h"
#include "biorhythm/Curves.h"
#include "calendar/KalenderModul.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstring>

namespace {

// What a drop-down list of the numbers first..last takes from a text: the number when it holds it.
std::optional<int> Listed(const std::string& text, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (text == std::to_string(n)) return n;
    return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 20) return 0;
    uint8_t raw[4];
    double point[2];
    std::memcpy(raw, data, sizeof raw);
    std::memcpy(point, data + 4, sizeof point);
    const auto f = fuzz::Fields(fuzz::Bytes(data + 20, size - 20), 3);
    const std::optional<int> day = Listed(age::NumberText(f[0]), 1, 31);
    const std::optional<int> month = Listed(age::NumberText(f[1]), 1, 12);
    const std::optional<int> year = Listed(age::NumberText(f[2]), bio::kFirstListYear, bio::kLastListYear);
    if (!day || !month || !year || *day > KalenderModul::DaysInMonth(*year, static_cast<int16_t>(*month))) return 0;

    const int chartYear = bio::kFirstListYear + raw[0] % (bio::kLastListYear - bio::kFirstListYear + 1);
    const int chartMonth = 1 + raw[1] % 12;
    const int chartDay = 1 + raw[2] % KalenderModul::DaysInMonth(chartYear, static_cast<int16_t>(chartMonth));
    const int64_t chart = KalenderModul::DayNumber(chartYear, chartMonth, chartDay);
    const int64_t span = chart - KalenderModul::DayNumber(*year, *month, *day);

    const auto group = static_cast<bio::Group>(1 + raw[3] % 3);
    for (const bio::Curve& curve : bio::GroupCurves(group, span)) {
        KV_FUZZ_CHECK(!curve.points.empty(), "an empty curve");
        for (const bio::Point& p : curve.points) {
            KV_FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y), "a point off the numbers");
            KV_FUZZ_CHECK(p.x <= bio::kChartEnd + 1, "x %.1f beyond the chart", p.x);
            KV_FUZZ_CHECK(
                p.y >= bio::kZeroLineY - bio::kAmplitude - 1e-6 && p.y <= bio::kZeroLineY + bio::kAmplitude + 1e-6,
                "y %.3f off the band", p.y);
        }
    }

    // The read-out anywhere over the chart picture (7815 x 4815 twips).
    const double x = std::isfinite(point[0]) ? std::fmod(std::fabs(point[0]), 7815.0) : 0.0;
    const double y = std::isfinite(point[1]) ? std::fmod(std::fabs(point[1]), 4815.0) : 0.0;
    const std::string moment = bio::MomentText(chart, x);
    KV_FUZZ_CHECK(moment.size() == 10 || moment.size() == 19, "moment %s", fuzz::Shown(moment).c_str());
    for (size_t i = 0; i < moment.size(); ++i) {
        const char c = moment[i];
        const bool ok = (i == 2 || i == 5)     ? c == '.'
                        : i == 10              ? c == ' '
                        : (i == 13 || i == 16) ? c == ':'
                                               : IsDigit(c);
        KV_FUZZ_CHECK(ok, "moment %s", fuzz::Shown(moment).c_str());
    }
    const std::optional<std::string> percent = bio::PercentText(y);
    KV_FUZZ_CHECK(percent.has_value() == (y >= 120 && y <= 4440), "percent at y %.3f", y);
    if (percent) {
        const double value = text::LeadingNumber(*percent);
        KV_FUZZ_CHECK(percent->starts_with("  ") && percent->ends_with("%") && value >= -100 && value <= 100,
                      "percent %s", fuzz::Shown(*percent).c_str());
    }
    return 0;
}
