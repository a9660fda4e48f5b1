// The kit's event and geometry behaviour that the windows rely on, on Qt's offscreen platform.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/Shapes.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace kit;

void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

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

    Form c("Opti", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    c.Move(0, 0, 1650, 3900);
    EXPECT_EQ(c.ClientWidthPx(), 110);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 3900);
}

TEST(KitForm, ResizeRunsForEveryNewSizeIncludingItsOwn) {
    Form f("frmTest", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    int resizes = 0;
    f.Resize = [&] {
        ++resizes;
        // Keeps itself square, as the clock does.
        if (f.Width() != f.Height()) f.SetWidth(f.Height());
    };
    f.SetHeight(4455);
    EXPECT_DOUBLE_EQ(f.Width(), 4455);
    EXPECT_EQ(resizes, 2);
    f.SetHeight(4455);
    EXPECT_EQ(resizes, 2);
}

TEST(KitForm, MinimisedWindowReportsItsNormalPlace) {
    Form f("frmTest", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(1500, 900, 4455, 4455);
    f.Show();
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
    t.SetText("18:00");
    EXPECT_EQ(changes, 0);
    t.SetText("07:30");
    EXPECT_EQ(changes, 1);
    static_cast<QLineEdit*>(t.Widget())->selectAll();
    t.Type("9");
    EXPECT_EQ(t.Text(), "9");
    EXPECT_EQ(changes, 2);
}

TEST(KitTextBox, KeyPressCanDropACharacterAndKeyUpFollowsEachKey) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    TextBox t(f, "Text2");
    t.KeyPress = [](int& ascii) {
        if (ascii < 48 || ascii > 58) ascii = 0;
    };
    int ups = 0;
    t.KeyUp = [&](int, int) { ++ups; };
    t.Type("1a2:\b3");
    EXPECT_EQ(t.Text(), "12:3");
    EXPECT_EQ(ups, 6);
}

TEST(KitTextBox, MaxLengthStopsTypingButNotCode) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    TextBox t(f, "txtAlarmTime");
    t.SetMaxLength(5);
    t.Type("12:345");
    EXPECT_EQ(t.Text(), "12:34");
    t.SetText("1:2:3:4");
    EXPECT_EQ(t.Text(), "1:2:3:4");
}

TEST(KitCheckBox, ClickOnEveryChangeOfValue) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    CheckBox c(f, "chkM");
    std::vector<int> seen;
    c.Click = [&] { seen.push_back(c.Value()); };
    c.SetValue(1);
    c.SetValue(1);
    c.PerformClick();
    c.SetValue(0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    c.PerformClick();
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST(KitScrollBar, ChangeOnlyWhenTheValueDiffersAndNothingOutsideTheRange) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    ScrollBar s(f, "HScroll1", ScrollBar::Orientation::Horizontal, 1, 480, 1);
    int changes = 0;
    s.Change = [&] { ++changes; };
    s.SetValue(1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(s.SetValue(61));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(s.SetValue(481));
    EXPECT_FALSE(s.SetValue(0));
    EXPECT_EQ(s.Value(), 61);
    EXPECT_EQ(changes, 1);
}

TEST(KitComboBox, AListIgnoresATextItDoesNotHold) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    ComboBox years(f, "Combo6", ComboBox::Style::List);
    for (int y = 1910; y <= 2010; ++y) years.AddItem(std::to_string(y));
    EXPECT_EQ(years.ListIndex(), -1);
    int clicks = 0;
    years.Click = [&] { ++clicks; };
    EXPECT_TRUE(years.SetText("1967"));
    EXPECT_EQ(years.Text(), "1967");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(years.SetText("2026"));
    EXPECT_EQ(years.Text(), "1967");
    EXPECT_EQ(clicks, 1);

    ComboBox names(f, "Combo1", ComboBox::Style::Editable, "Dein Name hier");
    names.AddItem("Anna");
    EXPECT_EQ(names.Text(), "Dein Name hier");
    int picks = 0;
    names.Click = [&] { ++picks; };
    names.PerformPick(0);
    EXPECT_EQ(names.Text(), "Anna");
    EXPECT_EQ(picks, 1);
}

