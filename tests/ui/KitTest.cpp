// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's event and geometry behaviour that the windows rely on, on Qt's offscreen platform.
#include "ui/CellGrid.h"
#include "ui/Controls.h"
#include "ui/FocusMark.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/Shapes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace kit;

// Runs the event loop twenty times, so that repaints and resizes queued while handling earlier
// events are also done before a check.
void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Move takes twips even on a Pixels form, at 15 twips a pixel. Here 3495 / 15 = 233 pixels, and
// the assumed frame leaves a client of 233 - 8 = 225 by 233 - 31 = 202. Width, Height, Left and
// Top give back the outer twips that were set, while ScaleWidth is the client in the form's own
// pixel scale.
TEST(KitForm, OuterSizeInTwipsIncludesTheAssumedFrame) {
    Form f("frmTest", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(2925, 1635, 3495, 3495);
    // 3495 twips are 233 pixels; the frame takes 8 across and 31 down.
    EXPECT_EQ(f.ClientWidthPx(), 225);
    EXPECT_EQ(f.ClientHeightPx(), 202);
    EXPECT_DOUBLE_EQ(f.Width(), 3495);
    EXPECT_DOUBLE_EQ(f.Height(), 3495);
    EXPECT_DOUBLE_EQ(f.Left(), 2925);
    EXPECT_DOUBLE_EQ(f.Top(), 1635);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 225);

    // For this Companion form the numbers show no frame taken off. The client is 1650 / 15 = 110
    // pixels wide, and its twip scale height is the full 3900.
    Form c("Opti", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    c.Move(0, 0, 1650, 3900);
    EXPECT_EQ(c.ClientWidthPx(), 110);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 3900);
}

TEST(KitForm, ResizeRunsForEveryNewSizeIncludingItsOwn) {
    Form f("frmTest", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    int resizes = 0;
    // Resize changes the width from inside itself. SetWidth must run Resize again, and the second
    // call finds the form square and stops.
    f.Resize = [&] {
        ++resizes;
        // Keeps itself square, as the clock does.
        if (f.Width() != f.Height()) f.SetWidth(f.Height());
    };
    // The first Resize comes from the new height and the second from the width set inside it,
    // giving 2 in total.
    f.SetHeight(4455);
    EXPECT_DOUBLE_EQ(f.Width(), 4455);
    EXPECT_EQ(resizes, 2);
    // Setting the height it already has runs no Resize.
    f.SetHeight(4455);
    EXPECT_EQ(resizes, 2);
}

TEST(KitForm, MinimisedWindowReportsItsNormalPlace) {
    Form f("frmTest", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(1500, 900, 4455, 4455);
    f.Show();
    // While minimised, the form still reports the place and size it was given, not the minimised
    // ones.
    f.SetWindowState(Form::State::Minimized);
    EXPECT_EQ(f.WindowState(), Form::State::Minimized);
    EXPECT_DOUBLE_EQ(f.Left(), 1500);
    EXPECT_DOUBLE_EQ(f.Top(), 900);
    EXPECT_DOUBLE_EQ(f.Height(), 4455);
}

TEST(KitTextBox, ChangeOnEveryChangeByTypingOrCode) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    TextBox t(f, "txtAlarmTime", "18:00");
    int changes = 0;
    t.Change = [&] { ++changes; };
    // Setting the text it already holds is not a change, so Change does not run.
    t.SetText("18:00");
    EXPECT_EQ(changes, 0);
    t.SetText("07:30");
    EXPECT_EQ(changes, 1);
    // Select all, so that the typed 9 replaces 07:30 in a single edit and raises one Change.
    static_cast<QLineEdit*>(t.Widget())->selectAll();
    t.Type("9");
    EXPECT_EQ(t.Text(), "9");
    EXPECT_EQ(changes, 2);
}

TEST(KitTextBox, KeyPressCanDropACharacterAndKeyUpFollowsEachKey) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    TextBox t(f, "Text2");
    // Setting ascii to 0 drops the character. The kept range 48 to 58 is the digits and ':', and
    // the backspace (8) is below it.
    t.KeyPress = [](int& ascii) {
        if (ascii < 48 || ascii > 58) ascii = 0;
    };
    int ups = 0;
    t.KeyUp = [&](int, int) { ++ups; };
    // Because the backspace is dropped, ':' survives and the text is "12:3" rather than "12:".
    // KeyUp still runs for all six keys, the dropped ones included.
    t.Type("1a2:\b3");
    EXPECT_EQ(t.Text(), "12:3");
    EXPECT_EQ(ups, 6);
}

TEST(KitTextBox, MaxLengthStopsTypingButNotCode) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    TextBox t(f, "txtAlarmTime");
    t.SetMaxLength(5);
    // Typing stops at 5 characters, so the sixth, '5', is lost.
    t.Type("12:345");
    EXPECT_EQ(t.Text(), "12:34");
    // Code may set text longer than MaxLength.
    t.SetText("1:2:3:4");
    EXPECT_EQ(t.Text(), "1:2:3:4");
}

