// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/Opti.h"

#include "alarm/AlarmLogic.h"
#include "alarm/ResWave.h"
#include "alarm/TimeText.h"
#include "options/MinutesAhead.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "settings/Commands.h"
#include "settings/Schema.h"
#include "ui/Announce.h"
#include "ui/WindowKeys.h"

using kit::Rgb;

namespace {
constexpr kit::Colour DarkBlue = Rgb(0, 0, 64);
using kit::colours::Cyan;
using kit::colours::Green;
using kit::colours::Yellow;

kit::Font Bold(double points = 8.25) { return {"MS Sans Serif", points, true, false}; }

constexpr const char* kAutostartName = "Kronavel";

void Preview(const kit::CheckBox& box, std::string_view sound) {
    if (box.Value() == 1) ResWave::PlayResWave(sound);
}

// The command that starts this program: its folder and its own file name.
std::string ProgramPath() {
    const std::string exe = platform::ExecutablePath();
    return Commands::AppPath + exe.substr(exe.rfind('/') + 1);
}
}  // namespace

Opti::Opti()
    : kit::Form("Opti", Kind::Companion, kit::ScaleMode::Twips, DarkBlue),
      Frame3(*this, "Frame3", "ALARMZEIT"),
      txtAlarmTime(Frame3, "txtAlarmTime", "18:00"),
      HScroll1(Frame3, "HScroll1", kit::ScrollBar::Orientation::Horizontal, 1, 480, 1),
      Label1(Frame3, "Label1", "1"),
      Label2(Frame3, "Label2", "Minuten"),
      Frame2(*this, "Frame2", "TIMER"),
      cmdTimer(Frame2, "cmdTimer", "START"),
      lblTimer(Frame2, "lblTimer"),
      Frame1(*this, "Frame1", "Töne"),
      lblHMS(Frame1, "lblHMS", "H      M      S"),
      chkH(Frame1, "chkH"),
      chkM(Frame1, "chkM"),
      chkS(Frame1, "chkS"),
      Check1(*this, "Check1", "beim WinStart") {
    Move(0, 0, 1650, 3900);

    Frame3.Move(60, 0, 1530, 1395);
    Frame3.SetBackColor(DarkBlue);
    Frame3.SetForeColor(Yellow);
    Frame3.SetFont(Bold());
    txtAlarmTime.Move(120, 240, 1290, 495);
    txtAlarmTime.SetMaxLength(5);
    txtAlarmTime.SetAlignment(kit::Alignment::Center);
    txtAlarmTime.SetFont({"MS Sans Serif", 18, true, false});
    HScroll1.Move(120, 795, 1290, 225);
    HScroll1.SetSmallChange(1);
    HScroll1.SetLargeChange(50);
    HScroll1.SetAccessibleName("Alarm in Minuten");
    Label1.Move(120, 1065, 495, 255);
    Label1.SetBorder(true);
    Label1.SetAlignment(kit::Alignment::Center);
    Label1.SetFont(Bold());
    Label1.SetBackColor(kit::colours::ButtonFace);
    Label2.Move(690, 1080, 780, 225);
    Label2.SetForeColor(kit::colours::White);

    Frame2.Move(60, 1440, 1530, 1035);
    Frame2.SetBackColor(DarkBlue);
    Frame2.SetForeColor(Green);
    Frame2.SetFont(Bold());
    cmdTimer.Move(120, 240, 1290, 330);
    lblTimer.Move(120, 630, 1290, 315);
    lblTimer.SetBorder(true);
    lblTimer.SetAlignment(kit::Alignment::Center);
    lblTimer.SetFont(Bold(9.75));
    lblTimer.SetForeColor(Cyan);
    lblTimer.SetBackColor(kit::colours::Black);

    Frame1.Move(60, 2520, 1530, 855);
    Frame1.SetBackColor(DarkBlue);
    Frame1.SetForeColor(Green);
    Frame1.SetFont(Bold());
    lblHMS.Move(255, 240, 1095, 210);
    lblHMS.SetForeColor(kit::colours::White);
    SetAccessibleName("Optionen");
    // The chime boxes have no captions of their own: named by the chimes they switch.
    chkH.SetAccessibleName("Stunden");
    chkM.SetAccessibleName("Minuten");
    chkS.SetAccessibleName("Sekunden");
    for (kit::CheckBox* box : {&chkH, &chkM, &chkS}) {
        box->SetValue(1);
        box->SetBackColor(DarkBlue);
    }
    chkH.Move(240, 480, 255, 255);
    chkM.Move(660, 480, 255, 255);
    chkS.Move(1080, 480, 255, 255);

    Check1.Move(60, 3480, 1560, 255);
    Check1.SetBackColor(DarkBlue);
    Check1.SetForeColor(kit::colours::White);

    // Every change of the alarm time, typed or written by the program, arms the alarm.
    txtAlarmTime.Change = [this] { kit::Raise(AlarmTimeSet); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Change(); };
    // Ticking the minute or hour box lets the user hear its chime; the seconds box has no preview.
    chkM.Click = [this] { Preview(chkM, "mchime"); };
    chkH.Click = [this] { Preview(chkH, "hchime"); };
    // The focus stays on the button: the next press is the stopwatch's next step.
    cmdTimer.Click = [this] { Tbutton(); };
    Check1.Click = [this] { Check1_Click(); };
    // Escape puts the window away as its button on the clock does.
    kit::OnWindowKey(*this, kit::WindowKey::Escape, [this] { OnCloseRequest(); });
}

