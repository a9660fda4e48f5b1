// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/Stopwatch.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace options {
namespace {

std::optional<int16_t> Mark(int64_t v) {
    if (v < 0 || v > 60) return std::nullopt;
    return static_cast<int16_t>(v);
}

// Moves a hand only when its new mark is on the table; a hand off the table stays where it is.
bool MoveHand(std::optional<int16_t>& shown, std::optional<int16_t> mark) {
    if (!mark || shown == mark) return false;
    shown = mark;
    return true;
}

char* Append(char* out, char* last, int64_t v) { return std::to_chars(out, last, v).ptr; }

}  // namespace

TbuttonResult Tbutton(std::string_view caption, Stopwatch& sw, int32_t tickNow) {
    if (caption == kStartCaption) {
        sw.StopwatchStartTick = tickNow;
        sw.StopwatchRunning = true;
        return {StopwatchCommand::Start, kStopCaption};
    }
    if (caption == kStopCaption) return {StopwatchCommand::Stop, kResetCaption};
    if (caption == kResetCaption) {
        sw = Stopwatch{};
        sw.Shown.Label.assign(1, ' ');  // one blank
        return {StopwatchCommand::Reset, kStartCaption};
    }
    return {};
}

bool StopwatchDisplayStep(Stopwatch& sw, int32_t tickNow) {
    // The time between two readings of the counter, taken round its wrap: a run that sees the
    // counter pass from its highest value to its lowest (every 24.8 days of a computer's uptime)
    // still counts on, up to 49.7 days.
    const uint32_t start = static_cast<uint32_t>(static_cast<int32_t>(sw.StopwatchStartTick));
    const auto ms = static_cast<int64_t>(static_cast<uint32_t>(tickNow) - start);
    if (ms >= 100) sw.StopwatchTenths = static_cast<int16_t>(ms / 100 % 10);
    const int64_t wholeSeconds = ms / 1000;
    if (ms >= 1000) sw.StopwatchSeconds = static_cast<float>(wholeSeconds);

    // Whole seconds below 2^33 / 1000 are exact in a float's 24-bit mantissa.
    const auto seconds = static_cast<int64_t>(sw.StopwatchSeconds);
    sw.ElapsedMinutes = static_cast<int32_t>(seconds / 60);
    sw.ElapsedHours = static_cast<int32_t>(seconds / 3600);

    const int64_t s = seconds > 59 ? seconds % 60 : seconds;
    const int64_t m = sw.ElapsedMinutes >= 60 ? sw.ElapsedMinutes % 60 : sw.ElapsedMinutes;
    const int64_t h12 = sw.ElapsedHours > 11 ? sw.ElapsedHours % 12 : sw.ElapsedHours;

    // "h:m:s.t"; the hours are not reduced. At most 4 numbers of 11 characters and 3 separators.
    char buf[64];
    char* const last = buf + sizeof buf;
    char* p = Append(buf, last, sw.ElapsedHours);
    *p++ = ':';
    p = Append(p, last, m);
    *p++ = ':';
    p = Append(p, last, s);
    *p++ = '.';
    p = Append(p, last, sw.StopwatchTenths);
    const std::string_view label(buf, static_cast<size_t>(p - buf));

    bool changed = false;
    if (sw.Shown.Label != label) {
        sw.Shown.Label.assign(label);  // a label this short stays in the string's own buffer
        changed = true;
    }
    changed |= MoveHand(sw.Shown.SecondMark, Mark(s));
    changed |= MoveHand(sw.Shown.MinuteMark, Mark(m));
    changed |= MoveHand(sw.Shown.HourMark, Mark(h12 * 5));
    return changed;
}

}  // namespace options
