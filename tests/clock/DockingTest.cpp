// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Docking.h"

#include <gtest/gtest.h>

namespace {

using namespace dial;

// Screen 11520 twips high; clock 3690 square; options 1650 × 4000, age calculator 4500 × 4400,
// collapsed calendar 3765 high.
constexpr int32_t kScreen = 11520;
// The clock's side in twips; each case below passes it as both width and height.
constexpr int32_t kClock = 3690;
// The values are options width and height, age calculator width and height, then calendar height.
// The sixth value is left at zero here; the box checks further down read it as the calendar's
// width.
constexpr CompanionSizes kSizes{1650, 4000, 4500, 4400, 3765};

TEST(Docking, CompanionsFollowTheClock) {
    // Each row gives the clock's top-left corner, which companions are shown, and where each must
    // land. A hidden options window or age calculator still gets a place, but a hidden calendar
    // gets none.
    struct Case {
        const char* what;
        int32_t left, top;
        WindowFlags flags;  // options, age calculator, calendar shown
        WindowPos options, ageCalc;
        // This is empty when the calendar is hidden. Otherwise the calendar goes below the clock,
        // or above it when it would end past the screen's bottom. With the clock at top 5000 it
        // would end at 5000 + 3690 + 3765 = 12455 > 11520, so it goes to 5000 − 3765 = 1235 while
        // the other two stay level.
        std::optional<WindowPos> calendar;
    };
    // By default the options sit left of the clock at 6000 − 1650 = 4350, the age calculator right
    // of it at 6000 + 3690 = 9690, and the calendar below at 1000 + 3690 = 4690. With the clock at
    // 500 the options would start at −1150, so they move to 500 + 3690 = 4190 and the age
    // calculator to 4190 + 1650 = 5840.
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
    // In the too-low rows each window rises by its own height above the clock's top: 9000 − 4000 =
    // 5000 and 9000 − 4400 = 4600. The calendar's left is the clock's left plus the shown widths,
    // 6000 + 1650 + 4500 = 12150. The same sum gives 500 + 1650 + 4500 = 6650, even in the row
    // where the age calculator stays level at 5840.
    for (const auto& c : cases) {
        // No screen width is passed, so these rows test how far down and left the windows reach,
        // never a right edge.
        const CompanionPlaces p = PlaceCompanions({c.left, c.top, kClock, kClock}, kScreen, kSizes, c.flags);
        EXPECT_EQ(p.Options, c.options) << c.what;
        EXPECT_EQ(p.AgeCalc, c.ageCalc) << c.what;
        // Comparing the optionals checks both that the calendar is placed exactly when shown and,
        // if so, where.
        EXPECT_EQ(p.Calendar, c.calendar) << c.what;
    }
}

TEST(Docking, OpenPlaces) {
    // Only the options width is given. The clock at 500 leaves −1150 for the options, raised to 0,
    // while the age calculator sits at 500 + 3690 and the calendar at 1000 + 3690.
    const OpenPlaces a = CompanionOpenPlaces({500, 1000, kClock, kClock}, 1650);
    EXPECT_EQ(a.Options, (WindowPos{0, 1000}));  // -1150 raised to 0
    EXPECT_EQ(a.AgeCalc, (WindowPos{4190, 1000}));
    EXPECT_EQ(a.Calendar, (WindowPos{500, 4690}));

    // The clock reaches above the screen here. The options' top is raised from −300 to 0, but the
    // age calculator keeps −300 and the calendar lies at −300 + 3690 = 3390.
    const OpenPlaces b = CompanionOpenPlaces({6000, -300, kClock, kClock}, 1650);
    EXPECT_EQ(b.Options, (WindowPos{4350, 0}));
    EXPECT_EQ(b.AgeCalc, (WindowPos{9690, -300}));
    EXPECT_EQ(b.Calendar, (WindowPos{6000, 3390}));
}

// The program's own sizes: the clock 297 pixels square, options 110 × 260, age calculator
// 232 × 291, calendar 228 × 251, in twips.
constexpr int32_t kRealClock = 4455;
// The order is as in kSizes, with the calendar's height 3765 before its width 3420. Each value is
// the pixel size times 15, e.g. 232 × 15 = 3480.
constexpr CompanionSizes kRealSizes{1650, 3900, 3480, 4365, 3765, 3420};

struct WindowBox {
    int32_t left, top, width, height;
};
// Half-open test: boxes that only share an edge do not overlap. For example, a at left 0 with
// width 10 and b at left 10 give 10 < 10, which is false.
bool Overlap(const WindowBox& a, const WindowBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
// Edges may coincide with the area's, so a box ending exactly at Left + Width still counts as
// inside.
bool Inside(const WindowBox& b, const ScreenArea& a) {
    return b.left >= a.Left && b.top >= a.Top && b.left + b.width <= a.Left + a.Width &&
           b.top + b.height <= a.Top + a.Height;
}

TEST(Docking, EveryCompanionStaysOnTheClocksScreenBesideTheClock) {
    struct Screen {
        const char* what;
        ScreenArea area;
        // Room enough for the companions beside the clock and apart from one another wherever the
        // clock is; on the smaller screens they may have to overlap one another, never the clock.
        bool apart;
    };
    // Sizes are pixels times 15. The last two screens sit away from the origin, one at a negative
    // left, and the clock positions below follow them through a.Left and a.Top.
    const Screen screens[] = {
        {"netbook 1024 x 600", {0, 0, 15360, 9000}, false},
        {"1366 x 768 with a panel at the bottom", {0, 0, 20490, 11520 - 420}, true},
        {"1920 x 1080 at twice the scale", {0, 0, 14400, 8100}, false},
        {"a second monitor of 1024 x 600 right of a 1920 x 1080 one", {28800, 0, 15360, 9000}, false},
        {"a second monitor of 1366 x 768 left of the primary", {-20490, 4800, 20490, 11520}, true},
    };
    for (const Screen& s : screens) {
        const ScreenArea& a = s.area;
        // The clock at every ninth of the area across and down, its edges included.
        for (int i = 0; i <= 8; ++i) {
            for (int j = 0; j <= 8; ++j) {
                // i = 0 puts the clock at the area's left edge and i = 8 flush with its right. On
                // the netbook, for example, (15360 − 4455) × 8 / 8 = 10905, ending at 15360. This
                // gives 81 places per screen.
                const ClockRect clock{a.Left + (a.Width - kRealClock) * i / 8, a.Top + (a.Height - kRealClock) * j / 8,
                                      kRealClock, kRealClock};
                const CompanionPlaces p = DockCompanions(clock, a, kRealSizes, {1, 1, 1});
                // ASSERT stops the test here if the calendar is missing, before it is dereferenced
                // below.
                ASSERT_TRUE(p.Calendar);
                const WindowBox boxes[] = {{p.Options.Left, p.Options.Top, 1650, 3900},
                                           {p.AgeCalc.Left, p.AgeCalc.Top, 3480, 4365},
                                           {p.Calendar->Left, p.Calendar->Top, 3420, 3765}};
                const WindowBox clockBox{clock.Left, clock.Top, clock.Width, clock.Height};
                // m starts past k, so each of the three pairs is checked once and no box against
                // itself. The whole check is skipped on screens not marked apart.
                for (int k = 0; s.apart && k < 3; ++k)
                    for (int m = k + 1; m < 3; ++m)
                        EXPECT_FALSE(Overlap(boxes[k], boxes[m]))
                            << s.what << ", clock at " << clock.Left << ", " << clock.Top << ": companions " << k
                            << " and " << m << " cover each other";
                // Staying inside the area and off the clock are checked on every screen, apart or
                // not.
                for (const WindowBox& b : boxes) {
                    EXPECT_TRUE(Inside(b, a)) << s.what << ", clock at " << clock.Left << ", " << clock.Top
                                              << ": a companion at " << b.left << ", " << b.top << " leaves the screen";
                    EXPECT_FALSE(Overlap(b, clockBox))
                        << s.what << ", clock at " << clock.Left << ", " << clock.Top << ": a companion at " << b.left
                        << ", " << b.top << " covers the clock";
                }
            }
        }
    }
}

TEST(Docking, WhereTheRuleFitsTheCompanionsStayWhereTheyAlwaysWere) {
    const ScreenArea fullHd{0, 0, 28800, 16200};
    // With kRealSizes, at left 2000 the options fit at 2000 − 1650 = 350. At top 11000 the
    // calendar below would end at 11000 + 4455 + 3765 = 19220 > 16200, so that clock exercises the
    // calendar-above case.
    for (const ClockRect clock :
         {ClockRect{12180, 4665, kRealClock, kRealClock}, ClockRect{2000, 1000, kRealClock, kRealClock},
          ClockRect{20000, 11000, kRealClock, kRealClock}}) {
        // PlaceCompanions gets only the screen's height, while DockCompanions gets the whole area.
        // For these clocks both must give the same places.
        const CompanionPlaces ruled = PlaceCompanions(clock, fullHd.Height, kRealSizes, {1, 1, 1});
        const CompanionPlaces docked = DockCompanions(clock, fullHd, kRealSizes, {1, 1, 1});
        EXPECT_EQ(docked.Options, ruled.Options);
        EXPECT_EQ(docked.AgeCalc, ruled.AgeCalc);
        EXPECT_EQ(docked.Calendar, ruled.Calendar);
    }
}

TEST(Docking, AScreenHardlyLargerThanTheClockKeepsTheCompanionsOnIt) {
    // 360 x 320 pixels: no room beside the clock; the companions go over it rather than away.
    const ScreenArea tiny{0, 0, 5400, 4800};
    // The clock leaves 450 on its left, 5400 − 4905 = 495 on its right, 150 above and 4800 − 4605
    // = 195 below, less than any companion's size. For that reason only staying on the screen is
    // checked, not staying off the clock.
    const CompanionPlaces p = DockCompanions({450, 150, kRealClock, kRealClock}, tiny, kRealSizes, {1, 1, 1});
    EXPECT_TRUE(Inside({p.Options.Left, p.Options.Top, 1650, 3900}, tiny));
    EXPECT_TRUE(Inside({p.AgeCalc.Left, p.AgeCalc.Top, 3480, 4365}, tiny));
    EXPECT_TRUE(Inside({p.Calendar->Left, p.Calendar->Top, 3420, 3765}, tiny));
}

}  // namespace
