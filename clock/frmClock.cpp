// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/frmClock.h"

#include "age/frmErgebnis.h"
#include "alarm/AlarmLogic.h"
#include "alarm/Chimes.h"
#include "alarm/Reminders.h"
#include "alarm/ResWave.h"
#include "base/Rounding.h"
#include "calendar/Kalender.h"
#include "calendar/KalenderModul.h"
#include "calendar/MonthGrid.h"
#include "clock/Docking.h"
#include "clock/Hands.h"
#include "clock/TitleLine.h"
#include "options/Opti.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Screen.h"
#include "settings/Commands.h"
#include "settings/Schema.h"
#include "ui/Announce.h"
#include "ui/WindowKeys.h"

#include <cmath>

using kit::Rgb;

namespace {
using kit::colours::Blue;
using kit::colours::Cyan;
using kit::colours::Green;
using kit::colours::Yellow;
constexpr kit::Colour DialBlue = Rgb(0, 0, 192);

kit::Colour ToColour(base::Rgb c) { return Rgb(c.r, c.g, c.b); }

// The day file of the date the date line shows ("DD.MM.YYYY").
std::string DayFileOf(const std::string& dateText) {
    return Commands::DataPath + KalenderModul::DayFileNameOf(dateText);
}

// The alarm time of the day's entry (empty when it has none); nothing without an entry.
std::optional<std::string> EntryAlarm(const std::string& dayFile) {
    if (!Commands::FileExists(dayFile)) return std::nullopt;
    return settings::Read(settings::kDayAlarm, dayFile);
}

std::optional<std::string> TodaysEntryAlarm() { return EntryAlarm(DayFileOf(KalenderModul::GetLocalDateText())); }

void Apply(dial::Visibility v, std::initializer_list<kit::Control*> controls) {
    if (v == dial::Visibility::Leave) return;
    for (kit::Control* c : controls) c->SetVisible(v == dial::Visibility::Show);
}

kit::MenuItem& AfterSeparator(kit::Menu& menu, const char* separator, const char* name, const char* caption,
                              bool checked = false) {
    menu.AddSeparator(separator);
    return menu.AddItem(name, caption, checked);
}
}  // namespace