TEST(KitCheckBox, ClickOnEveryChangeOfValue) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    CheckBox c(f, "chkM");
    std::vector<int> seen;
    // Value is read inside Click, so the log shows the value after each change.
    c.Click = [&] { seen.push_back(c.Value()); };
    c.SetValue(1);
    c.SetValue(1);
    // The second SetValue(1) logs nothing. PerformClick turns 1 into 0 and logs 0, so the
    // SetValue(0) that follows is no change.
    c.PerformClick();
    c.SetValue(0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    c.PerformClick();
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST(KitScrollBar, ChangeOnlyWhenTheValueDiffersAndNothingOutsideTheRange) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    // The range is 1 to 480; SetValue returns whether the value was taken.
    ScrollBar s(f, "HScroll1", ScrollBar::Orientation::Horizontal, 1, 480, 1);
    int changes = 0;
    s.Change = [&] { ++changes; };
    s.SetValue(1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(s.SetValue(61));
    EXPECT_EQ(changes, 1);
    // 481 and 0 lie just outside the range. They are refused and the value stays 61 with no
    // Change.
    EXPECT_FALSE(s.SetValue(481));
    EXPECT_FALSE(s.SetValue(0));
    EXPECT_EQ(s.Value(), 61);
    EXPECT_EQ(changes, 1);
}

TEST(KitComboBox, AListIgnoresATextItDoesNotHold) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    ComboBox years(f, "Combo6", ComboBox::Style::List);
    for (int y = 1910; y <= 2010; ++y) years.AddItem(std::to_string(y));
    // A new list shows nothing selected, which is -1.
    EXPECT_EQ(years.ListIndex(), -1);
    int clicks = 0;
    years.Click = [&] { ++clicks; };
    EXPECT_TRUE(years.SetText("1967"));
    EXPECT_EQ(years.Text(), "1967");
    EXPECT_EQ(clicks, 1);
    // A list style only takes a text it holds. 2026 is past the 1910 to 2010 items, so it is
    // refused, Text keeps 1967 and Click does not run.
    EXPECT_FALSE(years.SetText("2026"));
    EXPECT_EQ(years.Text(), "1967");
    EXPECT_EQ(clicks, 1);

    // An editable box shows its starting text until an item is picked.
    ComboBox names(f, "Combo1", ComboBox::Style::Editable, "Dein Name hier");
    names.AddItem("Anna");
    EXPECT_EQ(names.Text(), "Dein Name hier");
    int picks = 0;
    names.Click = [&] { ++picks; };
    // Picking item 0 as the user would sets the text and runs Click once.
    names.PerformPick(0);
    EXPECT_EQ(names.Text(), "Anna");
    EXPECT_EQ(picks, 1);
}

TEST(KitOptionButton, SelectingRunsClickAndClearsTheOthers) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    // Indexed gives the control the name shown in the check below it, and both buttons share one
    // group.
    OptionButton a(f, kit::Indexed("Option1", 0)), b(f, kit::Indexed("Option1", 1));
    EXPECT_EQ(a.Name(), "Option1(0)");
    int clicksA = 0;
    a.Click = [&] { ++clicksA; };
    a.SetValue(true);
    // Selecting b clears a. Click ran only when a was selected, not when it was cleared.
    b.SetValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(clicksA, 1);
    b.SetValue(false);
    EXPECT_FALSE(b.Value());
}

TEST(KitMenu, TicksAreSetByTheProgramNotByTheClick) {
    Menu m("mnuPop");
    MenuItem& item = m.AddItem("mnuOpt", "Optionen");
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    // Choose runs Click but leaves the tick alone: only SetChecked sets it.
    item.Choose();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item.Checked());
    item.SetChecked(true);
    item.Choose();
    EXPECT_TRUE(item.Checked());
}

