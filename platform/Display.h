// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which display the windows go to, found out before the toolkit starts: the toolkit ends the
// process with a list of its plugins when it finds none, after the settings folder was locked.
#include <optional>
#include <string>

namespace platform {

struct DisplayFacts {
    // QT_QPA_PLATFORM as the user set it; nothing when unset.
    std::optional<std::string> chosenPlatform;
    bool x11Answers = false;                // DISPLAY names an X display that takes a connection
    bool waylandSocket = false;             // WAYLAND_DISPLAY names a socket that is there
    bool waylandPlatformInstalled = false;  // the toolkit's Wayland plugin is installed
};

enum class DisplayChoice {
    AsChosen,           // the user's platform, or the toolkit's own default for a plain X display
    X11,                // an X display (also in a Wayland session that offers one: the companions
                        // place themselves, which only X lets a program do)
    Wayland,            // a Wayland display alone
    NoWaylandPlatform,  // a Wayland display alone, and the toolkit cannot speak to it
    None,               // nothing to show a window on
};

DisplayChoice ChooseDisplay(const DisplayFacts& facts);

// What the program says, in one line, for a choice that cannot start it; empty for the others.
std::string DisplayProblem(DisplayChoice choice);

// Looks at the environment and the display servers: X11 by a connection that is closed again,
// Wayland by its socket in the runtime folder.
bool X11DisplayAnswers();
bool WaylandSocketPresent();
// Whether the toolkit has its Wayland platform plugin.
bool WaylandPlatformInstalled();

// Whether the window system tells a program where its windows are (not so on Wayland).
bool WindowPositionsKnown();

}  // namespace platform