frmClock::frmClock()
    : kit::Form("frmClock", Kind::Main, kit::ScaleMode::Pixels, kit::colours::Black),
      shpCircle1(*this, "shpCircle1", kit::Shape::Kind::Circle),
      shpCircle4(*this, "shpCircle4", kit::Shape::Kind::Circle),
      linthours(*this, "linthours", Blue, 4),
      lintmins(*this, "lintmins", Blue, 2),
      lintsecs(*this, "lintsecs", Cyan, 1),
      linhrs(*this, "linhrs", Yellow, 4),
      linmins(*this, "linmins", Green, 2),
      linsecs(*this, "linsecs", kit::colours::White, 1),
      shpCircle2(*this, "shpCircle2", kit::Shape::Kind::Circle),
      shpCircle3(*this, "shpCircle3", kit::Shape::Kind::Circle),
      lblNum(*this, "lblNum", 0, 11),
      Label1(*this, "Label1", "DONNERSTAG"),
      lblOnOff(*this, "lblOnOff", "ALARM AUS"),
      chkOnOff(*this, "chkOnOff"),
      Command1(*this, "Command1", "@"),
      Command2(*this, "Command2", "?"),
      Command3(*this, "Command3", "#"),
      Timer1("Timer1", 25, true),
      Timer2("Timer2", 1000, true),
      Timer3("Timer3", 10, false),
      Timer5("Timer5", 50, true),
      Timer6("Timer6", 50, false),
      mnuPop("mnuPop"),
      mnuAlmi(mnuPop.AddItem("mnuAlmi", "ALARM")),
      mnuOpt(AfterSeparator(mnuPop, "strk", "mnuOpt", "Optionen")),
      mnuKal(mnuPop.AddItem("mnuKal", "Kalender")),
      mnuAge(mnuPop.AddItem("mnuAge", "Age-Calculator")),
      mnuSteuer(AfterSeparator(mnuPop, "strich", "mnuSteuer", "Steuerelemente", true)) {
    SetCaption("Orlo's Pendolux");
    Move(2925, 1635, 3690, 4365);

    shpCircle1.SetBorderColor(DialBlue);
    shpCircle1.SetBorderWidth(3);
    shpCircle2.Move(0, 0, 17, 17);
    shpCircle2.SetFill(true, Rgb(64, 64, 64));
    shpCircle2.SetBorderColor(kit::colours::Black);
    shpCircle3.Move(0, 0, 8, 8);
    shpCircle3.SetFill(true, Rgb(255, 0, 0));
    shpCircle3.SetBorderColor(kit::colours::White);
    shpCircle3.SetVisible(false);
    shpCircle4.SetBorderColor(Rgb(0, 192, 0));
    shpCircle4.SetBorderWidth(2);
    shpCircle4.SetVisible(false);
    for (kit::LineControl* l : {&linthours, &lintmins, &lintsecs}) l->SetVisible(false);

    for (int i = 0; i <= 11; ++i) {
        kit::Label& n = lblNum[i];
        n.SetCaption(std::to_string(i + 1));
        n.SetForeColor(kit::colours::LightGrey);
        n.Move(0, 0, i + 1 < 10 ? 9 : 17, 17);
    }
    Label1.Move(3, 245, 90, 15);
    Label1.SetForeColor(kit::colours::LightGrey);
    Label1.SetFont({"MS Sans Serif", 8.25, true, false});
    lblOnOff.Move(0, 2, 65, 17);
    lblOnOff.SetAlignment(kit::Alignment::Right);
    lblOnOff.SetForeColor(kit::colours::LightGrey);
    chkOnOff.Move(0, 1, 17, 17);
    chkOnOff.SetBackColor(kit::colours::Black);
    // The box has no caption; a screen reader names it by what it switches.
    chkOnOff.SetAccessibleName("ALARM");

    const struct {
        kit::CommandButton& button;
        double left, top;
        const char* tip;
    } buttons[] = {
        {Command1, 2, 2, "Einstellungen"}, {Command2, 19, 2, "Altersberechnung"}, {Command3, 2, 19, "Kalender"}};
    for (const auto& b : buttons) {
        b.button.Move(b.left, b.top, 17, 17);
        b.button.SetToolTip(b.tip);
    }

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    mnuOpt.Click = [this] { Command1_Click(); };
    mnuAge.Click = [this] { Command2_Click(); };
    mnuKal.Click = [this] { Command3_Click(); };
    mnuSteuer.Click = [this] { mnuSteuer_Click(); };
    MouseDown = [this](int button, int, double x, double y) { OnMouseDown(button, x, y); };
    // The second on the dial, its chime and the alarm follow the wall-clock second within a few
    // milliseconds: the hands tick just after each 25 ms step of the second, the chime check after
    // the hands, the alarm check after both.
    Timer1.AlignToWallClock();
    Timer5.AlignToWallClock();
    Timer2.AlignToWallClock();
    // The running stopwatch's display and light follow the wall clock too, so that they share
    // their wake-ups with the hands wherever their steps meet; the display step comes first, and
    // the light shows the tenths it has just counted.
    Timer3.AlignToWallClock();
    Timer6.AlignToWallClock();
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Timer5.Tick = [this] { Timer5_Timer(); };
    Timer6.Tick = [this] { Timer6_Timer(); };
    mnuAlmi.Click = [this] { ToggleAlarm(); };
    // The user's click flips the box and toggles once; the toggle's own setting of the box is no
    // click of the user's.
    chkOnOff.Click = [this] {
        if (!inToggle_) ToggleAlarm();
    };
    chkOnOff.MouseMove = [this](int, int, double, double) { lblOnOff.SetForeColor(kit::colours::White); };
    Resize = [this] { LayoutFace(); };
    WindowStateChanged = [this] { FollowWindowState(); };
    // From the keyboard the menu opens with the Menu key or Shift+F10, as it does in any program.
    kit::OnWindowKey(*this, kit::WindowKey::Menu, [this] { mnuPop.PopupAtFocus(); });
}

