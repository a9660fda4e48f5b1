// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window: face, hands, title, commands and docking, driven with the fake clock.
#include "AppFixture.h"

#include "age/frmErgebnis.h"
#include "calendar/Kalender.h"
#include "clock/Docking.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

namespace {

using platform::LocalTime;

// Twenty rounds of pending Qt events, so that paints and window work queued by one step are done
// before the test looks.
void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

class ClockWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Starts at 18:05:32, clock window at Left 6000, Top 1500, 4455 high.
        Start({2026, 12, 11, 18, 5, 32, 0}, "[Position]\nTop=1500\nLeft=6000\nHeight=4455\n");
    }
    frmClock& Clock() { return Forms::Clock(); }

    // Grabs one pixel of the host widget as drawn.
    QColor PixelAt(int x, int y) { return Clock().Host()->grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); }
    // The middle of minute tick i.
    QColor TickColour(int i) {
        const auto& f = Clock().Face();
        return PixelAt((f.TickInner.X[i] + f.TickOuter.X[i]) / 2, (f.TickInner.Y[i] + f.TickOuter.Y[i]) / 2);
    }
};

TEST_F(ClockWindow, TitleFollowsTheHeight) {
    const struct {
        double height;
        const char* title;
    } cases[] = {
        {4455, "18:05:32 - 11.Dezember 2026"},
        {3330, "18:05:32 - 11.Dezember 2026"},
        {3315, "18:05:32 - 11.12.2026"},
        {2640, "18:05:32 - 11.12.2026"},
        {2625, "18:05:32"},
    };
    for (const auto& c : cases) {
        Clock().SetHeight(c.height);
        Clock().Timer1.Fire();
        EXPECT_EQ(Clock().Caption(), c.title) << c.height;
    }
}

// The height has a floor of 1830 and the width follows the height. A width set on its own is
// brought back to the height by the next Timer2 tick.
TEST_F(ClockWindow, StaysSquareAndAtLeast1830High) {
    Clock().SetHeight(1500);
    EXPECT_EQ(Clock().Height(), 1830);
    EXPECT_EQ(Clock().Width(), 1830);
    Clock().SetWidth(6000);
    Clock().Timer2.Fire();
    EXPECT_EQ(Clock().Width(), 1830);
}

TEST_F(ClockWindow, SmallWindowsLoseTheirControlsUntilTheyGrowAgain) {
    frmClock& c = Clock();
    // At 3300 the buttons stay but the alarm label and the date line go; at 2820 the buttons and
    // the alarm box go too; at 3315 all come back.
    c.SetHeight(3300);
    EXPECT_TRUE(c.Command1.Visible());
    EXPECT_FALSE(c.lblOnOff.Visible());
    EXPECT_FALSE(c.Label1.Visible());
    c.SetHeight(2820);
    EXPECT_FALSE(c.Command1.Visible());
    EXPECT_FALSE(c.chkOnOff.Visible());
    c.SetHeight(3315);
    EXPECT_TRUE(c.Command1.Visible());
    EXPECT_TRUE(c.chkOnOff.Visible());
    EXPECT_TRUE(c.lblOnOff.Visible());
    EXPECT_TRUE(c.Label1.Visible());

    // With the controls switched off, growing again leaves the date line hidden too.
    c.mnuSteuer.Choose();
    c.SetHeight(3000);
    c.SetHeight(4455);
    EXPECT_FALSE(c.Label1.Visible());
    EXPECT_FALSE(c.Command2.Visible());
}

