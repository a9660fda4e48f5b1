// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppModul.h"

#include "age/frmErgebnis.h"
#include "app/Forms.h"
#include "app/SettingsLayout.h"
#include "calendar/Kalender.h"
#include "clock/frmClock.h"
#include "options/Opti.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/FolderWatch.h"
#include "platform/Notifications.h"
#include "platform/Screen.h"
#include "settings/Commands.h"
#include "settings/Schema.h"
#include "ui/Dialogs.h"

#include "calendar/EntrySearch.h"
#include "platform/EndSignals.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>

namespace AppModul {
namespace {

constexpr std::string_view kIniFileName = "Kronavel.ini";
constexpr std::string_view kDataFolderName = "Data/";

// A request to quit the whole program (the session manager's word to end, after it asked to
// save) ends it as a close does. Left to the toolkit it would close each window in turn, and a
// companion, which only hides, would keep the program running.
class QuitAsClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != qApp || e->type() != QEvent::Quit) return false;
        Shutdown();
        return true;
    }
};

// Where start-up put the clock window.
struct {
    double left = 0, top = 0;
} startPlace;

}  // namespace

void CenterWindow(kit::Form& window) {
    const platform::ScreenSize screen = platform::Screen();
    const WindowPlace p = CenterWindowPlace(screen.widthTwips, screen.heightTwips, window.Width(), window.Height());
    window.Move(p.left, p.top);
}

void LoadSettings() {
    Commands::AppTitle = settings::kTitleSection;
    Commands::IniFile = Commands::HomePath + std::string(kIniFileName);
    Commands::DataPath = Commands::HomePath + std::string(kDataFolderName);
    // One parse of the file; every key below is looked up in it.
    const StartupSettings s = ReadStartupSettings(Commands::ReadIniFile(Commands::IniFile));

    if (s.chimesStored) Forms::Options().RestoreChimeSwitches(s.secondsChime, s.minutesChime, s.hoursChime);

    frmClock& clock = Forms::Clock();
    if (s.placeStored) {
        clock.Move(s.left, s.top);
        clock.SetHeight(s.height);
    } else {
        clock.SetHeight(kDefaultClockHeight);
        CenterWindow(clock);
    }
    startPlace = {clock.Left(), clock.Top()};

    if (s.peopleStored) Forms::AgeCalc().RestorePeople(s.userCount, s.userNames, s.lastUser, s.birth);

    if (s.controlsStored) {
        if (s.controlsShown) clock.ControlsShown = *s.controlsShown;
        clock.ApplyControlsFlag();
    } else {
        clock.ControlsShown = 1;
    }

    if (s.optionsStored) {
        if (s.optionsShown) clock.OptionsShown = *s.optionsShown;
        if (clock.OptionsShown == 1) Forms::Options().Show();
        if (s.ageCalcShown) clock.AgeCalcShown = *s.ageCalcShown;
        if (clock.AgeCalcShown == 1) Forms::AgeCalc().Show();
    }

    NotificationsOn = s.notificationsOn;
    NotificationsStored = s.notificationsStored;
    if (s.calendarShown) clock.CalendarShown = *s.calendarShown;
    Kalender& calendar = Forms::Calendar();
    if (clock.CalendarShown == 1) calendar.Show();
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
    const std::string winStart =
        settings::Read(settings::kTitleWinStart, Commands::IniFile, settings::kTitleWinStart.missing);
    Forms::Options().SetAutostartTicked(winStart == "1");
    if (winStart == "1" && StartArg == "WinStart") clock.SetWindowState(kit::Form::State::Minimized);
}