TEST(KitShapes, ARingAndAHandNeedPaintingOnlyWhereTheirPenCrosses) {
    Form f("frm", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    Shape ring(f, "shpCircle1", Shape::Kind::Circle);
    ring.Move(0, 0, 200, 200);
    // A 200 by 200 circle with a 3-pixel border: without fill, only the band near radius 100
    // around (100,100) is painted.
    ring.SetBorderWidth(3);
    EXPECT_FALSE(ring.Touches(QRect(90, 90, 20, 20))) << "its inside";
    EXPECT_FALSE(ring.Touches(QRect(0, 0, 10, 10))) << "the corner outside the circle";
    EXPECT_TRUE(ring.Touches(QRect(0, 95, 5, 10))) << "the band at 9 o'clock";
    EXPECT_TRUE(ring.Touches(QRect(0, 60, 120, 80))) << "an area reaching across the band";
    // The corners of 40..160 lie about 85 pixels from the centre, inside the band, so this large
    // area touches nothing painted.
    EXPECT_FALSE(ring.Touches(QRect(40, 40, 120, 120))) << "a large area still inside";
    // With a fill the inside is painted too, so the area at the centre now touches.
    ring.SetFill(true, colours::White);
    EXPECT_TRUE(ring.Touches(QRect(90, 90, 20, 20)));

    LineControl hand(f, "linhrs", colours::Yellow, 4);
    // A 4-pixel-wide vertical hand from (100,100) up to (100,20).
    hand.SetEnds(100, 100, 100, 20);
    EXPECT_TRUE(hand.Touches(QRect(98, 50, 4, 4)));
    EXPECT_TRUE(hand.Touches(QRect(103, 50, 5, 5))) << "within the pen's half width";
    EXPECT_FALSE(hand.Touches(QRect(120, 50, 5, 5)));
    // The area's rows 0 to 9 lie above the end at y 20, so it misses even though it straddles x
    // 100.
    EXPECT_FALSE(hand.Touches(QRect(99, 0, 3, 10))) << "beyond its end";
}

TEST(KitShapes, SmallRepaintsShowRingsAndWideLinesExactlyAsStrokingThemWhole) {
    // A ring or a wide hand remembers the pixels it covers and fills only those a repaint asks for:
    // pieced together from small repaints, the window must show what stroking each item gives.
    Form f("frm", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    Shape dial(f, "dial", Shape::Kind::Circle), ring(f, "ring", Shape::Kind::Circle),
        hub(f, "hub", Shape::Kind::Circle);
    LineControl hours(f, "hours", colours::Yellow, 4), minutes(f, "minutes", colours::Green, 2);
    dial.SetBorderWidth(3);
    dial.SetBorderColor(Rgb(0, 0, 192));
    ring.SetBorderWidth(2);
    ring.SetBorderColor(Rgb(0, 192, 0));
    hub.SetFill(true, Rgb(64, 64, 64));
    f.Show();
    // Renders the host window one tile at a time, each with a clip region. Every item then paints
    // only the part the repaint asks for.
    const auto pieced = [&](int tile) {
        QImage shot(f.Host()->size(), QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); y += tile)
            for (int x = 0; x < shot.width(); x += tile)
                f.Host()->render(&shot, QPoint(x, y), QRegion(x, y, tile, tile));
        return shot;
    };
    // The reference: each item painted whole, in order, onto black. A repaint pieced from tiles
    // must give the same pixels.
    const auto stroked = [&] {
        QImage shot(f.Host()->size(), QImage::Format_RGB32);
        shot.fill(Qt::black);
        QPainter p(&shot);
        for (const Windowless* item : std::initializer_list<const Windowless*>{&dial, &ring, &hub, &hours, &minutes})
            item->Paint(p);
        return shot;
    };
    // The clock's face at several sizes, its items at fractional places as the layout puts them.
    for (const double side : {150.0, 233.0, 289.0, 401.0}) {
        SCOPED_TRACE(side);
        // The outer size adds the assumed 8 by 31 pixel frame, at 15 twips a pixel, so the client
        // is side by side pixels.
        f.Move(0, 0, (side + 8) * 15, (side + 31) * 15);
        // For side 233, c is 116.5 and r is 93.2, so the items sit at fractional places.
        const double c = side / 2, r = side * 0.4;
        dial.Move(side / 10, c - r, 2 * r, 2 * r);
        ring.Move(c - 0.8 * r, c - 0.8 * r, 1.6 * r, 1.6 * r);
        hub.Move(c - 8.5, c - 8.5, 17, 17);
        hours.SetEnds(c, c, c + 0.31 * r, c - 0.33 * r);
        minutes.SetEnds(c, c, c - 0.55 * r, c + 0.2 * r);
        // Let the moves and the repaints they queue finish before the shots.
        Settle();
        // Tiles of 7 and 32 pixels cut the rings and hands at different places.
        for (const int tile : {7, 32}) {
            const QImage want = stroked(), got = pieced(tile);
            ASSERT_EQ(want.size(), got.size());
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    ASSERT_EQ(want.pixel(x, y), got.pixel(x, y)) << "tiles of " << tile << " at " << x << "," << y;
        }
    }
}

TEST(KitSurface, MovingAHandToWhereItIsRepaintsNothing) {
    Form f("frmClock", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(0, 0, 4455, 4455);
    LineControl hand(f, "linsecs", colours::White, 1);
    hand.SetEnds(100, 100, 100, 40);
    f.Show();
    Settle();
    // PaintCount counts the form's repaints, so equal counts mean no repaint happened.
    const long before = f.PaintCount();
    // Moving the hand to where it already is queues no repaint; only the new lines below raise the
    // count.
    hand.SetEnds(100, 100, 100, 40);
    for (int i = 0; i < 60; ++i) f.Line(10, 10 + 3 * i, 20, 10 + 3 * i, colours::White);
    Settle();
    const long afterDraw = f.PaintCount();
    EXPECT_GT(afterDraw, before);
    // The same 60 lines and the same hand again: the surface already shows them, so the count must
    // not move.
    for (int i = 0; i < 60; ++i) f.Line(10, 10 + 3 * i, 20, 10 + 3 * i, colours::White);
    hand.SetEnds(100, 100, 100, 40);
    Settle();
    EXPECT_EQ(f.PaintCount(), afterDraw);
    // A real move of the hand, to horizontal, must repaint.
    hand.SetEnds(100, 100, 160, 100);
    Settle();
    EXPECT_GT(f.PaintCount(), afterDraw);
}

TEST(KitSurface, PaintingNowLeavesNothingPending) {
    // Drawing that reaches under an opaque control or beyond the window's edge is never painted by
    // the surface itself: kept pending, it would send every later tick into a repaint for nothing.
    Form f("frmClock", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(0, 0, 3000, 3000);
    // An opaque label, so a line drawn across it falls partly under a control.
    Label date(f, "Label1", "DONNERSTAG");
    date.SetTransparent(false);
    date.Move(20, 20, 80, 20);
    f.Show();
    Settle();
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
    };
    for (const Case& c :
         {Case{"partly under a control", 30, 30, 150, 30}, Case{"over the top left corner", 0, 0, 12, 12},
          Case{"beyond the right edge", 150, 10, 900, 10}}) {
        // Each line reaches under the label, over the corner, or past the right edge of a
        // 200-pixel-wide client.
        f.Line(c.x1, c.y1, c.x2, c.y2, colours::White);
        const long before = f.PaintCount();
        // UpdateNow must paint at once and leave nothing pending. A pending area under the label
        // or outside the window would ask for a repaint on every later tick.
        f.UpdateNow();
        EXPECT_GT(f.PaintCount(), before) << c.what << ": painted at once";
        EXPECT_FALSE(f.PaintPending()) << c.what;
        // Clear the surface and settle, so each case starts from an empty surface.
        f.Cls();
        Settle();
    }
}

TEST(KitSurface, KeptDrawingSurvivesARefreshAndLooseDrawingDoesNot) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    f.Move(0, 0, 1500, 1500);
    f.Show();
    PictureBox kept(f, "Picture1", ScaleMode::Twips, colours::Black);
    // 750 twips is 50 pixels, and the box spans twips 0 to 300, which is pixels 0 to 20.
    kept.Move(0, 0, 750, 750);
    kept.SetAutoRedraw(true);
    kept.FilledBox(0, 0, 300, 300, Rgb(160, 0, 0));
    // With AutoRedraw the box is kept, so a Refresh paints it again: red at (5,5), black at
    // (30,30).
    kept.Refresh();
    QImage shot = kept.Widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(160, 0, 0));
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(0, 0, 0));

    // Twips 900 to 1200 are pixels 60 to 80 on the form, which does not keep its drawing.
    f.FilledBox(900, 900, 1200, 1200, Rgb(0, 160, 0));
    Settle();
    QWidget* surface = f.Host();
    EXPECT_EQ(surface->grab(QRect(65, 65, 1, 1)).toImage().pixelColor(0, 0), QColor(0, 160, 0));
    // A Refresh wipes this loose drawing, and the pixel at (65,65) turns back to black.
    f.Refresh();
    EXPECT_EQ(surface->grab(QRect(65, 65, 1, 1)).toImage().pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(KitSurface, KeptDrawingLooksTheSameHoweverItIsKept) {
    // A few draws are kept as draws, many as an image of the surface: both must show the same.
    Form f("frm", Form::Kind::Companion, ScaleMode::Pixels, colours::Black);
    f.Move(0, 0, 1500, 1500);
    f.Show();
    PictureBox few(f, "Picture1", ScaleMode::Pixels, colours::Black);
    PictureBox many(f, "Picture2", ScaleMode::Pixels, colours::Black);
    for (PictureBox* p : {&few, &many}) {
        p->Move(p == &few ? 0 : 50, 0, 20, 20);
        p->SetAutoRedraw(true);
    }
    // 5000 black points on black change no pixel, but they push many past the number of draws kept
    // as draws, so it keeps an image instead.
    for (int i = 0; i < 5000; ++i) many.PSet(1, 1, colours::Black);
    // Compares the two picture boxes pixel by pixel; ASSERT stops at the first difference.
    const auto same = [&](const char* step) {
        const QImage a = few.Widget()->grab().toImage(), b = many.Widget()->grab().toImage();
        ASSERT_EQ(a.size(), b.size()) << step;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << step << " at " << x << "," << y;
    };
    const auto colourAt = [&](int x, int y) { return few.Widget()->grab().toImage().pixelColor(x, y); };

    for (PictureBox* p : {&few, &many}) {
        // The box runs from 10 to 40 on a 20-pixel surface, which is then grown to 30. Only the
        // part inside 0..20 was drawn, so x 22 stays black. The line drawn after the growth
        // reaches x 29.
        p->FilledBox(10, 10, 40, 40, Rgb(160, 0, 0));
        p->Move(p == &few ? 0 : 50, 0, 30, 30);
        p->SetDrawWidth(3);
        p->Line(0, 25, 29, 25, Rgb(0, 160, 0));
    }
    same("a box drawn over the edge, then the surface grown");
    EXPECT_EQ(colourAt(15, 15), QColor(160, 0, 0));
    EXPECT_EQ(colourAt(22, 15), QColor(0, 0, 0)) << "what lay beyond the surface when drawn stays unseen";
    EXPECT_EQ(colourAt(22, 25), QColor(0, 160, 0));

    for (PictureBox* p : {&few, &many}) {
        // Cls empties what is kept, so the box at 15,15 is gone.
        p->Cls();
        p->FilledBox(0, 0, 5, 5, Rgb(0, 160, 0));
    }
    same("after Cls");
    EXPECT_EQ(colourAt(15, 15), QColor(0, 0, 0));
    // A new back colour wipes the kept drawing too, in both kinds of keeping.
    for (PictureBox* p : {&few, &many}) p->SetBackColor(Rgb(0, 0, 80));
    same("a new back colour");
    EXPECT_EQ(colourAt(2, 2), QColor(0, 0, 80)) << "a new back colour wipes the drawing";

    for (PictureBox* p : {&few, &many}) {
        p->FilledBox(10, 10, 20, 20, Rgb(160, 0, 0));
        // A polyline drawn over earlier draws must not drop them.
        p->Polyline({{2, 2}, {8, 2}, {8, 8}}, Rgb(0, 0, 160));
    }
    same("a polyline on top");
    EXPECT_EQ(colourAt(15, 15), QColor(160, 0, 0)) << "the draws before the polyline are kept";
}

// What a screen reader is told: the name of the widget's accessible interface.
std::string SpokenName(const Control& c) {
    // Asks Qt's accessibility for the widget's interface and returns its Name text.
    return QAccessible::queryAccessibleInterface(c.Widget())->text(QAccessible::Name).toStdString();
}

TEST(KitAccessibility, AControlIsCalledWhatTheUserSees) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    Label alarm(f, "lblOnOff", "ALARM AUS");
    Label numeral(f, kit::Indexed("lblNum", 11), "12");
    CommandButton options(f, "Command1", "@");
    // A symbol caption with a tooltip is spoken as the tooltip. A word caption, like START, is
    // spoken as itself even with a tooltip, and "#" with no tooltip as itself.
    options.SetToolTip("Einstellungen");
    CommandButton start(f, "cmdTimer", "START");
    start.SetToolTip("Stoppuhr");
    CommandButton bare(f, "Command9", "#");
    CheckBox autostart(f, "Check1", "beim WinStart");
    CheckBox box(f, "chkOnOff");
    box.SetAccessibleName("ALARM");
    Frame frame(f, "Frame3", "ALARMZEIT");
    const std::pair<const Control*, const char*> cases[] = {
        {&alarm, "ALARM AUS"},         {&numeral, "12"}, {&options, "Einstellungen"}, {&start, "START"}, {&bare, "#"},
        {&autostart, "beim WinStart"}, {&box, "ALARM"},  {&frame, "ALARMZEIT"},
    };
    for (const auto& [control, name] : cases) {
        EXPECT_EQ(SpokenName(*control), name) << control->Name();
        // The widget's object name is the control's name, index included.
        EXPECT_EQ(control->Widget()->objectName().toStdString(), control->Name());
    }
    // A symbol caption that becomes a word is spoken as the word.
    options.SetCaption("Optionen");
    EXPECT_EQ(SpokenName(options), "Optionen");
}