void frmClock::Load() {
    Commands::InitPaths();
    // The window is black: the label stays unseen until the alarm turns it white.
    lblOnOff.SetForeColor(kit::colours::Black);
    // The chime memory starts at the present moment, so that start-up itself sounds no chime.
    ReadClock();
    Chimes = alarms::ChimeMemory::Of(alarms::ReadNowTime(timeText_));
    LayoutFace();
    ClockLoaded = true;
    // The alarm is preset to the next minute and left off; writing the box arms it for a moment.
    Options().SetAlarmTime(alarms::MinutesAhead(timeText_, 1));
    SwitchAlarmOff();
    // Today's calendar entry arms the alarm at its time.
    if (const auto entryAlarm = TodaysEntryAlarm()) Options().SetAlarmTime(*entryAlarm);
}

void frmClock::LayoutFace() {
    const int32_t heightBefore = base::WholeHalfAwayFromZero(Height());
    const dial::SmallWindowControls visible = dial::SmallWindowVisibility(heightBefore, ClockLoaded, ControlsShown);
    Apply(visible.Buttons, {&chkOnOff, &Command1, &Command2, &Command3});
    Apply(visible.Labels, {&lblOnOff, &Label1});
    FocusWithoutControls();

    const dial::OuterSize size = dial::ClampClockSize(heightBefore);
    if (heightBefore != size.Height) SetHeight(size.Height);
    if (base::WholeHalfAwayFromZero(Width()) != size.Width) SetWidth(size.Width);

    dial::FaceInput in;
    in.ClientWidth = ClientWidthPx();
    in.ClientHeight = ClientHeightPx();
    in.Sizes.HubWidth = shpCircle2.Width();
    in.Sizes.HubHeight = shpCircle2.Height();
    in.Sizes.DateLineHeight = Label1.Height();
    in.Sizes.AlarmBoxWidth = chkOnOff.Width();
    in.Sizes.AlarmLabelWidth = lblOnOff.Width();
    in.Sizes.AlarmDotWidth = shpCircle3.Width();
    in.Sizes.AlarmDotHeight = shpCircle3.Height();
    in.AlarmHour12 = Alarm.AlarmHour12;
    in.AlarmMinute = Alarm.AlarmMinute;
    const std::optional<dial::FaceLayout> face = dial::LayoutFace(in);
    if (!face) return;  // a size beyond the tables' range keeps the last layout
    face_ = *face;
    faceReady_ = true;

    shpCircle1.Move(face_.Dial.Left, face_.Dial.Top, face_.Dial.Width, face_.Dial.Height);
    shpCircle2.Move(face_.Hub.Left, face_.Hub.Top);
    shpCircle4.Move(face_.StopwatchRing.Left, face_.StopwatchRing.Top, face_.StopwatchRing.Width,
                    face_.StopwatchRing.Height);
    for (int i = 0; i <= 11; ++i) lblNum[i].Move(face_.Numerals[i].Left, face_.Numerals[i].Top);
    Label1.SetTop(face_.DateLineTop);
    chkOnOff.Move(face_.AlarmBox.Left, face_.AlarmBox.Top);
    lblOnOff.SetLeft(face_.AlarmLabelLeft);
    if (face_.AlarmDot) shpCircle3.Move(face_.AlarmDot->Left, face_.AlarmDot->Top);
    PlaceStopwatchHands();
    // The hands point into the new face's tables at the next tick.
    handsPlaced_ = false;
    // The repaint wipes the tick ring; the next hands tick draws it again.
    Refresh();
}

void frmClock::ReadClock() {
    // The local time changes only with the wall-clock second (a clock set by hand or a change of
    // the clocks included), so the conversion and the texts are made once a second, not at each
    // of the forty ticks.
    const int64_t wallMs = platform::clock().WallClockMs();
    const int64_t second = wallMs / 1000 - (wallMs % 1000 < 0 ? 1 : 0);
    if (second == clockSecond_) return;
    clockSecond_ = second;
    localNow_ = platform::clock().Now();
    timeText_ = alarms::TimeText(localNow_);
    dateText_ = KalenderModul::DateTextOf(localNow_);
}

