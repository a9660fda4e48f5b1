// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The biorhythm window opened from the age calculator, driven with the mouse.
#include "tests/Mouse.h"
#include "tests/windows/AppFixture.h"

#include "age/frmErgebnis.h"
#include "biorhythm/frmBio.h"
#include "calendar/KalenderModul.h"
#include "settings/Commands.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <regex>

namespace {

using platform::LocalTime;
using testing_support::Click;
using testing_support::MoveTo;

// Twenty passes of the event loop let posted work, such as deferred repaints, finish before a test
// looks; handling one event can post another, which a single pass would leave waiting.
void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Counts pixels equal to the colour in all four channels, alpha included, which is why the
// constants below carry a full 0xFF alpha.
int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Drives the chart the way a user reaches it, through the age calculator.
class BioWindow : public AppFixture {
protected:
    // Starts the program at the given local time with optional ini text. It then fills the age
    // calculator with a person and a birth date, the day typed with a leading zero, so Open has
    // something to chart.
    void StartAt(const LocalTime& t, const std::string& ini = "") {
        Start(t, ini);
        frmErgebnis& age = Forms::AgeCalc();
        age.Show();
        age.Combo1.SetText("Anna");
        age.Text1.SetText("07");
        age.Text2.SetText("10");
        age.Text3.SetText("1967");
    }
    // Command2 of the age calculator opens the chart window; Settle lets its load and first
    // drawing run.
    void Open() {
        Click(Forms::AgeCalc().Command2.Widget());
        Settle();
    }
    frmBio& Bio() { return Forms::Bio(); }
    QImage Chart() { return Bio().Picture1.Widget()->grab().toImage(); }
    // Label40 is a control array: index 7 is "<<Heute", and 9, 10 and 11 are the astrological,
    // secondary and primary group switches.
    QWidget* Group(int index) { return Bio().Label40.at(index)->Widget(); }
    // Highlighted means bold and framed together; the cast assumes each group widget is a QLabel.
    static bool Highlighted(QWidget* label) {
        return label->font().bold() && static_cast<QLabel*>(label)->frameStyle() != QFrame::NoFrame;
    }
};

// Red, green and blue are the primary cycles' colours and yellow the first secondary curve's, so a
// primary chart holds no yellow.
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Yellow = 0xFFFFFF00, White = 0xFFFFFFFF;

TEST_F(BioWindow, OpensCentredWithThePersonsPrimaryCycles) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    ASSERT_TRUE(Forms::BioLoaded());
    EXPECT_TRUE(Bio().Visible());
    // 1920 x 1080: centred across, 161 twips above the middle, to the pixel.
    EXPECT_EQ(Bio().Left(), 10380);
    EXPECT_EQ(Bio().Top(), 4485);
    // The day typed as "07" arrives in the list as "7".
    EXPECT_EQ(Bio().Combo1.Text(), "7");
    EXPECT_EQ(Bio().Combo2.Text(), "10");
    EXPECT_EQ(Bio().Combo3.Text(), "1967");
    EXPECT_EQ(Bio().Combo11.Text(), "Anna");
    EXPECT_EQ(Bio().Combo4.Text() + "." + Bio().Combo5.Text() + "." + Bio().Combo6.Text(), "15.6.2009");
    // ChartType 1 is the primary group; 2 is secondary and 3 astrological, as the key presses
    // further down show.
    EXPECT_EQ(Bio().ChartType, 1);
    const QImage chart = Chart();
    EXPECT_GT(Count(chart, Red), 300);
    EXPECT_GT(Count(chart, Green), 300);
    EXPECT_GT(Count(chart, Blue), 300);
    EXPECT_EQ(Count(chart, Yellow), 0);
    EXPECT_TRUE(Bio().Label20.Visible());
    EXPECT_TRUE(Forms::AgeCalc().BioOpen);
}

// When the start day is today, the chart is drawn with no message and the chart date is today's
// day number.
TEST_F(BioWindow, OpenedTodayItDrawsTodayWithoutAMessage) {
    StartAt({2026, 6, 15, 10, 0, 0, 0});
    Open();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Bio().Combo4.Text() + "." + Bio().Combo5.Text() + "." + Bio().Combo6.Text(), "15.6.2026");
    EXPECT_EQ(Bio().ChartDate, KalenderModul::DayNumber(2026, 6, 15));
    EXPECT_EQ(Bio().ChartType, 1);
    EXPECT_GT(Count(Chart(), Red), 300);
    EXPECT_TRUE(Bio().Label20.Visible());
    // The lists run from 1900 to 2099, the calendar's last year, for the birth as for the chart.
    for (const kit::ComboBox* years : {&Bio().Combo3, &Bio().Combo6}) {
        // 200 entries: 2099 − 1900 + 1.
        ASSERT_EQ(years->ListCount(), 200);
        EXPECT_EQ(years->List(0), "1900");
        EXPECT_EQ(years->List(199), "2099");
    }
}