// That the change is announced is seen over the accessibility bus (tests/e2e), where a reader
// listens; the offscreen platform has none.
TEST(KitAccessibility, AChangedCaptionIsTheNewName) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    Label timer(f, "lblTimer", "0:0:0.0");
    CheckBox box(f, "Check1", "beim WinStart");
    // Both changes go through SetCaption; the names must follow without anything else being
    // called.
    timer.SetCaption("0:0:1.3");
    box.SetCaption("beim Start");
    EXPECT_EQ(SpokenName(timer), "0:0:1.3");
    EXPECT_EQ(SpokenName(box), "beim Start");
}

TEST(KitAccessibility, ACompanionWindowHasANameButNoTitle) {
    Form opti("Opti", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    // A Companion form takes an accessible name yet keeps an empty window title.
    opti.SetAccessibleName("Optionen");
    EXPECT_EQ(opti.AccessibleName(), "Optionen");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(opti.Host())->text(QAccessible::Name).toStdString(), "Optionen");
    EXPECT_TRUE(opti.Host()->windowTitle().isEmpty());
}

// A window with a control of each kind and a line; every press is logged with who took it.
class KitPress : public ::testing::Test {
protected:
    // The controls do not overlap: a label at 10,10, a label without handlers at 10,40, a button
    // at 60,10, the box at 60,40, a frame at 10,100, and a line along y 100 from x 100 to 180.
    KitPress() {
        f.Move(0, 0, 3000, 3000);
        Log(f.MouseDown, "form");
        Log(f.MouseUp, "form up");
        label.Move(10, 10, 40, 20);
        Log(label.MouseDown, "label");
        label.Click = [this] { log.push_back("label click"); };
        quiet.Move(10, 40, 40, 20);
        button.Move(60, 10, 40, 20);
        button.Click = [this] { log.push_back("button click"); };
        box.Move(60, 40, 20, 20);
        box.Click = [this] { log.push_back("box click"); };
        frame.Move(10, 100, 60, 60);
        line.SetEnds(100, 100, 180, 100);
        f.Show();
        Settle();
    }
    // The logged number is the pressed-button value the kit passes. The cases show 1 for left, 2
    // for right and 4 for middle.
    void Log(MouseHandler& handler, std::string who) {
        handler = [this, who](int pressed, int, double, double) { log.push_back(who + " " + std::to_string(pressed)); };
    }
    // Clears the log first so each case sees only its own press. The click goes to the native
    // window, at window coordinates.
    void Click(Qt::MouseButton pressed, QPoint at) {
        log.clear();
        QTest::mouseClick(f.Host()->windowHandle(), pressed, {}, at);
        Settle();
    }

