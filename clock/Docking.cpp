// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Docking.h"

#include <algorithm>

namespace dial {

CompanionPlaces PlaceCompanions(const ClockRect& clock, int32_t screenHeight, const CompanionSizes& sizes,
                                const WindowFlags& flags) {
    const int32_t L = clock.Left, T = clock.Top, W = clock.Width, H = clock.Height;
    const int32_t S = screenHeight;
    const int32_t Wo = sizes.OptionsWidth, Ho = sizes.OptionsHeight;
    const int32_t Wa = sizes.AgeCalcWidth, Ha = sizes.AgeCalcHeight;
    const int32_t Hk = sizes.CalendarHeight;
    const bool optionsShown = flags.OptionsShown == 1;
    const bool ageCalcShown = flags.AgeCalcShown == 1;
    const bool optionsLow = T + Ho > S;
    const bool ageCalcLow = T + Ha > S;
    const bool noRoomLeft = L - Wo < 0;

    CompanionPlaces p;
    if (optionsLow) p.Options = {L, T - Ho};
    else p.Options = {noRoomLeft ? L + W : L - Wo, T};

    if (optionsShown && noRoomLeft) {
        // The options window is on the right: the age calculator goes beyond it. Whether it moves
        // up is decided by the options window's height, not its own.
        p.AgeCalc = optionsLow ? WindowPos{L + Wo, T - Ha} : WindowPos{L + W + Wo, T};
    } else if (ageCalcLow) {
        p.AgeCalc = {optionsShown ? L + Wo : L, T - Ha};
    } else {
        p.AgeCalc = {L + W, T};
    }

    if (flags.CalendarShown == 1) {
        if (T + H + Hk > S) {
            int32_t left = L;
            if (ageCalcShown && ageCalcLow) left = optionsShown ? L + Wo + Wa : L + Wa;
            p.Calendar = WindowPos{left, T - Hk};
        } else {
            p.Calendar = WindowPos{L, T + H};
        }
    }
    return p;
}

OpenPlaces CompanionOpenPlaces(const ClockRect& clock, int32_t optionsWidth) {
    return {{std::max(clock.Left - optionsWidth, 0), std::max(clock.Top, 0)},
            {clock.Left + clock.Width, clock.Top},
            {clock.Left, clock.Top + clock.Height}};
}

}  // namespace dial
