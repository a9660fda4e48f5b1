#include "clock/Hands.h"


#include "settings/TextNumber.h"

namespace dial {
namespace {

bool IsMark(int v) { return v >= 0 && v <= 60; }

// Two characters from position pos (0-based) read as a number; missing characters read as 0.
int16_t TwoDigitsAt(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    return text::TextToInt16(s.substr(pos, 2)).value_or(0);
}

int16_t WrapTenth(int v) { return static_cast<int16_t>((v % 10 + 10) % 10); }

}  // namespace

std::string TimeText(const platform::LocalTime& now) {
    // Formatted by hand: this runs sixty times a second and a printf costs more than the rest.
    std::string t(8, ':');
    const auto two = [&t](size_t at, int v) {
        v = v < 0 ? 0 : v % 100;
        t[at] = static_cast<char>('0' + v / 10);
        t[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, now.hour);
    two(3, now.minute);
    two(6, now.second);
    return t;
}

NowTime ReadNowTime(std::string_view timeText) {
    NowTime t;
    const int16_t hour = TwoDigitsAt(timeText, 0);
    t.NowHour12 = static_cast<int16_t>(hour > 11 ? hour - 12 : hour);
    t.NowMinute = TwoDigitsAt(timeText, 3);
    t.NowSecond = TwoDigitsAt(timeText, 6);
    return t;
}

std::optional<HandMarks> MarksOf(const NowTime& now) {
    const auto hour = text::ToInt16(now.NowHour12 * 5.0 + now.NowMinute / 12.0);
    if (!hour || !IsMark(*hour) || !IsMark(now.NowMinute) || !IsMark(now.NowSecond))
        return std::nullopt;
    return HandMarks{now.NowSecond, now.NowMinute, *hour};
}

StopwatchLight StopwatchLightTicks(int16_t stopwatchTenths) {
    // The tenths are a digit; taking any other value modulo 10 keeps the light on its ten ticks.
    return {WrapTenth(stopwatchTenths), WrapTenth(stopwatchTenths - 1), WrapTenth(stopwatchTenths - 2)};
}

}  // namespace dial