    // Declared first because every control below takes the form, and members are built in
    // declaration order.
    Form f{"frmClock", Form::Kind::Main, ScaleMode::Pixels, colours::Black};
    Label label{f, "lblNum(2)", "3"};
    Label quiet{f, "Label1", "DONNERSTAG"};
    CommandButton button{f, "Command1", "@"};
    CheckBox box{f, "chkOnOff"};
    Frame frame{f, "Frame1", ""};
    LineControl line{f, "linhrs", colours::Yellow, 4};
    std::vector<std::string> log;
};

TEST_F(KitPress, APressLandsOnWhatItHits) {
    using V = std::vector<std::string>;
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint at;
        V taken;
    } cases[] = {
        {"left on a label", Qt::LeftButton, {20, 15}, {"label 1", "label click"}},
        {"right on a label", Qt::RightButton, {20, 15}, {"label 2"}},
        {"left on a label without handlers", Qt::LeftButton, {20, 45}, {}},
        {"left on a button", Qt::LeftButton, {70, 15}, {"button click"}},
        {"right on a button", Qt::RightButton, {70, 15}, {}},
        {"middle on a button", Qt::MiddleButton, {70, 15}, {}},
        {"right on a check box", Qt::RightButton, {65, 45}, {}},
        {"left on a frame", Qt::LeftButton, {30, 130}, {}},
        {"left on a line", Qt::LeftButton, {140, 100}, {"form 1", "form up 1"}},
        {"right on the surface", Qt::RightButton, {150, 150}, {"form 2", "form up 2"}},
        {"middle on the surface", Qt::MiddleButton, {150, 150}, {"form 4", "form up 4"}},
        {"back on the surface", Qt::BackButton, {150, 150}, {}},
        {"forward on a label", Qt::ForwardButton, {20, 15}, {}},
        {"back on a button", Qt::BackButton, {70, 15}, {}},
    };
    // Only the left button clicks a button. A frame or a label without handlers swallows the
    // press. A line passes it to the form. Back and forward reach nothing.
    for (const auto& c : cases) {
        Click(c.button, c.at);
        EXPECT_EQ(log, c.taken) << c.what;
    }
    // The right press on the check box did not change it.
    EXPECT_EQ(box.Value(), 0);
}

