// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the companion windows (options, age calculator, calendar) sit around the clock window.
// Every 25 ms the hands tick moves them there, so they follow the clock wherever it goes. All
// values in twips.
#include <cstdint>
#include <optional>

namespace dial {

struct ClockRect {
    int32_t Left;    // L
    int32_t Top;     // T
    int32_t Width;   // W
    int32_t Height;  // H
};

struct CompanionSizes {
    int32_t OptionsWidth;    // Wo
    int32_t OptionsHeight;   // Ho
    int32_t AgeCalcWidth;    // Wa
    int32_t AgeCalcHeight;   // Ha
    int32_t CalendarHeight;  // Hk
    int32_t CalendarWidth = 0;
};

// The part of the screen the windows may take (panels excluded) on the screen the clock is on.
struct ScreenArea {
    int32_t Left, Top, Width, Height;
};

struct WindowFlags {
    int16_t OptionsShown = 0;
    int16_t AgeCalcShown = 0;
    int16_t CalendarShown = 0;
};

struct WindowPos {
    int32_t Left;
    int32_t Top;
    friend bool operator==(const WindowPos&, const WindowPos&) = default;
};

struct CompanionPlaces {
    WindowPos Options;                  // placed whether shown or not
    WindowPos AgeCalc;                  // placed whether shown or not
    std::optional<WindowPos> Calendar;  // only while CalendarShown is 1
};

// The options window goes left of the clock, or right when there is no room on the left, or above
// it when it would reach below the screen; the age calculator right of the clock (beyond the
// options window when that is on the right), or above when it would reach below the screen; the
// calendar below, or above when there is no room below. The rules are kept as they have always
// worked, with their uneven corners, since users are used to where the windows land.
CompanionPlaces PlaceCompanions(const ClockRect& clock, int32_t screenHeight, const CompanionSizes& sizes,
                                const WindowFlags& flags);

// The docking rule above where it keeps a companion inside the area of the clock's own screen,
// clear of the clock and of the companions placed before it (one moved by this rule may stand
// where the rule puts the next); where it would not, the companion goes to the first side of the clock (its own side
// first) where it fits whole without covering the clock or a shown companion, sliding along that side as far as needed,
// then beside a shown companion; failing that, anywhere inside without covering the clock; and only where nothing else
// fits (a screen hardly larger than the clock) inside the area over the clock. The rule's own bottom is the area's
// bottom.
CompanionPlaces DockCompanions(const ClockRect& clock, const ScreenArea& area, const CompanionSizes& sizes,
                               const WindowFlags& flags);

// Where each companion opens when its button or menu item shows it.
struct OpenPlaces {
    WindowPos Options;   // L - Wo and T, each raised to 0 when negative
    WindowPos AgeCalc;   // L + W, T
    WindowPos Calendar;  // L, T + H
};

OpenPlaces CompanionOpenPlaces(const ClockRect& clock, int32_t optionsWidth);

}  // namespace dial