void frmClock::Timer1_Timer() {
    ReadClock();
    // Title and hands change with the second, the title also with the window's height; the other
    // ticks of the second find them as they are. The companions are docked again only after a
    // window moved, resized, showed or hid, which is also the only way the height changes.
    const bool newSecond = shownSecond_ != clockSecond_;
    const bool placed = dockedAt_ != kit::Form::PlacementCount();
    if (newSecond || placed) {
        const int32_t height = base::WholeHalfAwayFromZero(Height());
        if (newSecond || height != titleHeight_) {
            dial::TitleLine(height, timeText_, dateText_, caption_);
            SetCaption(caption_);
            titleHeight_ = height;
        }
    }
    Label1.SetCaption(WeekdayText);
    if (placed) {
        PlaceCompanions();
        dockedAt_ = kit::Form::PlacementCount();
    }

    if (newSecond) {
        Now = alarms::ReadNowTime(timeText_);
        shownSecond_ = clockSecond_;
        handsPlaced_ = false;
    }
    if (!faceReady_) return;
    if (!handsPlaced_) {
        if (const std::optional<dial::HandMarks> marks = dial::MarksOf(Now)) {
            const double cx = face_.CenterX, cy = face_.CenterY;
            linsecs.SetEnds(cx, cy, face_.SecondRing.X[marks->Second], face_.SecondRing.Y[marks->Second]);
            linmins.SetEnds(cx, cy, face_.MinuteRing.X[marks->Minute], face_.MinuteRing.Y[marks->Minute]);
            linhrs.SetEnds(cx, cy, face_.HourRing.X[marks->Hour], face_.HourRing.Y[marks->Hour]);
        }
        handsPlaced_ = true;
    }
    if (!Options().StopwatchRunning()) DrawTickRing();
    // The new second on the screen now, title and hands together, not after what the chimes and
    // the alarm check of the same moment do; a tick that changed nothing paints nothing.
    UpdateNow();
}

void frmClock::DrawTickRing() {
    // Drawn on the window's surface, not kept: a repaint wipes it and the next tick renews it. While
    // nothing has wiped it or drawn over it, it is on the screen as it would be drawn.
    if (ringWipeCount_ == WipeCount() && !ringDrawnOver_) return;
    ringWipeCount_ = WipeCount();
    ringDrawnOver_ = false;
    for (int i = 1; i <= 60; ++i)
        Line(face_.TickInner.X[i], face_.TickInner.Y[i], face_.TickOuter.X[i], face_.TickOuter.Y[i],
             i % 5 == 0 ? Yellow : Blue);
}

bool frmClock::AlarmOn() const { return lblOnOff.Caption() != alarms::kAlarmOffCaption; }

void frmClock::SwitchAlarmOff() {
    inToggle_ = true;
    chkOnOff.SetValue(0);
    inToggle_ = false;
    lblOnOff.SetCaption(std::string(alarms::kAlarmOffCaption));
    shpCircle3.SetVisible(false);
    mnuAlmi.SetChecked(false);
    shpCircle1.SetBorderColor(ToColour(alarms::kBorderBlue));
}

const alarms::AlarmTime& frmClock::AlarmToday() {
    ReadClock();
    const platform::LocalTime& now = localNow_;
    const std::array<int, 3> day{now.year, now.month, now.day};
    // Worked out once per day and alarm time, not twenty times a second.
    if (day != alarmDay_ || Alarm != alarmTodayFor_) {
        alarmDay_ = day;
        alarmTodayFor_ = Alarm;
        alarmToday_ = alarms::AlarmOnDay(Alarm, [&](int hour, int minute) {
            return platform::LocalTimeExists(now.year, now.month, now.day, hour, minute);
        });
    }
    return alarmToday_;
}

void frmClock::ArmAlarm() {
    lblOnOff.SetCaption(std::string(alarms::kAlarmOffCaption));
    ToggleAlarm();
}