TEST_F(KitPress, TheWindowFollowsADragFromItsSurfaceButNotAMoveOverAControl) {
    Log(f.MouseMove, "form move");
    QWindow* w = f.Host()->windowHandle();
    log.clear();
    // A move over a label reaches no handler of the form.
    QTest::mouseMove(w, {20, 15});
    Settle();
    EXPECT_EQ(log, std::vector<std::string>{}) << "a move over a label";
    // The pointer goes to the surface, presses, and drags over the label.
    QTest::mousePress(w, Qt::LeftButton, {}, {150, 150});
    QTest::mouseMove(w, {20, 15});
    QTest::mouseRelease(w, Qt::LeftButton, {}, {20, 15});
    Settle();
    // The press moves the pointer to 150,150 first, which logs move 0. The form then keeps getting
    // the move and the release over the label while the button is held.
    EXPECT_EQ(log, (std::vector<std::string>{"form move 0", "form 1", "form move 1", "form up 1"}));
}

}  // namespace

// ---- The keyboard, the focus mark and what a screen reader hears of them ------------------------

namespace {

// Sends press and release straight to the widget with no focus routing. Space and Return carry
// text so that controls reading characters see them.
void Keystroke(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Only a press is sent, since Qt moves the focus on the Tab press.
void TabFrom(QWidget* w) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &tab);
}

// A window with a text box, a box, a pressable label and a focus holder, on black.
class KitKeys : public ::testing::Test {
protected:
    KitKeys() {
        f.Move(0, 0, 3000, 3000);
        text.Move(20, 20, 80, 20);
        box.Move(20, 60, 17, 17);
        box.SetAccessibleName("ALARM");
        group.Move(20, 100, 100, 17);
        group.Click = [this] { ++groupClicks; };
        group.SetPressable();
        holder.Move(20, 400, 10, 10);
        holder.SetAccessibleName("Fenster");
        // The holder takes no Tab, yet SetFocus from code must still work on it.
        holder.SetTabStop(false);
        f.Show();
        Settle();
    }

    Form f{"frm", Form::Kind::Main, ScaleMode::Pixels, colours::Black};
    TextBox text{f, "Text1", "07"};
    CheckBox box{f, "chkOnOff"};
    Label group{f, "Label40(11)", "Primärer Zyklus"};
    CommandButton holder{f, "dum", ""};
    int groupClicks = 0;
};

}  // namespace