TEST(KitOptionButton, SelectingRunsClickAndClearsTheOthers) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    OptionButton a(f, kit::Indexed("Option1", 0)), b(f, kit::Indexed("Option1", 1));
    EXPECT_EQ(a.Name(), "Option1(0)");
    int clicksA = 0;
    a.Click = [&] { ++clicksA; };
    a.SetValue(true);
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
    ring.SetBorderWidth(3);
    EXPECT_FALSE(ring.Touches(QRect(90, 90, 20, 20))) << "its inside";
    EXPECT_FALSE(ring.Touches(QRect(0, 0, 10, 10))) << "the corner outside the circle";
    EXPECT_TRUE(ring.Touches(QRect(0, 95, 5, 10))) << "the band at 9 o'clock";
    EXPECT_TRUE(ring.Touches(QRect(0, 60, 120, 80))) << "an area reaching across the band";
    EXPECT_FALSE(ring.Touches(QRect(40, 40, 120, 120))) << "a large area still inside";
    ring.SetFill(true, colours::White);
    EXPECT_TRUE(ring.Touches(QRect(90, 90, 20, 20)));

    LineControl hand(f, "linhrs", colours::Yellow, 4);
    hand.SetEnds(100, 100, 100, 20);
    EXPECT_TRUE(hand.Touches(QRect(98, 50, 4, 4)));
    EXPECT_TRUE(hand.Touches(QRect(103, 50, 5, 5))) << "within the pen's half width";
    EXPECT_FALSE(hand.Touches(QRect(120, 50, 5, 5)));
    EXPECT_FALSE(hand.Touches(QRect(99, 0, 3, 10))) << "beyond its end";
}

TEST(KitSurface, MovingAHandToWhereItIsRepaintsNothing) {
    Form f("frmClock", Form::Kind::Main, ScaleMode::Pixels, colours::Black);
    f.Move(0, 0, 4455, 4455);
    LineControl hand(f, "linsecs", colours::White, 1);
    hand.SetEnds(100, 100, 100, 40);
    f.Show();
    Settle();
    const long before = f.PaintCount();
    hand.SetEnds(100, 100, 100, 40);
    for (int i = 0; i < 60; ++i) f.Line(10, 10 + 3 * i, 20, 10 + 3 * i, colours::White);
    Settle();
    const long afterDraw = f.PaintCount();
    EXPECT_GT(afterDraw, before);
    for (int i = 0; i < 60; ++i) f.Line(10, 10 + 3 * i, 20, 10 + 3 * i, colours::White);
    hand.SetEnds(100, 100, 100, 40);
    Settle();
    EXPECT_EQ(f.PaintCount(), afterDraw);
    hand.SetEnds(100, 100, 160, 100);
    Settle();
    EXPECT_GT(f.PaintCount(), afterDraw);
}

TEST(KitSurface, KeptDrawingSurvivesARefreshAndLooseDrawingDoesNot) {
    Form f("frm", Form::Kind::Companion, ScaleMode::Twips, colours::Black);
    f.Move(0, 0, 1500, 1500);
    f.Show();
    PictureBox kept(f, "Picture1", ScaleMode::Twips, colours::Black);
    kept.Move(0, 0, 750, 750);
    kept.SetAutoRedraw(true);
    kept.FilledBox(0, 0, 300, 300, Rgb(160, 0, 0));
    kept.Refresh();
    QImage shot = kept.Widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(160, 0, 0));
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(0, 0, 0));

    f.FilledBox(900, 900, 1200, 1200, Rgb(0, 160, 0));
    Settle();
    QWidget* surface = f.Host();
    EXPECT_EQ(surface->grab(QRect(65, 65, 1, 1)).toImage().pixelColor(0, 0), QColor(0, 160, 0));
    f.Refresh();
    EXPECT_EQ(surface->grab(QRect(65, 65, 1, 1)).toImage().pixelColor(0, 0), QColor(0, 0, 0));
}

}  // namespace
