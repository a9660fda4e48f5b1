// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Display.h"

#include "platform/Process.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

namespace platform {

DisplayChoice ChooseDisplay(const DisplayFacts& f) {
    if (f.chosenPlatform) {
        // A platform the user named is taken as named; only the two that need a display server are
        // looked at first, so that a missing one gets a sentence instead of the toolkit's abort.
        const std::string& p = *f.chosenPlatform;
        if (p.starts_with("xcb")) return f.x11Answers ? DisplayChoice::AsChosen : DisplayChoice::None;
        if (p.starts_with("wayland")) {
            if (!f.waylandSocket) return DisplayChoice::None;
            return f.waylandPlatformInstalled ? DisplayChoice::AsChosen : DisplayChoice::NoWaylandPlatform;
        }
        return DisplayChoice::AsChosen;
    }
    if (f.x11Answers) return DisplayChoice::X11;
    if (f.waylandSocket) return f.waylandPlatformInstalled ? DisplayChoice::Wayland : DisplayChoice::NoWaylandPlatform;
    return DisplayChoice::None;
}

std::string DisplayProblem(DisplayChoice choice) {
    switch (choice) {
        case DisplayChoice::None:
            return "kronavel: no display to show the clock on: DISPLAY names no X display that answers and "
                   "WAYLAND_DISPLAY no Wayland display.";
        case DisplayChoice::NoWaylandPlatform:
            return "kronavel: this Wayland display needs Qt's Wayland platform (the package qt6-wayland), or an X "
                   "display in DISPLAY.";
        default: return {};
    }
}

bool X11DisplayAnswers() {
    if (!Environment("DISPLAY")) return false;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

bool WaylandSocketPresent() {
    const std::optional<std::string> name = Environment("WAYLAND_DISPLAY");
    if (!name) return false;
    std::string path = *name;
    if (!path.starts_with('/')) {
        const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
        if (!runtime) return false;
        path = *runtime + "/" + path;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace platform
