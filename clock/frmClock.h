// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock window: a black, square, resizable window with the analog dial, the time and date in
// its title bar, the weekday under the dial, three small buttons for the companion windows and the
// alarm box. Its timers drive the hands, the docking of the companions, the alarm, the chimes and
// the stopwatch display.
#include "alarm/AlarmLogic.h"
#include "alarm/Chimes.h"
#include "clock/Docking.h"
#include "clock/FaceLayout.h"
#include "clock/Hands.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/Shapes.h"
#include "ui/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Opti;
class Kalender;
class frmErgebnis;
namespace platform {
struct Notification;
}

class frmClock final : public kit::Form {
public:
    frmClock();

    // The load step: runs once, when the window first comes into being.
    void Load();

    // Lays the face out for the window's size; runs on every size change.
    void LayoutFace();

    // Timer ticks, public so that tests drive them with the fake clock.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer5_Timer();
    void Timer6_Timer();

    // The new day's step, run by the day check: the calendar turns to today and today's entry, if
    // there is one, arms the alarm at its time.
    void StartNewDay();

    // The alarm: on when lblOnOff reads "ALARM AUS", otherwise off; then the dot follows the time.
    void ToggleAlarm();
    // Switches the alarm on at the time the options window's alarm box holds now, whatever state
    // it was in: every new alarm time arms the alarm.
    void ArmAlarm();
    // Reads the alarm time from the options window and puts the dot on its minute mark.
    void PlaceAlarmDot();
    bool AlarmOn() const;

    // The stopwatch on the dial: its hands and ring shown and running (START), frozen (STOP),
    // hidden again (RESET).
    void ShowStopwatch();
    void StopStopwatch();
    void HideStopwatch();

    // The clock window's commands.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mnuSteuer_Click();
    // Shows or hides the five controls as the controls flag says, with the menu tick.
    void ApplyControlsFlag();
    // Ticks the menu items of the companion windows as the window flags say.
    void ApplyCompanionFlags();
    // While the clock is minimised its companion windows are off the screen; restored, the open
    // ones come back docked.
    void FollowWindowState();

    const dial::FaceLayout& Face() const { return face_; }

    // The companion windows, each made and loaded on its first touch: given by whoever makes the
    // clock, before its load step. LoadedAgeCalc gives the age calculator only when it exists
    // already, for the steps that need not make it.
    std::function<Opti&()> Options;
    std::function<Kalender&()> Calendar;
    std::function<frmErgebnis&()> AgeCalc;
    std::function<frmErgebnis*()> LoadedAgeCalc;

    // Event, wired where the windows are made: a reminder came due (the alarm's first second,
    // today's note at start-up and at midnight), to be told to the desktop.
    std::function<void(const platform::Notification&)> ReminderDue;

    // The window flags, 0 or 1: restored at start-up, changed by the commands, stored at shutdown.
    int16_t ControlsShown = 0;
    int16_t OptionsShown = 0;
    int16_t AgeCalcShown = 0;
    int16_t CalendarShown = 0;
    // Set once the load step has laid out the face; the small window's controls hide only after.
    bool ClockLoaded = false;

    // Dial and controls, in painting order: later items lie on top.
    kit::Shape shpCircle1;                           // the dial; its border shows the alarm state
    kit::Shape shpCircle4;                           // the stopwatch ring
    kit::LineControl linthours, lintmins, lintsecs;  // stopwatch hands
    kit::LineControl linhrs, linmins, linsecs;       // the hands
    kit::Shape shpCircle2;                           // the hub over the hands' common end
    kit::Shape shpCircle3;                           // the alarm dot

    kit::ControlArray<kit::Label> lblNum;
    kit::Label Label1;  // the weekday under the dial
    kit::Label lblOnOff;
    kit::CheckBox chkOnOff;
    kit::CommandButton Command1, Command2, Command3;

    kit::Timer Timer1;  // 25 ms: title and date line, docking, hands, tick ring
    kit::Timer Timer2;  // 1 s: keeps the window square, the alarm check
    kit::Timer Timer3;  // 10 ms while the stopwatch runs: its label and hands
    kit::Timer Timer5;  // 50 ms: the chime check, then the day check
    kit::Timer Timer6;  // 50 ms while the stopwatch runs: the running light on the first ten ticks

    kit::Menu mnuPop;
    kit::MenuItem& mnuAlmi;
    kit::MenuItem& mnuOpt;
    kit::MenuItem& mnuKal;
    kit::MenuItem& mnuAge;
    kit::MenuItem& mnuSteuer;

    // What the hands timer last read, for the chimes.
    alarms::NowTime Now;
    // The chime memory, filled at load so that start-up sounds no chime.
    alarms::ChimeMemory Chimes;
    // Today's weekday in capitals, filled by the day check; shown under the dial.
    std::string WeekdayText;
    // The alarm time as last accepted from the options window's alarm-time box.
    alarms::AlarmTime Alarm;
    // Set by an alarm check that played the alarm; the chime check keeps quiet then.
    bool AlarmRinging = false;

private:
    void OnMouseDown(int button, double x, double y);
    // The alarm as it rings today: on the day the clocks go forward, a time in the skipped hour
    // rings at the first minute after it.
    const alarms::AlarmTime& AlarmToday();
    void SwitchAlarmOff();
    dial::ClockRect Rect() const;
    // Hides a shown companion, or shows it at its opening place; the flag and the menu tick follow.
    // True when it was shown.
    bool ToggleCompanion(kit::Form& window, int16_t& shown, kit::MenuItem& item,
                         dial::WindowPos dial::OpenPlaces::*place);
    // Lets the window take the focus itself while none of its buttons is shown.
    void FocusWithoutControls();
    void PlaceStopwatchHands();
    void DrawTickRing();
    void PlaceCompanions();
    // Reads the local time when the wall-clock second has turned since the last reading (a cheap
    // look at the wall clock otherwise) and makes the time and date texts of the new second.
    void ReadClock();

    dial::FaceLayout face_{};
    bool faceReady_ = false;
    // The present second as last read: its wall-clock number, local time and texts.
    int64_t clockSecond_ = INT64_MIN;
    platform::LocalTime localNow_;
    std::string timeText_, dateText_, caption_;
    // What the title and hands show: the second, the window height the title was made for, and
    // whether the hands point into the present face's tables.
    int64_t shownSecond_ = INT64_MIN;
    int32_t titleHeight_ = -1;
    bool handsPlaced_ = false;
    // The window placements under which the companions were last docked.
    uint64_t dockedAt_ = 0;
    // The date whose weekday WeekdayText holds.
    std::string weekdayDate_;
    bool inToggle_ = false;
    // Whether the clock was minimised when its state last changed.
    bool wasMinimised_ = false;
    std::array<int, 3> alarmDay_{};
    alarms::AlarmTime alarmTodayFor_, alarmToday_;
    // The wipe count under which the tick ring was last drawn, and whether the stopwatch light
    // has drawn over it since.
    long ringWipeCount_ = -1;
    bool ringDrawnOver_ = false;
};
