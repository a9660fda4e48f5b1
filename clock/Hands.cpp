// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Hands.h"

#include "base/TextNumber.h"

namespace dial {
namespace {

bool IsMark(int v) { return v >= 0 && v <= 60; }

int16_t WrapTenth(int v) { return static_cast<int16_t>((v % 10 + 10) % 10); }

}  // namespace

std::optional<HandMarks> MarksOf(const alarms::NowTime& now) {
    const auto hour = text::ToInt16(now.NowHour12 * 5.0 + now.NowMinute / 12.0);
    if (!hour || !IsMark(*hour) || !IsMark(now.NowMinute) || !IsMark(now.NowSecond)) return std::nullopt;
    return HandMarks{now.NowSecond, now.NowMinute, *hour};
}

StopwatchLight StopwatchLightTicks(int16_t stopwatchTenths) {
    // The tenths are a digit; taking any other value modulo 10 keeps the light on its ten ticks.
    return {WrapTenth(stopwatchTenths), WrapTenth(stopwatchTenths - 1), WrapTenth(stopwatchTenths - 2)};
}

}  // namespace dial