TEST_F(ClockWindow, HandsPointAtTheirTableEntries) {
    const struct {
        LocalTime at;
        int hour, minute, second;
    } cases[] = {
        {{2026, 12, 11, 4, 6, 0, 0}, 20, 6, 0},
        {{2026, 12, 11, 11, 59, 45, 0}, 60, 59, 45},
        {{2026, 12, 11, 15, 30, 15, 0}, 18, 30, 15},
        {{2026, 12, 11, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        clock.Set(c.at);
        Clock().Timer1.Fire();
        const auto& f = Clock().Face();
        EXPECT_EQ(Clock().linhrs.X2(), f.HourRing.X[c.hour]);
        EXPECT_EQ(Clock().linhrs.Y2(), f.HourRing.Y[c.hour]);
        EXPECT_EQ(Clock().linmins.X2(), f.MinuteRing.X[c.minute]);
        EXPECT_EQ(Clock().linsecs.Y2(), f.SecondRing.Y[c.second]);
        EXPECT_EQ(Clock().linsecs.X1(), f.CenterX);
    }
}

// The paint counter must not grow for ticks inside one second, and must grow once the second
// changes.
TEST_F(ClockWindow, ATickWithinTheSameSecondRepaintsNothing) {
    Settle();
    clock.Set({2026, 12, 11, 18, 5, 40, 0});
    Clock().Timer1.Fire();
    Settle();
    const long paints = Clock().PaintCount();
    for (int ms : {25, 50, 500, 975}) {
        clock.Set({2026, 12, 11, 18, 5, 40, ms});
        Clock().Timer1.Fire();
        Settle();
    }
    EXPECT_EQ(Clock().PaintCount(), paints);
    clock.Set({2026, 12, 11, 18, 5, 41, 0});
    Clock().Timer1.Fire();
    Settle();
    EXPECT_GT(Clock().PaintCount(), paints);
}

TEST_F(ClockWindow, TheTickRingIsLooseDrawingThatTheStopwatchLeavesAlone) {
    Settle();
    Clock().Timer1.Fire();
    Settle();
    // After one tick, mark 5 is drawn yellow and mark 7 blue.
    EXPECT_EQ(TickColour(5), QColor(255, 255, 0));
    EXPECT_EQ(TickColour(7), QColor(0, 0, 255));

    Forms::Options().Tbutton();  // START
    Clock().Refresh();           // another window uncovered the clock
    Clock().Timer1.Fire();
    Settle();
    EXPECT_EQ(TickColour(7), QColor(0, 0, 0)) << "no ring while the stopwatch runs";
    // The light: tenths digit 0 lights tick 0 green and leaves 9 and 8 blue.
    Clock().Timer6.Fire();
    Settle();
    EXPECT_EQ(TickColour(0), QColor(0, 255, 0));
    EXPECT_EQ(TickColour(9), QColor(0, 0, 255));

    Forms::Options().Tbutton();  // STOP
    Forms::Options().Tbutton();  // RESET
    Clock().Timer1.Fire();
    Settle();
    EXPECT_EQ(TickColour(7), QColor(0, 0, 255));
}

TEST_F(ClockWindow, ButtonsOpenAndCloseTheirWindowsBesideTheClockAndTheMenuFollows) {
    frmClock& c = Clock();
    Opti& options = Forms::Options();
    // The options window opens left of the clock, shifted by its own width of 1650, at the clock's
    // top.
    c.Command1.PerformClick();
    EXPECT_TRUE(options.Visible());
    EXPECT_EQ(options.Left(), 6000 - 1650);
    EXPECT_EQ(options.Top(), 1500);
    EXPECT_EQ(Forms::Clock().OptionsShown, 1);
    EXPECT_TRUE(c.mnuOpt.Checked());

    c.Command2.PerformClick();
    frmErgebnis& age = Forms::AgeCalc();
    EXPECT_TRUE(age.Visible());
    // The age window sits right of the clock, at its left plus its width of 4455.
    EXPECT_EQ(age.Left(), 6000 + 4455);
    EXPECT_EQ(age.Top(), 1500);
    EXPECT_TRUE(c.mnuAge.Checked());
    EXPECT_TRUE(options.Visible()) << "each button toggles only its own window";

    Kalender& calendar = Forms::Calendar();
    // A calendar left expanded with its range frame shown comes back compact and with the frame
    // off when it is shown from the menu.
    calendar.SetHeight(Kalender::kExpandedHeight);
    calendar.RangeFrameShown = true;
    c.mnuKal.Choose();
    EXPECT_TRUE(calendar.Visible());
    EXPECT_EQ(calendar.Left(), 6000);
    EXPECT_EQ(calendar.Top(), 1500 + 4455);
    EXPECT_EQ(calendar.Height(), Kalender::kCompactHeight);
    EXPECT_FALSE(calendar.RangeFrameShown);
    EXPECT_TRUE(c.mnuKal.Checked());

    // The menu item and the button each close only their own window; the age window stays ticked.
    c.mnuOpt.Choose();
    EXPECT_FALSE(options.Visible());
    EXPECT_FALSE(c.mnuOpt.Checked());
    EXPECT_EQ(Forms::Clock().OptionsShown, 0);
    c.Command3.PerformClick();
    EXPECT_FALSE(calendar.Visible());
    EXPECT_FALSE(c.mnuKal.Checked());
    EXPECT_TRUE(c.mnuAge.Checked());
}

TEST_F(ClockWindow, CompanionsFollowTheClockAlsoNearTheScreensBottom) {
    frmClock& c = Clock();
    c.Command1.PerformClick();
    c.Command2.PerformClick();
    c.Command3.PerformClick();
    // The companions follow a move only once Timer1 has fired.
    c.Move(9000, 2010);
    c.Timer1.Fire();
    EXPECT_EQ(Forms::Options().Left(), 9000 - 1650);
    EXPECT_EQ(Forms::Options().Top(), 2010);
    EXPECT_EQ(Forms::AgeCalc().Left(), 9000 + 4455);
    EXPECT_EQ(Forms::Calendar().Top(), 2010 + 4455);

    // So low that the options window (3900 high) would reach below the 16200 screen.
    c.Move(9000, 13500);
    c.Timer1.Fire();
    // Too low for the options window, it moves onto the clock's left and rises by its own height.
    // The age window then shifts right by the options width and rises by its own height, and the
    // calendar goes above the clock.
    EXPECT_EQ(Forms::Options().Left(), 9000);
    EXPECT_EQ(Forms::Options().Top(), 13500 - 3900);
    EXPECT_EQ(Forms::AgeCalc().Top(), 13500 - Forms::AgeCalc().Height());
    EXPECT_EQ(Forms::AgeCalc().Left(), 9000 + 1650);
    EXPECT_EQ(Forms::Calendar().Top(), 13500 - Forms::Calendar().Height());
}

TEST_F(ClockWindow, TheCalendarGoesAboveTheClockWhileItsGrownHeightWouldReachBelowTheScreen) {
    frmClock& c = Clock();
    Kalender& calendar = Forms::Calendar();
    c.Command3.PerformClick();
    // At 7500 the compact calendar fits below the clock at 11955. Expanded, it would pass the
    // 16200 screen, so it goes above; compact again, it returns below.
    c.Move(9000, 7500);
    c.Timer1.Fire();
    EXPECT_EQ(calendar.Top(), 7500 + 4455);
    // The clock stays where it is; only the calendar's own height changes.
    calendar.SetHeight(Kalender::kExpandedHeight);
    c.Timer1.Fire();
    EXPECT_EQ(calendar.Top(), 7500 - Kalender::kExpandedHeight);
    calendar.SetHeight(Kalender::kCompactHeight);
    c.Timer1.Fire();
    EXPECT_EQ(calendar.Top(), 7500 + 4455);
}

TEST_F(ClockWindow, ACompanionClosedByTheWindowManagerIsHiddenWithItsFlagAndTick) {
    frmClock& c = Clock();
    c.Command1.PerformClick();
    c.Command3.PerformClick();
    // Qt's close() stands for the window manager's close. It must hide the window, clear its flag
    // and its menu tick, and leave the clock open.
    Forms::Options().Host()->close();
    Forms::Calendar().Host()->close();
    EXPECT_FALSE(Forms::Options().Visible());
    EXPECT_EQ(Forms::Clock().OptionsShown, 0);
    EXPECT_FALSE(c.mnuOpt.Checked());
    EXPECT_FALSE(Forms::Calendar().Visible());
    EXPECT_EQ(Forms::Clock().CalendarShown, 0);
    EXPECT_TRUE(c.Visible()) << "only the clock's own close ends the program";
    c.Command1.PerformClick();
    EXPECT_TRUE(Forms::Options().Visible()) << "one press opens it again";
}

TEST_F(ClockWindow, ARightPressOpensThePopupMenu) {
    // The fixture's presenter only records the menu's name, so no real menu waits for a user.
    Clock().MouseDown(kit::RightButton, 0, 100, 100);
    EXPECT_EQ(popups, std::vector<std::string>{"mnuPop"});
}

TEST_F(ClockWindow, HiddenControlsStayHiddenAfterARestart) {
    Clock().mnuSteuer.Choose();
    EXPECT_FALSE(Clock().chkOnOff.Visible());
    // Shutdown stores the state that the next StartProgram reads back from the same home folder,
    // after ResetForTests has cleared the program.
    AppModul::Shutdown();
    AppModul::ResetForTests();
    AppModul::StartProgram("");
    EXPECT_FALSE(Forms::Clock().Command1.Visible());
    EXPECT_FALSE(Forms::Clock().lblOnOff.Visible());
    EXPECT_FALSE(Forms::Clock().mnuSteuer.Checked());
    Forms::Clock().mnuSteuer.Choose();
    EXPECT_TRUE(Forms::Clock().Command3.Visible());
    EXPECT_TRUE(Forms::Clock().mnuSteuer.Checked());
}

}  // namespace
