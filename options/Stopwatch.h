// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stopwatch without its windows: the one button's cycle START -> STOP -> RESET -> START, and
// the 10 ms display step that turns the millisecond counter into the label and the three hands.
// The windows keep a Stopwatch, apply what these functions return and repaint only on a change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace options {

// The button's captions, which are the stopwatch's state.
inline constexpr std::string_view kStartCaption = "START";
inline constexpr std::string_view kStopCaption = "STOP";
inline constexpr std::string_view kResetCaption = "RESET";

// What lblTimer and the stopwatch hands show. A hand's mark is its entry in SecondRing, MinuteRing
// or HourRing; nothing while the hand has not been placed since the last reset.
struct StopwatchShown {
    std::string Label;  // lblTimer, empty at start
    std::optional<int16_t> SecondMark;
    std::optional<int16_t> MinuteMark;
    std::optional<int16_t> HourMark;
    friend bool operator==(const StopwatchShown&, const StopwatchShown&) = default;
};

struct Stopwatch {
    // From START until RESET, also while stopped; the hands timer leaves the tick ring alone then.
    bool StopwatchRunning = false;
    double StopwatchStartTick = 0;  // the millisecond counter at START
    int16_t StopwatchTenths = 0;    // the tenths digit, read by the stopwatch light
    float StopwatchSeconds = 0;     // whole seconds elapsed
    // Whole minutes and hours elapsed. 32 bits, so that a run of more than 32767 minutes (about
    // 23 days, which the counter allows) still counts on instead of freezing the minute hand.
    int32_t ElapsedMinutes = 0;
    int32_t ElapsedHours = 0;
    StopwatchShown Shown;
};

// One click on the button, chosen by its caption; any other caption does nothing.
enum class StopwatchCommand {
    None,
    Start,  // show the three hands and the ring, switch on Timer3 and Timer6, redraw the clock
    Stop,   // switch off Timer3 and Timer6; label and hands keep what they show
    Reset,  // show Shown.Label (one blank) and hide the three hands and the ring
};

struct TbuttonResult {
    StopwatchCommand Command = StopwatchCommand::None;
    std::string_view Caption;  // the button's new caption; empty for None (left as it is)
    friend bool operator==(const TbuttonResult&, const TbuttonResult&) = default;
};

// Steps the stopwatch by one click. tickNow is platform::clock().TickCount(); only START reads it.
TbuttonResult Tbutton(std::string_view caption, Stopwatch& sw, int32_t tickNow);

// One tick of the display timer. The elapsed time e = tickNow - StopwatchStartTick is taken round
// the counter's wrap, so a run across it counts on (up to 49.7 days).
// StopwatchTenths and StopwatchSeconds are e's hundreds digit and its digits but the last three,
// so they only change once e has at least three or four digits. Returns whether sw.Shown changed,
// that is whether the label or a hand has to be redrawn.
bool StopwatchDisplayStep(Stopwatch& sw, int32_t tickNow);

}  // namespace options
