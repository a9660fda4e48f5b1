// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Docking.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dial {
namespace {

struct Span {
    int32_t left, top, width, height;
    int32_t Right() const { return left + width; }
    int32_t Bottom() const { return top + height; }
    bool Overlaps(const Span& o) const {
        return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
    }
    bool Inside(const ScreenArea& a) const {
        return left >= a.Left && top >= a.Top && Right() <= a.Left + a.Width && Bottom() <= a.Top + a.Height;
    }
};

enum class Side { Right, Left, Below, Above };

// Slides a coordinate into [low, high - size]; a window larger than the span starts at low.
int32_t SlideInto(int32_t v, int32_t size, int32_t low, int32_t high) {
    return std::max(low, std::min(v, high - size));
}

// Places of a window w × h beside a box on one side: level with the box's near edge first, then
// level with its far edge and past the edges of the other windows, each slid along that side into
// the area.
void Beside(const Span& b, Side side, int32_t w, int32_t h, const std::vector<Span>& others, const ScreenArea& a,
            std::vector<WindowPos>& out) {
    const bool vertical = side == Side::Right || side == Side::Left;
    std::vector<int32_t> along;
    if (vertical) {
        along = {b.top, b.Bottom() - h};
        for (const Span& o : others) along.insert(along.end(), {o.Bottom(), o.top - h});
    } else {
        along = {b.left, b.Right() - w};
        for (const Span& o : others) along.insert(along.end(), {o.Right(), o.left - w});
    }
    for (const int32_t v : along) {
        const int32_t y = SlideInto(v, h, a.Top, a.Top + a.Height);
        const int32_t x = SlideInto(v, w, a.Left, a.Left + a.Width);
        switch (side) {
            case Side::Right: out.push_back({b.Right(), y}); break;
            case Side::Left: out.push_back({b.left - w, y}); break;
            case Side::Below: out.push_back({x, b.Bottom()}); break;
            case Side::Above: out.push_back({x, b.top - h}); break;
        }
    }
}

// Fits one companion: its place by the rule when that lies inside the area and is free, else the
// first free place of the order the header gives. `blockers` are the clock and the companions shown and
// placed before it.
WindowPos Fit(WindowPos ruled, int32_t w, int32_t h, const std::array<Side, 4>& sides,
              const std::vector<Span>& blockers, const ScreenArea& area) {
    const auto free = [&](WindowPos p, size_t checked) {
        const Span b{p.Left, p.Top, w, h};
        if (!b.Inside(area)) return false;
        for (size_t i = 0; i < checked; ++i)
            if (b.Overlaps(blockers[i])) return false;
        return true;
    };
    if (free(ruled, blockers.size())) return ruled;
    std::vector<WindowPos> candidates;
    for (const Span& beside : blockers)
        for (Side s : sides) Beside(beside, s, w, h, blockers, area, candidates);
    for (const WindowPos& p : candidates)
        if (free(p, blockers.size())) return p;
    for (const WindowPos& p : candidates)
        if (free(p, 1)) return p;
    // Inside the area where the rule put it, as near as the area allows; over the clock only
    // where the area has no room beside it.
    const WindowPos inside{SlideInto(ruled.Left, w, area.Left, area.Left + area.Width),
                           SlideInto(ruled.Top, h, area.Top, area.Top + area.Height)};
    return inside;
}

}  // namespace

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

CompanionPlaces DockCompanions(const ClockRect& clock, const ScreenArea& area, const CompanionSizes& sizes,
                               const WindowFlags& flags) {
    CompanionPlaces p = PlaceCompanions(clock, area.Top + area.Height, sizes, flags);
    std::vector<Span> blockers{{clock.Left, clock.Top, clock.Width, clock.Height}};
    const auto fit = [&](WindowPos& place, int32_t w, int32_t h, bool shown, std::array<Side, 4> sides) {
        place = Fit(place, w, h, sides, blockers, area);
        if (shown) blockers.push_back({place.Left, place.Top, w, h});
    };
    fit(p.Options, sizes.OptionsWidth, sizes.OptionsHeight, flags.OptionsShown == 1,
        {Side::Left, Side::Right, Side::Above, Side::Below});
    fit(p.AgeCalc, sizes.AgeCalcWidth, sizes.AgeCalcHeight, flags.AgeCalcShown == 1,
        {Side::Right, Side::Left, Side::Above, Side::Below});
    if (p.Calendar)
        fit(*p.Calendar, sizes.CalendarWidth, sizes.CalendarHeight, true,
            {Side::Below, Side::Above, Side::Right, Side::Left});
    return p;
}

OpenPlaces CompanionOpenPlaces(const ClockRect& clock, int32_t optionsWidth) {
    return {{std::max(clock.Left - optionsWidth, 0), std::max(clock.Top, 0)},
            {clock.Left + clock.Width, clock.Top},
            {clock.Left, clock.Top + clock.Height}};
}

}  // namespace dial