// Births from 1900 on are charted; 1899 lies before the year lists and is refused with the
// message.
TEST_F(BioWindow, APersonBornBefore1910IsDrawnAndOneBefore1900IsNot) {
    StartAt({2026, 6, 15, 10, 0, 0, 0});
    Forms::AgeCalc().Text3.SetText("1905");
    Open();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Bio().BirthDate, KalenderModul::DayNumber(1905, 10, 7));
    // Closing before the second opening makes Open load a fresh window that reads the new birth
    // year.
    Click(Bio().Command1.Widget());
    Settle();
    Forms::AgeCalc().Text3.SetText("1899");
    Open();
    EXPECT_EQ(messages, std::vector<std::string>{"The Entered date is not valid."});
    // ChartType stays 0 when nothing is drawn.
    EXPECT_EQ(Bio().ChartType, 0);
}

TEST_F(BioWindow, ChartDatesThatDoNotExist) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    // Leap days follow the calendar rule: 2000 has a 29 February, while 2001 and 1900 do not. The
    // ends of the year lists, 1.1.1900 and 31.12.2099, are drawn.
    const struct {
        const char *day, *month, *year;
        bool drawn;
    } cases[] = {{"31", "2", "2009", false}, {"29", "2", "2000", true}, {"29", "2", "2001", false},
                 {"31", "12", "1910", true}, {"1", "1", "1900", true},  {"29", "2", "1900", false},
                 {"31", "12", "2099", true}};
    for (const auto& c : cases) {
        messages.clear();
        // Resetting ChartType first lets a refused date show as 0 instead of the previous case's
        // 1.
        Bio().ChartType = 0;
        Bio().Combo4.SetText(c.day);
        Bio().Combo5.SetText(c.month);
        Bio().Combo6.SetText(c.year);
        // The primary switch draws from the three date lists; typing into them alone draws
        // nothing.
        Click(Group(11));
        EXPECT_EQ(Bio().ChartType, c.drawn ? 1 : 0) << c.day << '.' << c.month << '.' << c.year;
        EXPECT_EQ(messages.size(), c.drawn ? 0u : 1u) << c.day << '.' << c.month << '.' << c.year;
    }
}

TEST_F(BioWindow, TodayShowsOnlyWithTheNextDrawingOrRepaint) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    // A chart for another month is drawn first, so that today's date in the lists can be told
    // apart from what is on screen.
    Bio().Combo4.SetText("1");
    Bio().Combo5.SetText("1");
    Bio().Combo6.SetText("2000");
    Click(Group(11));
    Settle();
    const QImage january = Chart();
    Click(Group(7));  // "<<Heute"
    // Only a hover over the astrological switch, which highlights it but draws nothing; the
    // picture must still be January's.
    MoveTo(Group(9), {20, 5});
    Settle();
    EXPECT_EQ(Bio().Combo4.Text() + "." + Bio().Combo5.Text() + "." + Bio().Combo6.Text(), "15.6.2009");
    EXPECT_EQ(Chart(), january);
    // Hidden and shown again, as when another window has covered it.
    Bio().Hide();
    Bio().Show();
    Settle();
    // The repaint draws the chart date the lists now hold, which is today.
    EXPECT_NE(Chart(), january);
    EXPECT_EQ(Bio().ChartDate, KalenderModul::DayNumber(2009, 6, 15));
    EXPECT_TRUE(messages.empty());
}

TEST_F(BioWindow, ARepaintWithAnInvalidDateDrawsNothingAndSaysNothing) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    Settle();
    const QImage before = Chart();
    // The repaint finds 31 February invalid, so it neither draws nor raises a message, and the
    // earlier picture stays.
    Bio().Combo4.SetText("31");
    Bio().Combo5.SetText("2");
    Bio().Hide();
    Bio().Show();
    Settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Chart(), before);
}

TEST_F(BioWindow, EachGroupClearsTheChartAndDrawsTheSameTwice) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    Click(Group(9));
    Settle();
    const QImage once = Chart();
    // The astrological group has no red, so the primary curves were cleared before it drew. The
    // second click gives the identical image rather than curves laid over curves.
    EXPECT_EQ(Count(once, Red), 0);
    EXPECT_GT(Count(once, qRgb(255, 200, 100)), 300);
    Click(Group(9));
    Settle();
    EXPECT_EQ(Chart(), once);
}