TEST_F(KitKeys, APressableLabelIsATabStopPressedWithSpaceOrEnterAndHeardAsAButton) {
    // SetFocus succeeds because SetPressable makes the label a Tab stop.
    ASSERT_TRUE(group.SetFocus());
    Keystroke(group.Widget(), Qt::Key_Space);
    Keystroke(group.Widget(), Qt::Key_Return);
    Keystroke(group.Widget(), Qt::Key_A);
    // Space and Return each click once; A does nothing.
    EXPECT_EQ(groupClicks, 2);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(group.Widget());
    EXPECT_EQ(heard->role(), QAccessible::Button);
    EXPECT_EQ(heard->text(QAccessible::Name), "Primärer Zyklus");
    // The accessible press action clicks just as the keys do.
    heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(groupClicks, 3);
    // A plain label with a click takes no focus and no keys.
    Label plain(f, "Label3", "legend");
    int plainClicks = 0;
    plain.Click = [&] { ++plainClicks; };
    // With no SetPressable, a click handler alone does not make the label focusable or a button to
    // the reader.
    EXPECT_FALSE(plain.SetFocus());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plain.Widget())->role(), QAccessible::StaticText);
}

TEST_F(KitKeys, TabPassesTheFocusHolderByWhichStillTakesTheFocusFromTheProgram) {
    ASSERT_TRUE(text.SetFocus());
    std::vector<std::string> cycle;
    for (int i = 0; i < 4; ++i) {
        // Records who holds the focus, then presses Tab there; four rounds show the cycle coming
        // back to Text1.
        cycle.push_back(QApplication::focusWidget()->objectName().toStdString());
        TabFrom(QApplication::focusWidget());
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"Text1", "chkOnOff", "Label40(11)", "Text1"}));
    EXPECT_TRUE(holder.SetFocus());
    EXPECT_TRUE(holder.HasFocus());
}

TEST_F(KitKeys, KeyDownReportsTheKeyAndCanKeepItFromTheControl) {
    std::vector<std::pair<int, int>> seen;
    text.KeyDown = [&](int& key, int shift) {
        seen.push_back({key, shift});
        // Setting key to 0 keeps the key from the text box. Down is kept away; the other keys pass
        // through.
        if (key == KeyDown) key = 0;
    };
    int changes = 0;
    text.Change = [&] { ++changes; };
    text.SetFocus();
    Keystroke(text.Widget(), Qt::Key_PageDown, Qt::ControlModifier);
    Keystroke(text.Widget(), Qt::Key_Down);
    static_cast<QLineEdit*>(text.Widget())->selectAll();
    Keystroke(text.Widget(), Qt::Key_Space);
    // Ctrl with PageDown is reported as CtrlMask in shift.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{KeyPageDown, CtrlMask}, {KeyDown, 0}, {KeySpace, 0}}));
    EXPECT_EQ(text.Text(), " ") << "a key left to the control does its work";
    // Only the Space, typed over the selected 07, changed the text, giving " " and one Change.
    EXPECT_EQ(changes, 1);
}

TEST_F(KitKeys, EscapeAnywhereInTheWindowPressesTheCancelButton) {
    CommandButton close(f, "Command1", "x");
    int closes = 0;
    close.Click = [&] { ++closes; };
    close.SetCancel(true);
    text.SetFocus();
    // Escape pressed in the text box reaches the Cancel button of the same window.
    QTest::keyClick(text.Widget(), Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    close.SetCancel(false);
    // After SetCancel(false) Escape clicks nothing.
    QTest::keyClick(text.Widget(), Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
}

TEST_F(KitKeys, AComboBoxIsCalledByItsNameAndItsListAndFieldBearIt) {
    ComboBox list(f, "Combo4", ComboBox::Style::List);
    for (const char* day : {"1", "2", "3"}) list.AddItem(day);
    list.SetText("2");
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list.Widget());
    EXPECT_EQ(heard->role(), QAccessible::ComboBox);
    // With no name, the box is named by the item it shows.
    EXPECT_EQ(heard->text(QAccessible::Name), "2") << "without a name of its own, what it shows";
    list.SetAccessibleName("Tag");
    // Once named, the box's name is its name followed by what it shows, while Value holds the item
    // alone. Its one child carries the bare name.
    EXPECT_EQ(heard->text(QAccessible::Name), "Tag 2") << "a screen reader reads a focused list by its name";
    EXPECT_EQ(heard->text(QAccessible::Value), "2");
    ASSERT_EQ(heard->childCount(), 1);
    EXPECT_EQ(heard->child(0)->text(QAccessible::Name), "Tag");
    // Its value is read from the list, where the entry shown is the selected one, open or closed.
    list.SetText("3");
    // Setting the text also selects row 2 in the drop-down view, where the value is read from.
    EXPECT_TRUE(static_cast<QComboBox*>(list.Widget())->view()->selectionModel()->isRowSelected(2, {}));

    ComboBox name(f, "Combo1", ComboBox::Style::Editable, "Dein Name hier");
    name.SetAccessibleName("Name");
    QAccessibleInterface* nameBox = QAccessible::queryAccessibleInterface(name.Widget());
    EXPECT_EQ(nameBox->text(QAccessible::Name), "Name");
    EXPECT_EQ(nameBox->text(QAccessible::Value), "Dein Name hier");
    // An editable box has two children. The second is the field, named like the box.
    ASSERT_EQ(nameBox->childCount(), 2);
    EXPECT_EQ(nameBox->child(1)->role(), QAccessible::EditableText);
    EXPECT_EQ(nameBox->child(1)->text(QAccessible::Name), "Name");
}

namespace {
// Pixels of a colour in the ring around a control: the band `width` pixels wide just outside it.
int RingPixels(const QImage& window, QRect control, int width, QRgb colour) {
    // Counts pixels of one colour in the band `width` pixels wide just outside the control. Pixels
    // inside the control or off the image are skipped.
    int n = 0;
    const QRect outer = control.adjusted(-width, -width, width, width);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!control.contains(x, y) && window.valid(x, y) && window.pixel(x, y) == colour) ++n;
    return n;
}
// Opaque 32-bit values, compared as QImage::pixel returns them.
constexpr QRgb kRingYellow = 0xFFFFE600, kBlack = 0xFF000000;
}  // namespace

