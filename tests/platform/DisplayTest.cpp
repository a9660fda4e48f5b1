// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Display.h"

#include <gtest/gtest.h>

namespace {
using platform::DisplayChoice;

// One row: the platform the user chose (nullopt when none), whether an X display, a Wayland socket
// and the Wayland plugin are present, and the expected choice.
struct Case {
    const char* what;
    std::optional<std::string> chosen;
    bool x11, wayland, waylandPlugin;
    DisplayChoice expected;
};

TEST(Display, TheClockGoesWhereItCanPlaceItsCompanionsAndSaysSoWhereNothingAnswers) {
    // With no user choice, X11 wins even when Wayland is also present. Wayland alone needs the
    // plugin, else NoWaylandPlatform. A chosen xcb or wayland needs its display, else None. The
    // chosen offscreen is taken with nothing present.
    const Case cases[] = {
        {"a plain X session", std::nullopt, true, false, false, DisplayChoice::X11},
        {"a Wayland session with its X display", std::nullopt, true, true, true, DisplayChoice::X11},
        {"a Wayland display alone", std::nullopt, false, true, true, DisplayChoice::Wayland},
        {"a Wayland display alone, no Wayland plugin", std::nullopt, false, true, false,
         DisplayChoice::NoWaylandPlatform},
        {"nothing at all", std::nullopt, false, false, false, DisplayChoice::None},
        {"the user's offscreen platform", std::string("offscreen"), false, false, false, DisplayChoice::AsChosen},
        {"the user's xcb without an X display", std::string("xcb"), false, true, true, DisplayChoice::None},
        {"the user's wayland in a session with both", std::string("wayland"), true, true, true,
         DisplayChoice::AsChosen},
        {"the user's wayland without a socket", std::string("wayland"), true, false, true, DisplayChoice::None},
    };
    for (const Case& c : cases) {
        const DisplayChoice got = platform::ChooseDisplay({c.chosen, c.x11, c.wayland, c.waylandPlugin});
        EXPECT_EQ(got, c.expected) << c.what;
        // DisplayProblem must give empty text for each choice that can start and text for None and
        // NoWaylandPlatform.
        const bool startable = c.expected != DisplayChoice::None && c.expected != DisplayChoice::NoWaylandPlatform;
        EXPECT_EQ(platform::DisplayProblem(got).empty(), startable) << c.what;
    }
}

}  // namespace