void Opti::Load() {
    if (settings::Read(settings::kPositionWinStart, Commands::IniFile) == "1") {
        // Ticking registers the entry with "WinStart"; the next start by the session is then minimised,
        // and this start already rewrites it without, so that only that one start is.
        Check1.SetValue(1);
        platform::SetAutostart(kAutostartName, {ProgramPath()}, true);
    } else {
        Check1.SetValue(0);
    }
}

void Opti::Check1_Click() {
    if (Check1.Value() == 1) {
        platform::SetAutostart(kAutostartName, {ProgramPath(), "WinStart"}, true);
        settings::Write(settings::kTitleWinStart, "1", Commands::IniFile);
    } else {
        platform::SetAutostart(kAutostartName, {}, false);
        settings::Write(settings::kTitleWinStart, "0", Commands::IniFile);
    }
}

void Opti::HScroll1_Change() {
    const options::MinutesAheadTexts t =
        options::MinutesAheadOf(HScroll1.Value(), alarms::TimeText(platform::clock().Now()));
    Label2.SetCaption(std::string(t.Unit));
    Label1.SetCaption(t.Count);
    txtAlarmTime.SetText(t.AlarmTime);
    // A screen reader hears the time the bar sets, with its units, at each step.
    HScroll1.SetAccessibleName("Alarm in " + t.Count + " " + std::string(t.Unit) + ", um " + t.AlarmTime + " Uhr");
}

void Opti::Tbutton() {
    const options::TbuttonResult r = options::Tbutton(cmdTimer.Caption(), stopwatch_, platform::clock().TickCount());
    switch (r.Command) {
        case options::StopwatchCommand::Start:
            kit::Raise(StopwatchStarted);
            kit::Announce(*this, "gestartet");
            break;
        case options::StopwatchCommand::Stop:
            kit::Raise(StopwatchStopped);
            // The time it stopped at is heard once; the running figure is not announced at every
            // change.
            kit::Announce(*this, "gestoppt bei " + lblTimer.Caption());
            break;
        case options::StopwatchCommand::Reset:
            ShowStopwatchTime();
            kit::Raise(StopwatchReset);
            kit::Announce(*this, "zurückgesetzt");
            break;
        case options::StopwatchCommand::None: break;
    }
    if (!r.Caption.empty()) cmdTimer.SetCaption(std::string(r.Caption));
}

bool Opti::StepStopwatch(int32_t tickNow) {
    if (!options::StopwatchDisplayStep(stopwatch_, tickNow)) return false;
    ShowStopwatchTime();
    return true;
}

void Opti::ShowStopwatchTime() { lblTimer.SetCaption(stopwatch_.Shown.Label); }

std::string Opti::AlarmTimeText() const { return txtAlarmTime.Text(); }

void Opti::SetAlarmTime(const std::string& text) {
    if (!alarms::ReadAlarmTime(text)) return;
    // An unchanged text fires no Change of the box; the alarm is armed all the same.
    if (txtAlarmTime.Text() == text) kit::Raise(AlarmTimeSet);
    else txtAlarmTime.SetText(text);
}

alarms::ChimeBoxes Opti::ChimeSwitches() const { return {chkS.Value() == 1, chkM.Value() == 1, chkH.Value() == 1}; }

void Opti::RestoreChimeSwitches(std::optional<int16_t> seconds, std::optional<int16_t> minutes,
                                std::optional<int16_t> hours) {
    const auto restore = [](kit::CheckBox& box, std::optional<int16_t> v) {
        if (v == 0 || v == 1) box.SetValue(*v);
    };
    restore(chkS, seconds);
    restore(chkM, minutes);
    restore(chkH, hours);
}

bool Opti::AutostartTicked() const { return Check1.Value() == 1; }

void Opti::SetAutostartTicked(bool ticked) { Check1.SetValue(ticked ? 1 : 0); }

void Opti::FocusAlarmTime() { txtAlarmTime.SetFocus(); }