TEST_F(KitKeys, TheFocusedControlIsRingedInYellowAndBlackOnAnyBackground) {
    const QRect textRect = text.Widget()->geometry(), boxRect = box.Widget()->geometry();
    box.SetFocus();
    Settle();
    QImage shot = f.Host()->grab().toImage();
    // On black the yellow shows all around the box, two pixels wide.
    const int around = 2 * (boxRect.width() + boxRect.height()) * 2;
    EXPECT_GE(RingPixels(shot, boxRect, kFocusRingWidth, kRingYellow), around);
    EXPECT_EQ(RingPixels(shot, textRect, kFocusRingWidth, kRingYellow), 0);
    // FocusMarkTarget names the widget the mark surrounds.
    EXPECT_EQ(FocusMarkTarget(), box.Widget());

    text.SetFocus();
    Settle();
    shot = f.Host()->grab().toImage();
    EXPECT_EQ(RingPixels(shot, boxRect, kFocusRingWidth, kRingYellow), 0) << "the mark has left the box";
    EXPECT_GE(RingPixels(shot, textRect, kFocusRingWidth, kRingYellow), 2 * (textRect.width() + textRect.height()) * 2);

    // On a light grey surface its black edge shows it.
    PictureBox grey(f, "Picture1", ScaleMode::Pixels, colours::LightGrey);
    grey.Move(100, 100, 80, 50);
    ScrollBar bar(grey, "MonthScroll", ScrollBar::Orientation::Horizontal, 1, 12, 1);
    bar.Move(10, 10, 60, 17);
    ASSERT_TRUE(bar.SetFocus()) << "a scroll bar is a Tab stop";
    Settle();
    shot = f.Host()->grab().toImage();
    // The bar lies inside the grey box, so its place is mapped into the host's coordinates to
    // match the shot.
    const QRect barRect(bar.Widget()->mapTo(f.Host(), QPoint(0, 0)), bar.Widget()->size());
    // On light grey the black edge must show at least one whole perimeter.
    EXPECT_GE(RingPixels(shot, barRect, kFocusRingWidth, kBlack), 2 * (barRect.width() + barRect.height()));
    // The mark takes no press: a click beside the control lands where it always did.
    EXPECT_EQ(f.Host()->childAt(barRect.topLeft() - QPoint(1, 1)), grey.Widget());
}

TEST(KitGrid, ACellGridIsOneTabStopHeardAsATableOfItsCells) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    CellGrid grid(f, "DayGrid", 3);
    grid.Move(0, 0, 1500, 600);
    // Six labels, indices 0 to 5. They are placed 450 by 300 twips each in two rows of three,
    // matching the grid's 3 columns.
    ControlArray<Label> cells(grid, "Mh3d1", 0, 5);
    std::vector<Label*> all;
    for (int k = 0; k <= 5; ++k) {
        cells[k].SetCaption(std::to_string(k + 1));
        cells[k].Move(450 * (k % 3), 300 * (k / 3), 450, 300);
        all.push_back(&cells[k]);
    }
    grid.SetCells(all);
    grid.SetAccessibleName("Tage");
    grid.CellDescription = [](int k) { return "Tag " + std::to_string(k + 1); };
    // The current cell is 4; it is shown as selected before the grid has the focus.
    grid.SetCurrentCell(4);
    f.Show();
    Settle();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid.Widget());
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Tage");
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    // Row 1, column 1 is index 1 * 3 + 1 = 4, whose caption is 5.
    QAccessibleInterface* five = table->tableInterface()->cellAt(1, 1);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->role(), QAccessible::Cell);
    EXPECT_EQ(five->text(QAccessible::Name), "5");
    EXPECT_EQ(five->text(QAccessible::Description), "Tag 5");
    EXPECT_TRUE(five->state().selected);
    EXPECT_EQ(five->parent(), table);
    // The table's children are the cells in the order given to SetCells.
    EXPECT_EQ(table->indexOfChild(five), 4);
    EXPECT_FALSE(table->child(0)->state().selected);

    // The grid is the single Tab stop. Focusing it focuses its current cell, and the focus mark
    // goes round that cell's label.
    ASSERT_TRUE(grid.SetFocus());
    EXPECT_TRUE(five->state().focused);
    EXPECT_EQ(FocusMarkTarget(), cells[4].Widget());
    grid.SetCurrentCell(0);
    // Changing the current cell moves the mark and clears the old cell's selection.
    EXPECT_EQ(FocusMarkTarget(), cells[0].Widget());
    EXPECT_FALSE(five->state().selected);
}