void frmClock::ToggleAlarm() {
    if (AlarmOn()) {
        SwitchAlarmOff();
    } else {
        inToggle_ = true;
        chkOnOff.SetValue(1);
        inToggle_ = false;
        lblOnOff.SetCaption(std::string(alarms::kAlarmOnCaption));
        shpCircle3.SetVisible(true);
        mnuAlmi.SetChecked(true);
    }
    PlaceAlarmDot();
}

void frmClock::PlaceAlarmDot() {
    const std::optional<alarms::AlarmTime> t = alarms::ReadAlarmTime(Options().AlarmTimeText());
    if (!t) return;  // a text being typed: the last accepted time stays
    Alarm = *t;
    if (!faceReady_) return;
    if (const auto place =
            dial::AlarmDotPlace(face_, Alarm.AlarmHour12, Alarm.AlarmMinute, shpCircle3.Width(), shpCircle3.Height()))
        shpCircle3.Move(place->Left, place->Top);
}

void frmClock::Timer2_Timer() {
    SetWidth(Height());
    PlaceAlarmDot();
    const alarms::AlarmTime& today = AlarmToday();
    const alarms::AlarmCheck check =
        alarms::CheckAlarm(chkOnOff.Value() == 1, alarms::ReadHourMinute(timeText_), today);
    if (lblOnOff.ForeColor() != ToColour(check.Label)) lblOnOff.SetForeColor(ToColour(check.Label));
    shpCircle1.SetBorderColor(ToColour(check.Border));
    if (check.Ring) {
        // Its first second also tells the desktop, for a clock that is covered or minimised.
        if (!AlarmRinging) kit::Raise(ReminderDue, reminders::AlarmRinging(timeText_));
        // The sound holds the thread for half a second: show the red dial first.
        UpdateNow();
        ResWave::PlayResWave("alarm");
    }
    // A screen reader says it once, as it begins, wherever the user's focus is.
    if (check.Ring && !AlarmRinging) kit::Announce(*this, "Alarm " + Options().AlarmTimeText());
    AlarmRinging = check.Ring;
}

void frmClock::Timer5_Timer() {
    // A chime sounds only for a time the last check has not seen: the other checks of the second
    // have nothing to decide.
    if (alarms::ChimeMemory::Of(Now) != Chimes) {
        const alarms::AlarmTime& today = AlarmToday();
        const alarms::ChimeStep step = alarms::CheckChimes(Now, Chimes, Options().ChimeSwitches(),
                                                           {AlarmRinging, today, alarms::ReadHourMinute(timeText_)});
        // Each sound holds the thread: let the hands show the new second before it plays.
        if (!step.Sounds.empty()) UpdateNow();
        for (std::string_view sound : step.Sounds) ResWave::PlayResWave(sound);
        Chimes = step.Memory;
    }

    // The day check: another weekday than the date line shows means a new day. The line starts
    // empty, so the first check after start-up takes today's entry too.
    ReadClock();
    if (dateText_ != weekdayDate_) {
        weekdayDate_ = dateText_;
        WeekdayText = KalenderModul::WeekdayTextOf(dateText_);
    }
    if (WeekdayText != Label1.Caption()) StartNewDay();
}

void frmClock::StartNewDay() {
    // The alarm time is read before the calendar shows the entry: showing an entry without one
    // stores "00:00" in it, which would ring at once instead of leaving the last alarm time.
    // The date is read once, so that a look just at midnight cannot mix two days.
    const std::string today = KalenderModul::GetLocalDateText();
    const std::string dayFile = DayFileOf(today);
    const std::optional<std::string> entryAlarm = EntryAlarm(dayFile);
    // A note being typed at midnight stays with its day: the calendar may turn a little later.
    Calendar().TurnToNewDay();
    // Also when the text is the one the alarm box holds already: a reminder must not stay off.
    if (entryAlarm) Options().SetAlarmTime(*entryAlarm);
    // Today's note goes to the desktop too, where it is seen with the clock covered, also while the
    // calendar waits for the user to finish yesterday's note.
    if (const std::string note = KalenderModul::ReadDayNote(dayFile); !note.empty())
        kit::Raise(ReminderDue, reminders::NoteOfTheDay(KalenderModul::FullDateText(today), note));
}

