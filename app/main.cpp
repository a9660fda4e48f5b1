// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kronavel's entry: one copy per settings folder, then the windows.
#include "app/AppModul.h"
#include "app/Forms.h"
#include "platform/Display.h"
#include "platform/EndSignals.h"
#include "platform/Notifications.h"
#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "settings/Commands.h"

#include "resources/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = R"(Usage: kronavel [WinStart] [Qt options]
       kronavel --help | --version

Kronavel is a desktop clock with a German user interface: an analog dial with a daily alarm,
chimes, a stopwatch, a month calendar with a note and an alarm time per day, a live age
calculator and a biorhythm chart, in small windows docked to the clock.

  WinStart      start with the clock minimised, when the box "beim WinStart" is ticked
                (the autostart entry that the box writes passes it)
  -style NAME   draw the controls in another Qt style; Qt's other options are taken too
  --help        print this help and exit
  --version     print the version and exit

The settings (Kronavel.ini) and the calendar's notes (Data/) are kept in $KRONAVEL_HOME when
it is set, else beside the program when its folder can be written and is no bin/ folder, else
in $XDG_CONFIG_HOME/kronavel/ (by default ~/.config/kronavel/).
The manual page (man kronavel) describes the files, the environment and the settings.
)";

constexpr const char* kVersion = "Kronavel " KV_VERSION R"(
Copyright (C) 2026 The Kronavel developers
License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

// --help and --version are answered on the terminal, before anything is read, written or shown:
// the status to end with, or nothing for a start of the clock. The first of them counts.
std::optional<int> AnswerInformationRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "--help" && arg != "--version") continue;
        std::fputs(arg == "--help" ? kUsage : kVersion, stdout);
        // A text that could not be written (to a full disk) is a failure.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    return std::nullopt;
}

// The display the windows go to, chosen before anything is made in the settings folder: where
// there is none the program says so in a line and ends, where the toolkit would abort. A Wayland
// session that also offers an X display runs the clock on the X display, since the companion
// windows place themselves beside the clock, which Wayland does not let a program do; a Wayland
// display alone is taken as it is. False when the clock cannot start.
bool ChooseDisplay(int argc, char** argv) {
    platform::DisplayFacts facts;
    facts.chosenPlatform = platform::Environment("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") facts.chosenPlatform = argv[i + 1];
    }
    facts.x11Answers = platform::X11DisplayAnswers();
    facts.waylandSocket = platform::WaylandSocketPresent();
    facts.waylandPlatformInstalled = facts.waylandSocket && platform::WaylandPlatformInstalled();
    const platform::DisplayChoice choice = platform::ChooseDisplay(facts);
    if (choice == platform::DisplayChoice::X11) qputenv("QT_QPA_PLATFORM", "xcb");
    if (choice == platform::DisplayChoice::Wayland) qputenv("QT_QPA_PLATFORM", "wayland");
    const std::string problem = platform::DisplayProblem(choice);
    if (problem.empty()) return true;
    std::fprintf(stderr, "%s\n", problem.c_str());
    return false;
}

// The windows repaint small areas often: the clock's hands every second, the stopwatch's light and
// label ten times a second. Through the X server's shared memory, each such repaint first waits for
// the server to be done with the one before (a round trip to the server and back); sent over the
// connection, the few kilobytes cost less and nothing waits. A choice of the user's (the variable
// set to anything) stands.
void RepaintWithoutWaitingForTheServer() {
    if (!platform::Environment("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

// The windows were laid out for plain bevelled controls, whose frames show their borders and
// captions on the dark backgrounds; they also cost less memory than the default style's shaded
// ones. A style the user asks for (-style, QT_STYLE_OVERRIDE) is taken instead.
bool StyleChosen(int argc, char** argv) {
    if (platform::Environment("QT_STYLE_OVERRIDE")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-style" || arg == "--style" || arg.starts_with("-style=") || arg.starts_with("--style="))
            return true;
    }
    return false;
}

// The program's icon on every window, from the dial drawings compiled into it.
QIcon ProgramIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48", "64", "128"}) {
        const auto png = resources::Find("ICON", size);
        if (!png) continue;
        QPixmap pixmap;
        if (pixmap.loadFromData(png->data(), static_cast<uint>(png->size()), "PNG")) icon.addPixmap(pixmap);
    }
    return icon;
}

std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerInformationRequest(argc, argv)) return *status;
    if (!ChooseDisplay(argc, argv)) return 1;
    // A relative KRONAVEL_HOME names a folder below the one the program was started in, once and
    // for all: the settings do not follow a later change of the working folder.
    platform::MakeEnvironmentPathAbsolute("KRONAVEL_HOME");
    // A second copy ends here, before it reads, writes or shows anything. The lock lives in the
    // settings folder, which is made first when it is missing (start-up would make it anyway).
    Commands::InitPaths();
    std::string home = Commands::HomePath;
    Commands::MakePath(home);
    const auto lock = platform::InstanceLock::Acquire(Commands::HomePath);
    if (!lock) return 0;
    // This copy alone writes in the folder now: a temporary copy found there was left by one that
    // died inside a write.
    if (lock->Held()) AppModul::RemoveLeftovers();
    // From here a logout's SIGTERM or SIGHUP waits for the event loop, which stores and ends.
    const int endSignals = platform::WatchEndSignals();

    RepaintWithoutWaitingForTheServer();
    platform::StartNoSessionBus();
    const bool styleChosen = StyleChosen(argc, argv);
    QApplication app(argc, argv);
    if (!styleChosen) QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setApplicationName(QStringLiteral("Kronavel"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // Reminders reach the desktop's notifications, where it shows them.
    platform::DesktopNotifier desktop;
    platform::SetNotifier(&desktop);
    AppModul::StartProgram(CommandLine(argc, argv));
    AppModul::AnswerSessionEnd(endSignals);
    AppModul::WatchFiles();
    AppModul::StoreWhenTheDisplayGoes();
    const int result = QApplication::exec();
    AppModul::LeftTheEventLoop();
    Forms::UnloadAll();
    return result;
}
