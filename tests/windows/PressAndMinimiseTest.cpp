// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Presses delivered by the window system at a point of the clock window, as a user's mouse makes
// them, and the clock minimised with its companion windows open.
#include "AppFixture.h"

#include "calendar/Kalender.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

using platform::LocalTime;

// Every time in these tests falls on 11 December 2026 with zero milliseconds; only the hour,
// minute and second change.
LocalTime At(int h, int m, int s) { return {2026, 12, 11, h, m, s, 0}; }

class PressOnTheClock : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // 18:45, the alarm set to 18:30 and on: a press on the dial would switch it off.
        Start(At(18, 45, 0), "[Position]\nTop=1500\nLeft=6000\nHeight=4455\n");
        Forms::Options().SetAlarmTime("18:30");
        // Every later check that the alarm is still on depends on this. A press that leaves the
        // alarm on was kept by a control or ignored; it did not reach the dial.
        ASSERT_TRUE(Clock().AlarmOn());
    }
    frmClock& Clock() { return Forms::Clock(); }
    // The popups list is cleared first, so each case sees only the menus opened by its own press.
    // The click goes to the native window handle, so it passes through the window system's
    // hit-testing, as a real mouse press would.
    void Press(Qt::MouseButton button, QPoint at) {
        popups.clear();
        QTest::mouseClick(Clock().Host()->windowHandle(), button, {}, at);
    }
    // This is the centre of the control's geometry, which is relative to its parent widget. Press
    // then uses it as a point of the clock window.
    static QPoint Middle(const kit::Control& c) { return c.Widget()->geometry().center(); }
    // The face's centre coordinates are cut to whole pixels by the casts.
    QPoint DialCentre() { return {static_cast<int>(Clock().Face().CenterX), static_cast<int>(Clock().Face().CenterY)}; }
};

TEST_F(PressOnTheClock, ANumeralTheDateLineAndTheAlarmLabelKeepTheirPresses) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint at;
    } cases[] = {
        {"left on the numeral 3", Qt::LeftButton, Middle(Clock().lblNum[2])},
        {"middle on the numeral 12", Qt::MiddleButton, Middle(Clock().lblNum[11])},
        {"left on the date line", Qt::LeftButton, Middle(Clock().Label1)},
        {"left on the alarm label", Qt::LeftButton, Middle(Clock().lblOnOff)},
        {"back on the dial", Qt::BackButton, DialCentre()},
        {"forward on the dial", Qt::ForwardButton, DialCentre()},
    };
    // The back and forward buttons are aimed at the dial itself, so those cases prove that the
    // button is ignored and not only the place.
    for (const auto& c : cases) {
        Press(c.button, c.at);
        EXPECT_TRUE(Clock().AlarmOn()) << c.what;
        EXPECT_TRUE(popups.empty()) << c.what;
    }
    // The hands and the hub over the centre are no controls: a press there is on the dial.
    Press(Qt::LeftButton, DialCentre());
    // A left press on the same dial centre does switch the alarm off. That shows the earlier dial
    // cases kept the alarm on because of their button, not their point.
    EXPECT_FALSE(Clock().AlarmOn());
}

TEST_F(PressOnTheClock, ARightPressOpensTheMenuOnlyOnTheDial) {
    const struct {
        const char* what;
        QPoint at;
        std::vector<std::string> menus;
    } cases[] = {
        {"the options button", Middle(Clock().Command1), {}},
        {"the alarm box", Middle(Clock().chkOnOff), {}},
        {"the numeral 6", Middle(Clock().lblNum[5]), {}},
        {"the dial", DialCentre(), {"mnuPop"}},
    };
    // Since Press clears popups, each comparison covers one press. Only the dial case expects the
    // "mnuPop" menu.
    for (const auto& c : cases) {
        Press(Qt::RightButton, c.at);
        EXPECT_EQ(popups, c.menus) << c.what;
    }
    // No right press opened the options or changed the alarm box, even the one aimed at that box.
    EXPECT_EQ(Forms::Clock().OptionsShown, 0);
    EXPECT_EQ(Clock().chkOnOff.Value(), 1);
    EXPECT_TRUE(Clock().AlarmOn());
}

// This test runs on the plain fixture, so no alarm is set. WinStart=1 together with the exact
// "WinStart" argument starts the clock minimised.
TEST_F(AppFixture, AMinimisedClockTakesItsCompanionsOffTheScreenAndBackDocked) {
    Start(At(12, 0, 0),
          "[Position]\nTop=1500\nLeft=6000\nHeight=4455\nOptions=1\nKalender=1\n[Orlo's Kronavel]\nWinStart=1\n",
          "WinStart");
    frmClock& window = Forms::Clock();
    Opti& options = Forms::Options();
    Kalender& calendar = Forms::Calendar();
    ASSERT_EQ(window.WindowState(), kit::Form::State::Minimized);
    EXPECT_FALSE(options.Visible());
    EXPECT_FALSE(calendar.Visible());
    EXPECT_EQ(Forms::Clock().OptionsShown, 1) << "still open, only off the screen";
    EXPECT_EQ(Forms::Clock().CalendarShown, 1);

    // Restoring the clock brings both companions back docked. The options window ends at the
    // clock's left edge: 6000 minus its own width. The calendar sits below the clock, at Top 1500
    // plus the clock's height.
    window.SetWindowState(kit::Form::State::Normal);
    EXPECT_TRUE(options.Visible());
    EXPECT_TRUE(calendar.Visible());
    EXPECT_DOUBLE_EQ(options.Left(), 6000 - options.Width());
    EXPECT_DOUBLE_EQ(options.Top(), 1500);
    EXPECT_DOUBLE_EQ(calendar.Left(), 6000);
    EXPECT_DOUBLE_EQ(calendar.Top(), 1500 + window.Height());
    // The settings never mention AgeCalc, so restoring must not create the age calculator.
    EXPECT_FALSE(Forms::AgeCalcLoaded()) << "the closed age calculator did not come into being";
}

}  // namespace
