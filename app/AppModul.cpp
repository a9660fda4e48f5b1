#include "app/AppModul.h"

#include "age/frmErgebnis.h"
#include "app/Forms.h"
#include "app/SettingsLayout.h"
#include "calendar/Kalender.h"
#include "clock/frmClock.h"
#include "options/Opti.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "platform/Screen.h"
#include "settings/Commands.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>

namespace AppModul {

void CenterWindow(kit::Form& window) {
    const platform::ScreenSize screen = platform::Screen();
    const WindowPlace p = CenterWindowPlace(screen.widthTwips, screen.heightTwips, window.Width(), window.Height());
    window.Move(p.left, p.top);
}

void LoadSettings() {
    Commands::AppTitle = "Orlo's Kronavel";
    Commands::IniFile = Commands::HomePath + "Kronavel.ini";
    Commands::DataPath = Commands::HomePath + "Data/";
    // One read of the file; every key below is looked up in it.
    const StartupSettings s = ReadStartupSettings(platform::files::ReadAll(Commands::IniFile).value_or(""));

    if (s.chimesStored) Forms::Options().RestoreChimeSwitches(s.secondsChime, s.minutesChime, s.hoursChime);

    frmClock& clock = Forms::Clock();
    if (s.placeStored) {
        clock.Move(s.left, s.top);
        clock.SetHeight(s.height);
    } else {
        clock.SetHeight(kDefaultClockHeight);
        CenterWindow(clock);
    }

    if (s.peopleStored) Forms::AgeCalc().RestorePeople(s.userCount, s.userNames, s.lastUser, s.birth);

    if (s.controlsStored) {
        if (s.controlsShown) ControlsShown = *s.controlsShown;
        clock.ApplyControlsFlag();
    } else {
        ControlsShown = 1;
    }

    if (s.optionsStored) {
        if (s.optionsShown) OptionsShown = *s.optionsShown;
        if (OptionsShown == 1) Forms::Options().Show();
        if (s.ageCalcShown) AgeCalcShown = *s.ageCalcShown;
        if (AgeCalcShown == 1) Forms::AgeCalc().Show();
    }

    NotificationsOn = s.notificationsOn;
    if (s.calendarShown) CalendarShown = *s.calendarShown;
    Kalender& calendar = Forms::Calendar();
    if (CalendarShown == 1) calendar.Show();
    else calendar.Hide();
    clock.ApplyCompanionFlags();

    if (!Commands::DirExists(Commands::DataPath)) {
        std::string path = Commands::DataPath;
        Commands::MakePath(path);
    }
}

void StartProgram(const std::string& commandLine) {
    Commands::SetMessagePresenter([](const Commands::MessageBox& m) {
        static constexpr kit::Icon icons[] = {kit::Icon::Information, kit::Icon::Warning, kit::Icon::Error,
                                              kit::Icon::Question};
        kit::MsgBox({m.prompt, m.title, icons[static_cast<int>(m.icon)], kit::Buttons::Ok, kit::Answer::Ok});
    });
    Commands::InitPaths();
    LoadSettings();
    if (!commandLine.empty()) StartArg = commandLine;
    frmClock& clock = Forms::Clock();
    clock.Show();
    const std::string winStart = Commands::ReadIni(Commands::AppTitle, "WinStart", Commands::IniFile, "0");
    Forms::Options().SetAutostartTicked(winStart == "1");
    if (winStart == "1" && StartArg == "WinStart") clock.SetWindowState(kit::Form::State::Minimized);
}

void Shutdown() {
    frmClock& clock = Forms::Clock();
    Opti& options = Forms::Options();
    ShutdownState s;
    const alarms::ChimeBoxes chimes = options.ChimeSwitches();
    s.secondsChime = chimes.Seconds;
    s.minutesChime = chimes.Minutes;
    s.hoursChime = chimes.Hours;
    s.top = clock.Top();
    s.left = clock.Left();
    s.height = clock.Height();
    s.controlsShown = ControlsShown;
    s.optionsShown = OptionsShown;
    s.ageCalcShown = AgeCalcShown;
    s.calendarShown = CalendarShown;
    s.autostartTicked = options.AutostartTicked();
    // The age calculator's name box: a calculator that never came into being shows its initial text.
    if (Forms::AgeCalcLoaded()) s.nameBoxText = Forms::AgeCalc().NameText();
    s.notificationsOn = NotificationsOn;
    s.weekStart = Forms::Calendar().WeekStart;
    for (const IniWrite& w : ShutdownWrites(s)) Commands::WriteIni(w.section, w.key, w.value, Commands::IniFile);
    // The program ends at once: no other window's close step runs.
    QCoreApplication::exit(0);
}

void Remind(const platform::Notification& n) {
    if (NotificationsOn) platform::notifier().Notify(n);
}

void ResetForTests() {
    Forms::UnloadAll();
    ControlsShown = OptionsShown = AgeCalcShown = CalendarShown = 0;
    NotificationsOn = true;
    StartArg.clear();
    ClockLoaded = false;
}

}  // namespace AppModul
