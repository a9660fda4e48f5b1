// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: a small panel beside the clock with the alarm time and "minutes from now",
// the stopwatch, the three chime switches and the autostart switch. Its controls are its state;
// the other windows and start-up and shutdown ask for it through the methods below, and what it
// has to tell the clock it raises as an event.
#include "alarm/Chimes.h"
#include "options/Stopwatch.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <functional>
#include <string>

class Opti final : public kit::Form {
public:
    Opti();
    // The load step: the autostart entry brought in line with the stored flag.
    void Load();

    // Sets the alarm N minutes (the scroll bar's value) after the present minute.
    void HScroll1_Change();
    // One step of the stopwatch: START, STOP, RESET.
    void Tbutton();

    // The alarm time, as typed or set. Setting it arms the alarm, also when the text was there
    // already: every new alarm time, from the user, the start-up preset or a calendar entry, must
    // ring. A text that holds no time (a calendar entry without one) changes nothing: the alarm
    // keeps its time and stays on or off, so that nobody is woken by an alarm no one set.
    std::string AlarmTimeText() const;
    void SetAlarmTime(const std::string& text);

    // The three chime boxes.
    alarms::ChimeBoxes ChimeSwitches() const;
    // The stored chime flags: 0 unticks a box, 1 ticks it, anything else (or nothing) leaves it.
    void RestoreChimeSwitches(std::optional<int16_t> seconds, std::optional<int16_t> minutes,
                              std::optional<int16_t> hours);

    // The autostart box "beim WinStart"; setting it runs its click as the user's would.
    bool AutostartTicked() const;
    void SetAutostartTicked(bool ticked);
    // The keyboard focus to the alarm time, the first control, once the window is shown.
    void FocusAlarmTime();

    // The stopwatch, which this window owns and the clock shows on its dial. One display step
    // at the millisecond counter's tickNow: true when the label or a hand changed; the label
    // shows the new time at once.
    bool StepStopwatch(int32_t tickNow);
    // From START until RESET, also while stopped.
    bool StopwatchRunning() const { return stopwatch_.StopwatchRunning; }
    // The tenths digit that the running light on the dial shows.
    int16_t StopwatchTenths() const { return stopwatch_.StopwatchTenths; }
    // The marks the stopwatch's hands point to.
    const options::StopwatchShown& StopwatchMarks() const { return stopwatch_.Shown; }

    // Events, wired where the windows are made. AlarmTimeSet: the alarm time box changed, by
    // typing or by the program, or was set again to the time it holds; the alarm is to be armed.
    std::function<void()> AlarmTimeSet;
    // The stopwatch button's steps: the hands and ring on the dial shown and running, stopped,
    // hidden again.
    std::function<void()> StopwatchStarted;
    std::function<void()> StopwatchStopped;
    std::function<void()> StopwatchReset;

    kit::Frame Frame3;  // "ALARMZEIT"
    kit::TextBox txtAlarmTime;
    kit::ScrollBar HScroll1;
    kit::Label Label1;  // N
    kit::Label Label2;  // "Minute" / "Minuten"
    kit::Frame Frame2;  // "TIMER"
    kit::CommandButton cmdTimer;
    kit::Label lblTimer;
    kit::Frame Frame1;  // "Töne"
    kit::Label lblHMS;
    kit::CheckBox chkH, chkM, chkS;
    kit::CheckBox Check1;  // "beim WinStart"

private:
    void Check1_Click();
    // Shows the stopwatch's time as the last display step left it.
    void ShowStopwatchTime();

    options::Stopwatch stopwatch_;
};