TEST_F(BioWindow, ReadOutUnderTheMouse) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    QWidget* chart = Bio().Picture1.Widget();
    // At 15 twips a pixel, x 256 is 3840, the left edge of the chart date's column, and 264 is
    // 3960, its middle, hence 12:00. The band runs from y 120 (+100 %) to 4440 (−100 %). x 0 is 16
    // columns of 240 twips earlier, the chart's first day. The cases run in order: y 4500 lies
    // outside the band, so the percentage is kept from the case before.
    const struct {
        QPoint at;  // pixels: 15 twips each
        const char *moment, *percent;
    } cases[] = {
        {{256, 8}, "15.06.2009", "  100%"},              // X 3840, Y 120
        {{264, 152}, "15.06.2009 12:00:00", "  0%"},     // X 3960, Y 2280
        {{264, 296}, "15.06.2009 12:00:00", "  -100%"},  // Y 4440
        {{0, 300}, "30.05.2009", "  -100%"},             // Y 4500: below the band the percentage stays
    };
    for (const auto& c : cases) {
        MoveTo(chart, c.at);
        EXPECT_EQ(Bio().Label20.Caption(), c.moment) << c.at.x() << ',' << c.at.y();
        EXPECT_EQ(Bio().Label39.Caption(), c.percent) << c.at.x() << ',' << c.at.y();
    }
}

TEST_F(BioWindow, OnlyTheGroupLabelUnderTheMouseIsHighlighted) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    // Each move hands the highlight to the label under the pointer and takes it from the last one;
    // over the chart no switch keeps it.
    MoveTo(Group(11), {20, 5});
    EXPECT_TRUE(Highlighted(Group(11)));
    MoveTo(Group(7), {20, 5});
    EXPECT_TRUE(Highlighted(Group(7)));
    EXPECT_FALSE(Highlighted(Group(11)));
    MoveTo(Bio().Picture1.Widget(), {100, 100});
    for (int i : {7, 9, 10, 11}) EXPECT_FALSE(Highlighted(Group(i))) << i;
}

TEST_F(BioWindow, DraggedByItsBackgroundOnly) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    QWidget* window = Bio().Host();
    const double left = Bio().Left(), top = Bio().Top();
    // Over the chart nothing moves.
    testing_support::Press(Bio().Picture1.Widget(), {100, 100});
    MoveTo(Bio().Picture1.Widget(), {140, 120});
    testing_support::Release(Bio().Picture1.Widget(), {140, 120});
    EXPECT_EQ(Bio().Left(), left);
    // Nor over a label of the legend.
    QWidget* legend = Bio().Label3[1].Widget();
    testing_support::Press(legend, {10, 5});
    MoveTo(legend, {50, 8});
    testing_support::Release(legend, {50, 8});
    EXPECT_EQ(Bio().Left(), left);
    // The background between the lists and the close button.
    testing_support::Press(window, {400, 8});
    // A move of 40 by 20 pixels is 600 by 300 twips at 15 twips a pixel.
    MoveTo(window, {440, 28});
    // The window has followed the pointer: the pointer is where it was pressed in it.
    testing_support::Release(window, {400, 8});
    EXPECT_EQ(Bio().Left(), left + 600);
    EXPECT_EQ(Bio().Top(), top + 300);
}

TEST_F(BioWindow, ClosingStoresThePlaceAndTheNextOpeningComesBackThere) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    Bio().Move(3000, 1500);
    Click(Bio().Command1.Widget());
    EXPECT_FALSE(Forms::BioLoaded()) << "out at once: the next opening loads a new window";
    Settle();
    EXPECT_FALSE(Forms::AgeCalc().BioOpen);
    // Only the place is written, in twips, under [Bio]; the CR LF line ends are expected byte for
    // byte.
    EXPECT_EQ(Ini(), "[Bio]\r\nTop=1500\r\nLeft=3000\r\n");
    Open();
    EXPECT_EQ(Bio().Left(), 3000);
    EXPECT_EQ(Bio().Top(), 1500);
    // The stored place is used instead of centring, and the chart is drawn again on opening.
    EXPECT_EQ(Bio().ChartType, 1);
}