void frmClock::Timer3_Timer() {
    if (Options().StepStopwatch(platform::clock().TickCount())) PlaceStopwatchHands();
}

void frmClock::ShowStopwatch() {
    for (kit::LineControl* hand : {&lintsecs, &lintmins, &linthours}) hand->SetVisible(true);
    Timer3.SetEnabled(true);
    Timer6.SetEnabled(true);
    shpCircle4.SetVisible(true);
    // Hands and ring at once; the tick ring stays as drawn and the light runs over it.
    UpdateNow();
}

void frmClock::StopStopwatch() {
    Timer3.SetEnabled(false);
    Timer6.SetEnabled(false);
}

void frmClock::HideStopwatch() {
    for (kit::LineControl* hand : {&lintsecs, &lintmins, &linthours}) hand->SetVisible(false);
    shpCircle4.SetVisible(false);
}

void frmClock::PlaceStopwatchHands() {
    if (!faceReady_) return;
    const options::StopwatchShown& shown = Options().StopwatchMarks();
    const double cx = face_.CenterX, cy = face_.CenterY;
    if (const auto s = shown.SecondMark) lintsecs.SetEnds(cx, cy, face_.SecondRing.X[*s], face_.SecondRing.Y[*s]);
    if (const auto m = shown.MinuteMark) lintmins.SetEnds(cx, cy, face_.MinuteRing.X[*m], face_.MinuteRing.Y[*m]);
    if (const auto h = shown.HourMark) linthours.SetEnds(cx, cy, face_.HourRing.X[*h], face_.HourRing.Y[*h]);
}

void frmClock::Timer6_Timer() {
    if (!faceReady_) return;
    const dial::StopwatchLight light = dial::StopwatchLightTicks(Options().StopwatchTenths());
    ringDrawnOver_ = true;
    const auto tick = [this](int i, kit::Colour c) {
        Line(face_.TickInner.X[i], face_.TickInner.Y[i], face_.TickOuter.X[i], face_.TickOuter.Y[i], c);
    };
    tick(light.Green, Green);
    tick(light.Blue1, Blue);
    tick(light.Blue2, Blue);
}

void frmClock::PlaceCompanions() {
    const dial::ClockRect clock = Rect();
    Opti& opti = Options();
    Kalender& calendar = Calendar();
    // The age calculator is placed once it exists; until it is opened it need not run at all.
    frmErgebnis* age = LoadedAgeCalc();
    const dial::CompanionSizes sizes{base::WholeHalfAwayFromZero(opti.Width()),
                                     base::WholeHalfAwayFromZero(opti.Height()),
                                     base::WholeHalfAwayFromZero(age ? age->Width() : frmErgebnis::kWidth),
                                     base::WholeHalfAwayFromZero(age ? age->Height() : frmErgebnis::kHeight),
                                     base::WholeHalfAwayFromZero(calendar.Height()),
                                     base::WholeHalfAwayFromZero(calendar.Width())};
    // The screen the clock is on, by its middle.
    const platform::ScreenArea a =
        platform::AvailableAreaAt(clock.Left + clock.Width / 2.0, clock.Top + clock.Height / 2.0);
    const dial::ScreenArea area{base::WholeHalfAwayFromZero(a.left), base::WholeHalfAwayFromZero(a.top),
                                base::WholeHalfAwayFromZero(a.width), base::WholeHalfAwayFromZero(a.height)};
    const dial::CompanionPlaces places =
        dial::DockCompanions(clock, area, sizes, {OptionsShown, AgeCalcShown, CalendarShown});
    opti.Move(places.Options.Left, places.Options.Top);
    if (age) age->Move(places.AgeCalc.Left, places.AgeCalc.Top);
    if (places.Calendar) calendar.Move(places.Calendar->Left, places.Calendar->Top);
}

dial::ClockRect frmClock::Rect() const {
    return {base::WholeHalfAwayFromZero(Left()), base::WholeHalfAwayFromZero(Top()),
            base::WholeHalfAwayFromZero(Width()), base::WholeHalfAwayFromZero(Height())};
}

