// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily alarm without its window: reading the alarm time text, the decision of the one-second
// alarm check, the mouse press that switches a ringing or passed alarm off, and the arithmetic that
// sets the alarm some minutes ahead of a time of day. The clock window applies the results.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Units.h"

// Not `alarm`: that name is taken by the C library's alarm() wherever <unistd.h> is seen.
namespace alarms {

// The alarm label's captions; the label's caption is the alarm's on or off state.
inline constexpr std::string_view kAlarmOnCaption = "ALARM AN";
inline constexpr std::string_view kAlarmOffCaption = "ALARM AUS";

// The dial border: blue while the alarm is off or still to come today, red in and after its minute.
inline constexpr base::Rgb kBorderBlue{0, 0, 192};
inline constexpr base::Rgb kBorderRed{255, 0, 0};
// The alarm label on the black window: black is unseen, white shows it.
inline constexpr base::Rgb kLabelBlack{0, 0, 0};
inline constexpr base::Rgb kLabelWhite{255, 255, 255};

// What the alarm time text yields: AlarmHour (0..23 for a sensible text), AlarmHour12 (AlarmHour
// less 12 when above 11) and AlarmMinute.
struct AlarmTime {
    int16_t AlarmHour = 0;
    int16_t AlarmHour12 = 0;
    int16_t AlarmMinute = 0;
    friend bool operator==(const AlarmTime&, const AlarmTime&) = default;
};

// Reads HH:MM or H:MM: the hour from the first two characters, the minute from the two characters
// after the colon's place (the fourth and fifth of five, the third and fourth of four). Any other
// length, as while the user is typing, gives nothing, and the caller keeps its last values. The
// dot's minute mark for the result is dial::AlarmDotMark(AlarmHour12, AlarmMinute).
std::optional<AlarmTime> ReadAlarmTime(std::string_view alarmTimeText);

// The alarm as it rings on one day. On the day the clocks go forward, a time inside the skipped
// hour never shows on the clock: such an alarm rings in the first minute after the gap instead
// (02:30 in Central Europe rings at 03:00), so that nobody sleeps through it. Every other alarm,
// the repeated hour of the day the clocks go back included, rings as the clock shows its time.
// `shows(hour, minute)` tells whether that day's clock shows a time of day.
AlarmTime AlarmOnDay(const AlarmTime& alarm, const std::function<bool(int hour, int minute)>& shows);

// Hour (0..23) and minute of a time text HH:MM:SS, from its characters 1-2 and 4-5.
struct HourMinute {
    int16_t Hour = 0;
    int16_t Minute = 0;
    friend bool operator==(const HourMinute&, const HourMinute&) = default;
};
HourMinute ReadHourMinute(std::string_view timeText);

// True while the clock stands in the alarm's own minute.
bool InAlarmMinute(HourMinute now, const AlarmTime& alarm);

// One tick of the one-second alarm check, for the alarm box ticked (alarmOn) or not.
struct AlarmCheck {
    // Play "alarm" and set AlarmRinging; when false, AlarmRinging is cleared.
    bool Ring = false;
    base::Rgb Label = kLabelBlack;
    base::Rgb Border = kBorderBlue;
    friend bool operator==(const AlarmCheck&, const AlarmCheck&) = default;
};
AlarmCheck CheckAlarm(bool alarmOn, HourMinute now, const AlarmTime& alarm);

// Whether a left or middle press on the dial switches the alarm off: only while it is on, and only
// when the hour has reached AlarmHour and the minute has reached AlarmMinute, each compared on its
// own (at 19:10 an 18:30 alarm stays on, at 19:40 it goes off).
bool PressSwitchesAlarmOff(bool alarmOn, HourMinute now, const AlarmTime& alarm);

// The hour and minute of a time text moved n minutes ahead, one minute at a time, as HH:MM (a
// leading "0" for a single digit). 23:59 plus one gives 00:00. The start-up preset is n = 1.
std::string MinutesAhead(std::string_view timeText, int32_t n);

}  // namespace alarms