void StoreSettings() {
    frmClock& clock = Forms::Clock();
    Opti& opti = Forms::Options();
    ShutdownState s;
    const alarms::ChimeBoxes chimes = opti.ChimeSwitches();
    s.secondsChime = chimes.Seconds;
    s.minutesChime = chimes.Minutes;
    s.hoursChime = chimes.Hours;
    // A window system that does not tell a window where it is (Wayland) would have the frame's
    // offset stored as the place, which puts the title bar above the screen at the next start:
    // the place stays as it was set at start-up.
    const bool placeKnown = platform::WindowPositionsKnown();
    s.top = placeKnown ? clock.Top() : startPlace.top;
    s.left = placeKnown ? clock.Left() : startPlace.left;
    s.height = clock.Height();
    s.controlsShown = clock.ControlsShown;
    s.optionsShown = clock.OptionsShown;
    s.ageCalcShown = clock.AgeCalcShown;
    s.calendarShown = clock.CalendarShown;
    s.autostartTicked = opti.AutostartTicked();
    // The age calculator's name box: a calculator that never came into being shows its initial text.
    if (Forms::AgeCalcLoaded()) s.nameBoxText = Forms::AgeCalc().NameText();
    s.notificationsOn = NotificationsOn;
    s.notificationsStored = NotificationsStored;
    s.weekStart = Forms::Calendar().WeekStart();
    Commands::WriteGroup group(Commands::IniFile, Commands::SaveKind::Shutdown);
    for (const IniWrite& w : ShutdownWrites(s)) group.Write(w.section, w.key, w.value);
    group.Commit();
}

void Shutdown() {
    LeftTheEventLoop();
    StoreSettings();
    // The program ends at once: no other window's close step runs.
    QCoreApplication::exit(0);
}

void Remind(const platform::Notification& n) {
    if (NotificationsOn) platform::notifier().Notify(n);
}

void AnswerSessionEnd(int endSignals) {
    if (endSignals >= 0) {
        auto* notifier = new QSocketNotifier(endSignals, QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, endSignals] {
            platform::ClearEndSignals(endSignals);
            // One close: a second signal while it runs (or in a message box it ends) does nothing.
            notifier->setEnabled(false);
            Shutdown();
        });
    }
#ifndef QT_NO_SESSIONMANAGER
    // The session manager asks before a logout; it may end the program without a close after.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) { StoreSettings(); });
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qApp, [](QSessionManager&) { StoreSettings(); });
#endif
    qApp->installEventFilter(new QuitAsClose(qApp));
}

namespace {

bool storeAtExit = false;
bool displayLost = false;
QtMessageHandler toolkitMessages = nullptr;

void StoreAtExit() {
    if (!storeAtExit) return;
    storeAtExit = false;
    std::fprintf(
        stderr, "kronavel: %s; the settings are stored as at a close\n",
        displayLost ? "the display went away (the connection to the X server broke)" : "the toolkit ended the program");
    StoreSettings();
}

// The toolkit's own line about the broken connection says the same as the program's: one is
// enough.
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        displayLost = true;
        return;
    }
    if (toolkitMessages) toolkitMessages(type, context, message);
}

}  // namespace

void StoreWhenTheDisplayGoes() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(StoreAtExit);
        toolkitMessages = qInstallMessageHandler(Messages);
    }
    storeAtExit = true;
}

void LeftTheEventLoop() { storeAtExit = false; }

void WatchFiles() {
    static platform::FolderWatch* watch = nullptr;
    if (watch) return;
    watch = new platform::FolderWatch([] {
        if (Forms::AgeCalcLoaded()) Forms::AgeCalc().PeopleChanged();
        Forms::Calendar().DayFileChanged();
    });
    const auto watchDay = [](const std::string& dayFile) {
        watch->Watch({Commands::HomePath, Commands::DataPath}, {Commands::IniFile, dayFile});
    };
    Kalender& calendar = Forms::Calendar();
    calendar.DayShown = watchDay;
    watchDay(calendar.DayFilePath);
}

void RemoveLeftovers() {
    namespace files = platform::files;
    const std::string& home = Commands::HomePath;
    for (const std::string& name : files::ListDirectory(home)) {
        if (files::TemporaryCopyOf(name) == kIniFileName) files::Remove(home + name);
    }
    const std::string data = home + std::string(kDataFolderName);
    for (const std::string& name : files::ListDirectory(data)) {
        const auto of = files::TemporaryCopyOf(name);
        if (of && KalenderModul::DayOfFileName(*of)) files::Remove(data + name);
    }
}

void ResetForTests() {
    Forms::UnloadAll();
    NotificationsOn = false;
    NotificationsStored = false;
    StartArg.clear();
}

}  // namespace AppModul
