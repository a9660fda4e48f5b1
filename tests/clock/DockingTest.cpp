// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Docking.h"

#include <gtest/gtest.h>

namespace {

using namespace dial;

// Screen 11520 twips high; clock 3690 square; options 1650 × 4000, age calculator 4500 × 4400,
// collapsed calendar 3765 high.
constexpr int32_t kScreen = 11520;
constexpr int32_t kClock = 3690;
constexpr CompanionSizes kSizes{1650, 4000, 4500, 4400, 3765};

TEST(Docking, CompanionsFollowTheClock) {
    struct Case {
        const char* what;
        int32_t left, top;
        WindowFlags flags;  // options, age calculator, calendar shown
        WindowPos options, ageCalc;
        std::optional<WindowPos> calendar;
    };
    const Case cases[] = {
        {"room everywhere", 6000, 1000, {1, 1, 1}, {4350, 1000}, {9690, 1000}, WindowPos{6000, 4690}},
        {"calendar hidden is not placed", 6000, 1000, {1, 1, 0}, {4350, 1000}, {9690, 1000}, std::nullopt},
        {"no room left: options on the right, age calculator beyond it",
         500,
         1000,
         {1, 1, 1},
         {4190, 1000},
         {5840, 1000},
         WindowPos{500, 4690}},
        {"no room left, options hidden: age calculator beside the clock",
         500,
         1000,
         {0, 1, 0},
         {4190, 1000},
         {4190, 1000},
         std::nullopt},
        {"too low: options above, age calculator above beside it, calendar above both",
         6000,
         9000,
         {1, 1, 1},
         {6000, 5000},
         {7650, 4600},
         WindowPos{12150, 5235}},
        {"too low, options hidden", 6000, 9000, {0, 1, 1}, {6000, 5000}, {6000, 4600}, WindowPos{10500, 5235}},
        {"too low, age calculator hidden: calendar above at the clock's left",
         6000,
         9000,
         {1, 0, 1},
         {6000, 5000},
         {7650, 4600},
         WindowPos{6000, 5235}},
        {"too low and no room left", 500, 9000, {1, 1, 1}, {500, 5000}, {2150, 4600}, WindowPos{6650, 5235}},
        // With the options window on the right, the age calculator's move up is decided by the
        // options window's height: here it stays level and reaches below the screen.
        {"options on the right, only the age calculator too low",
         500,
         7300,
         {1, 1, 1},
         {4190, 7300},
         {5840, 7300},
         WindowPos{6650, 3535}},
        {"no room below the calendar only", 6000, 5000, {1, 1, 1}, {4350, 5000}, {9690, 5000}, WindowPos{6000, 1235}},
    };
    for (const auto& c : cases) {
        const CompanionPlaces p = PlaceCompanions({c.left, c.top, kClock, kClock}, kScreen, kSizes, c.flags);
        EXPECT_EQ(p.Options, c.options) << c.what;
        EXPECT_EQ(p.AgeCalc, c.ageCalc) << c.what;
        EXPECT_EQ(p.Calendar, c.calendar) << c.what;
    }
}

TEST(Docking, OpenPlaces) {
    const OpenPlaces a = CompanionOpenPlaces({500, 1000, kClock, kClock}, 1650);
    EXPECT_EQ(a.Options, (WindowPos{0, 1000}));  // -1150 raised to 0
    EXPECT_EQ(a.AgeCalc, (WindowPos{4190, 1000}));
    EXPECT_EQ(a.Calendar, (WindowPos{500, 4690}));

    const OpenPlaces b = CompanionOpenPlaces({6000, -300, kClock, kClock}, 1650);
    EXPECT_EQ(b.Options, (WindowPos{4350, 0}));
    EXPECT_EQ(b.AgeCalc, (WindowPos{9690, -300}));
    EXPECT_EQ(b.Calendar, (WindowPos{6000, 3390}));
}

}  // namespace
