#pragma once
// The options window: a small panel beside the clock with the alarm time and "minutes from now",
// the stopwatch, the three chime switches and the autostart switch. Its controls are its state:
// the alarm reads txtAlarmTime, the chimes read the three boxes, shutdown stores them.
#include "ui/Controls.h"
#include "ui/Form.h"

class Opti final : public kit::Form {
public:
    Opti();
    void Load();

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
};