bool frmClock::ToggleCompanion(kit::Form& window, int16_t& shown, kit::MenuItem& item,
                               dial::WindowPos dial::OpenPlaces::*place) {
    if (shown != 0) {
        window.Hide();
        shown = 0;
        item.SetChecked(false);
        return false;
    }
    const dial::WindowPos at = dial::CompanionOpenPlaces(Rect(), base::WholeHalfAwayFromZero(Options().Width())).*place;
    window.Move(at.Left, at.Top);
    window.Show();
    shown = 1;
    item.SetChecked(true);
    return true;
}

void frmClock::Command1_Click() {
    // Opened, it takes the focus, as the other companions do: from the keyboard there is no other
    // way into it.
    if (ToggleCompanion(Options(), OptionsShown, mnuOpt, &dial::OpenPlaces::Options)) Options().FocusAlarmTime();
    else chkOnOff.SetFocus();
}

void frmClock::Command2_Click() {
    frmErgebnis& age = AgeCalc();
    // Opened, it takes the focus at its name box, as the calendar does at its note: from the
    // keyboard there is no other way into it.
    if (ToggleCompanion(age, AgeCalcShown, mnuAge, &dial::OpenPlaces::AgeCalc)) age.FocusName();
    else chkOnOff.SetFocus();
}

void frmClock::Command3_Click() {
    Kalender& calendar = Calendar();
    chkOnOff.SetFocus();
    if (ToggleCompanion(calendar, CalendarShown, mnuKal, &dial::OpenPlaces::Calendar)) calendar.FocusNote();
    // The calendar always opens, and is left, collapsed.
    calendar.Collapse();
}

void frmClock::mnuSteuer_Click() {
    ControlsShown = ControlsShown != 0 ? 0 : 1;
    ApplyControlsFlag();
    if (ControlsShown != 0) chkOnOff.SetFocus();
}

void frmClock::ApplyControlsFlag() {
    const bool shown = ControlsShown == 1;
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Command1, &Command2, &Command3, &lblOnOff, &chkOnOff})
        c->SetVisible(shown);
    mnuSteuer.SetChecked(shown);
    FocusWithoutControls();
}

void frmClock::FocusWithoutControls() {
    // Without its buttons (hidden by the switch, or by a window too small for them) the clock
    // itself takes the focus, so that the keyboard still reaches its menu and a screen reader
    // still hears its title, the time and the date.
    const bool none = !chkOnOff.Visible() && !Command1.Visible() && !Command2.Visible() && !Command3.Visible();
    kit::SetWindowTakesFocus(*this, none);
}

void frmClock::ApplyCompanionFlags() {
    mnuOpt.SetChecked(OptionsShown == 1);
    mnuAge.SetChecked(AgeCalcShown == 1);
    mnuKal.SetChecked(CalendarShown == 1);
}

void frmClock::FollowWindowState() {
    const bool minimised = WindowState() == State::Minimized;
    if (!minimised) PlaceCompanions();
    const auto follow = [minimised](kit::Form& window, int16_t shown) {
        if (minimised) window.Hide();
        else if (shown == 1) window.ShowInactive();
    };
    follow(Options(), OptionsShown);
    follow(Calendar(), CalendarShown);
    // The age calculator need not come into being for this.
    if (frmErgebnis* age = LoadedAgeCalc()) follow(*age, AgeCalcShown);
    // Restored, the user is back at the clock, not in a companion that the window manager focused
    // as it came back.
    if (!minimised && wasMinimised_) {
        KeepFocusWhileOthersShow();
        chkOnOff.SetFocus();
    }
    wasMinimised_ = minimised;
}

void frmClock::OnMouseDown(int button, double, double) {
    if (button == kit::RightButton) {
        mnuPop.Popup();
        return;
    }
    const alarms::AlarmTime& today = AlarmToday();
    if (alarms::PressSwitchesAlarmOff(AlarmOn(), alarms::ReadHourMinute(timeText_), today)) SwitchAlarmOff();
}
