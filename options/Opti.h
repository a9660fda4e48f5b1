#pragma once
// The options window: a small panel beside the clock with the alarm time and "minutes from now",
// the stopwatch, the three chime switches and the autostart switch. Its controls are its state;
// the other windows and start-up and shutdown ask for it through the methods below.
#include "alarm/Chimes.h"
#include "options/Stopwatch.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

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

    // Shows the stopwatch's time as the last display step left it.
    void ShowStopwatchTime();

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

    options::Stopwatch Stopwatch;

private:
    void Check1_Click();
};

// Registers (enable) or removes the command that starts the program with the desktop session.
void SetAutostart(const std::string& name, const std::vector<std::string>& command, bool enable);
