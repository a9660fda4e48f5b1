// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmLogic.h"

#include "base/TextNumber.h"

namespace alarms {
namespace {

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The box limits its text to five characters, not bytes: a typed letter outside ASCII is one
// character of the UTF-8 text however many bytes it takes.
size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += StartsCharacter(c) ? 1 : 0;
    return n;
}

// Up to two characters starting at character index first.
std::string_view TwoCharacters(std::string_view s, size_t first) {
    size_t begin = 0;
    for (size_t seen = 0; begin < s.size(); ++begin) {
        if (StartsCharacter(s[begin]) && seen++ == first) break;
    }
    size_t end = begin;
    for (size_t taken = 0; end < s.size(); ++end) {
        if (StartsCharacter(s[end]) && taken++ == 2) break;
    }
    return s.substr(begin, end - begin);
}

int16_t ReadNumber(std::string_view s) { return text::TextToInt16(s).value_or(0); }

void AppendTwoDigits(std::string& out, int v) {
    const std::string digits = std::to_string(v);
    if (digits.size() == 1) out += '0';
    out += digits;
}

}  // namespace

std::optional<AlarmTime> ReadAlarmTime(std::string_view alarmTimeText) {
    const size_t length = CharacterCount(alarmTimeText);
    if (length != 4 && length != 5) return std::nullopt;
    AlarmTime t;
    t.AlarmHour = ReadNumber(TwoCharacters(alarmTimeText, 0));
    t.AlarmHour12 = static_cast<int16_t>(t.AlarmHour > 11 ? t.AlarmHour - 12 : t.AlarmHour);
    t.AlarmMinute = ReadNumber(TwoCharacters(alarmTimeText, length == 5 ? 3 : 2));
    return t;
}

AlarmTime AlarmOnDay(const AlarmTime& alarm, const std::function<bool(int hour, int minute)>& shows) {
    const int h = alarm.AlarmHour, m = alarm.AlarmMinute;
    // A time the clock never shows on any day stays as it is: it never rings, as before.
    if (h < 0 || h > 23 || m < 0 || m > 59 || shows(h, m)) return alarm;
    for (int later = h * 60 + m + 1; later < 24 * 60; ++later) {
        if (!shows(later / 60, later % 60)) continue;
        const auto hour = static_cast<int16_t>(later / 60);
        return {hour, static_cast<int16_t>(hour > 11 ? hour - 12 : hour), static_cast<int16_t>(later % 60)};
    }
    return alarm;
}

HourMinute ReadHourMinute(std::string_view timeText) {
    return {ReadNumber(TwoCharacters(timeText, 0)), ReadNumber(TwoCharacters(timeText, 3))};
}

bool InAlarmMinute(HourMinute now, const AlarmTime& alarm) {
    return now.Hour == alarm.AlarmHour && now.Minute == alarm.AlarmMinute;
}

AlarmCheck CheckAlarm(bool alarmOn, HourMinute now, const AlarmTime& alarm) {
    if (alarmOn && InAlarmMinute(now, alarm)) return {true, kLabelWhite, kBorderRed};
    const bool stillToCome =
        now.Hour < alarm.AlarmHour || (now.Hour == alarm.AlarmHour && now.Minute < alarm.AlarmMinute);
    return {false, kLabelBlack, !alarmOn || stillToCome ? kBorderBlue : kBorderRed};
}

bool PressSwitchesAlarmOff(bool alarmOn, HourMinute now, const AlarmTime& alarm) {
    return alarmOn && now.Hour >= alarm.AlarmHour && now.Minute >= alarm.AlarmMinute;
}

std::string MinutesAhead(std::string_view timeText, int32_t n) {
    const HourMinute start = ReadHourMinute(timeText);
    int h = start.Hour;
    int m = start.Minute;
    // Step by step rather than by a closed form: an hour or minute out of range (a damaged text)
    // only falls back to 0 at the step where it runs over, and the loop keeps exactly that.
    for (int32_t i = 0; i < n; ++i) {
        if (m + 1 > 59) {
            m = 0;
            h = h + 1 > 23 ? 0 : h + 1;
        } else {
            ++m;
        }
    }
    std::string out;
    AppendTwoDigits(out, h);
    out += ':';
    AppendTwoDigits(out, m);
    return out;
}

}  // namespace alarms