TEST_F(BioWindow, PickingAnotherPersonRedrawsAtOnce) {
    StartAt({2009, 6, 15, 10, 0, 0, 0}, "[Bernd]\r\nDay=3\r\nMonth=04\r\nYear=1980\r\n");
    Open();
    Settle();
    const QImage anna = Chart();
    // Picking a person in the age calculator fills the chart's birth lists from that person's ini
    // section, month "04" as "4", and redraws without a click.
    Forms::AgeCalc().Combo1.AddItem("Bernd");
    Forms::AgeCalc().Combo1.PerformPick(0);
    Settle();
    EXPECT_EQ(Bio().Combo1.Text() + "." + Bio().Combo2.Text() + "." + Bio().Combo3.Text(), "3.4.1980");
    EXPECT_EQ(Bio().Combo11.Text(), "Bernd");
    EXPECT_NE(Chart(), anna);
    EXPECT_EQ(Bio().BirthDate, KalenderModul::DayNumber(1980, 4, 3));
}

TEST_F(BioWindow, ATwoDigitYearLeavesTheBirthYearUnpicked) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Forms::AgeCalc().Text3.SetText("67");
    Open();
    // "67" matches no entry of the 1900–2099 list, so the year list has no selection and the birth
    // date is refused.
    EXPECT_EQ(Bio().Combo3.ListIndex(), -1);
    EXPECT_EQ(messages, std::vector<std::string>{"The Entered date is not valid."});
    EXPECT_EQ(Bio().ChartType, 0);
}

// ---- From the keyboard and through a screen reader ---------------------------------------------

void PressKey(QWidget* w, int key) {
    // Space and Return carry the characters a keyboard would send. Both press and release are
    // sent, since widgets may act on the release, as Qt buttons do for Space.
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

TEST_F(BioWindow, TheGroupSwitchesAreButtonsPressedWithSpaceOrEnter) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    const struct {
        int index, key, chartType;
    } presses[] = {{10, Qt::Key_Space, 2}, {9, Qt::Key_Return, 3}, {11, Qt::Key_Space, 1}};
    for (const auto& p : presses) {
        // SetFocus must succeed, or the key would reach another widget.
        ASSERT_TRUE(Bio().Label40.at(p.index)->SetFocus());
        PressKey(Group(p.index), p.key);
        EXPECT_EQ(Bio().ChartType, p.chartType) << p.index;
    }
    for (const auto& [index, caption] : std::map<int, std::string>{
             {7, "<<Heute"}, {9, "Astrologischer Zyklus"}, {10, "Sekundärer Zyklus"}, {11, "Primärer Zyklus"}}) {
        // Each switch is reported to assistive tools as a focusable button named by its caption,
        // with a press action.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(Group(index));
        EXPECT_EQ(heard->role(), QAccessible::Button) << index;
        EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), caption);
        EXPECT_TRUE(heard->state().focusable) << index;
        EXPECT_TRUE(heard->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << index;
    }
    // A screen reader presses as the keys do.
    QAccessible::queryAccessibleInterface(Group(10))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Bio().ChartType, 2);
    // "<<Heute" sets the chart date back to today.
    Bio().Combo6.SetText("2000");
    Bio().Label40.at(7)->SetFocus();
    PressKey(Group(7), Qt::Key_Return);
    EXPECT_EQ(Bio().Combo6.Text(), "2009");
}

TEST_F(BioWindow, TabGoesThroughTheDateTheChartTheGroupsAndTheCloseButton) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    EXPECT_TRUE(Bio().Combo4.HasFocus()) << "the chart takes the keyboard when it opens";
    std::vector<std::string> cycle;
    // Ten tab presses record nine steps and the return to the start: Command1 hands the keyboard
    // back to Combo4.
    for (int i = 0; i < 10; ++i) {
        cycle.push_back(QApplication::focusWidget()->objectName().toStdString());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"Combo4", "Combo5", "Combo6", "Label40(7)", "Picture1", "Label40(11)",
                                               "Label40(10)", "Label40(9)", "Command1", "Combo4"}));
    const std::pair<kit::ComboBox*, const char*> lists[] = {
        {&Bio().Combo4, "Tag"}, {&Bio().Combo5, "Monat"}, {&Bio().Combo6, "Jahr"}};
    for (const auto& [list, name] : lists) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list->Widget());
        // The list's accessible name joins its label and its current value.
        EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), name + (" " + list->Text()));
        EXPECT_EQ(heard->text(QAccessible::Value).toStdString(), list->Text());
    }
    // The birth lists and the person list carry data but stay hidden, outside the tab cycle.
    for (const kit::Control* held :
         std::initializer_list<const kit::Control*>{&Bio().Combo1, &Bio().Combo2, &Bio().Combo3, &Bio().Combo11})
        EXPECT_FALSE(held->Widget()->isVisible()) << held->Name();
}

TEST_F(BioWindow, TheArrowsMoveTheReadOutFromDayToDayWithinTheChart) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    QWidget* chart = Bio().Picture1.Widget();
    ASSERT_TRUE(Bio().Picture1.SetFocus());
    // Each arrow moves one day; presses past the chart's ends stop at its first or last day.
    const struct {
        int key, times;
        const char* moment;
    } moves[] = {
        {Qt::Key_Right, 1, "16.06.2009"},
        {Qt::Key_Left, 2, "14.06.2009"},
        {Qt::Key_Left, 40, "30.05.2009"},   // the chart's first day
        {Qt::Key_Right, 40, "29.06.2009"},  // its last
    };
    for (const auto& m : moves) {
        for (int i = 0; i < m.times; ++i) PressKey(chart, m.key);
        EXPECT_EQ(Bio().Label20.Caption(), m.moment);
        // "Primärer Zyklus, " is 18 bytes in UTF-8, the ä taking two, and the date 10 more, so 28
        // bytes hold the name up to the date.
        EXPECT_EQ(chart->accessibleName().toStdString().substr(0, 28), std::string("Primärer Zyklus, ") + m.moment)
            << "heard by its name, which follows the read-out";
    }
    // From where the mouse left it, the next key goes on to the next day's beginning.
    MoveTo(chart, {264, 152});
    EXPECT_EQ(Bio().Label20.Caption(), "15.06.2009 12:00:00");
    // The key leaves the mouse's 12:00 and lands on the start of the next day.
    PressKey(chart, Qt::Key_Right);
    EXPECT_EQ(Bio().Label20.Caption(), "16.06.2009");
    EXPECT_TRUE(Bio().Picture1.HasFocus());
}

TEST_F(BioWindow, TheChartIsHeardWithTheReadOutsDateAndEachCycleAndTheGroupSwitchInForce) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    const auto heard = [this] { return Bio().Picture1.Widget()->accessibleName().toStdString(); };
    // The checked state reports which switch is in force.
    const auto pressed = [this](int index) {
        return QAccessible::queryAccessibleInterface(Group(index))->state().checked != 0;
    };
    // Percentages may be negative and of any length; only the date and the cycle names are fixed.
    const std::regex primary(
        "Primärer Zyklus, 15\\.06\\.2009: physikalisch -?\\d+ %, emotional -?\\d+ %, intellektuell -?\\d+ %");
    EXPECT_TRUE(std::regex_match(heard(), primary)) << heard();
    EXPECT_TRUE(pressed(11));
    EXPECT_FALSE(pressed(10));
    ASSERT_TRUE(Bio().Picture1.SetFocus());
    PressKey(Bio().Picture1.Widget(), Qt::Key_Right);
    EXPECT_NE(heard().find("16.06.2009: physikalisch"), std::string::npos) << heard();
    // Another group: the switch pressed is the one in force, the read-out stays on its day.
    Click(Group(10));
    EXPECT_TRUE(pressed(10));
    EXPECT_FALSE(pressed(11));
    EXPECT_EQ(heard().rfind("Sekundärer Zyklus, 16.06.2009: Leidenschaft ", 0), 0u) << heard();
    // Another month picked in the list: the chart and its read-out follow at once.
    Bio().Combo5.PerformPick(6);
    EXPECT_EQ(Bio().Label20.Caption(), "16.07.2009");
    EXPECT_EQ(heard().rfind("Sekundärer Zyklus, 16.07.2009: ", 0), 0u) << heard();
    EXPECT_EQ(Bio().ChartDate, KalenderModul::DayNumber(2009, 7, 15));
}

TEST_F(BioWindow, EscapeClosesTheChartAsItsCloseButtonDoes) {
    StartAt({2009, 6, 15, 10, 0, 0, 0});
    Open();
    Bio().Move(3000, 1500);
    Bio().Label40.at(11)->SetFocus();
    // As the window system delivers it, through the window's shortcuts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window is unloaded at once; the flag and the focus are checked after Settle has let the
    // close finish.
    EXPECT_FALSE(Forms::BioLoaded());
    Settle();
    EXPECT_FALSE(Forms::AgeCalc().BioOpen);
    EXPECT_TRUE(Forms::AgeCalc().Command2.HasFocus()) << "the keyboard is back at the button that opened the chart";
    EXPECT_EQ(Ini(), "[Bio]\r\nTop=1500\r\nLeft=3000\r\n");
}

}  // namespace
