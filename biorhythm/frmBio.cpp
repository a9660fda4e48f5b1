// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "biorhythm/frmBio.h"

#include "base/Rounding.h"
#include "base/TextNumber.h"
#include "biorhythm/Backdrop.h"
#include "calendar/KalenderModul.h"
#include "gradients/GradientPainters.h"
#include "platform/Clock.h"
#include "platform/Screen.h"
#include "settings/Commands.h"
#include "settings/Schema.h"
#include "ui/Dialogs.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr kit::Colour Grey = kit::Rgb(192, 192, 192);
constexpr kit::Colour DarkGrey = kit::Rgb(64, 64, 64);
constexpr kit::Colour DarkBlue = kit::Rgb(0, 0, 64);
constexpr kit::Colour Caption = kit::Rgb(235, 235, 235);
// Arial's metrics fit the captions into the places the window gives them; the legend is smaller.
const kit::Font Plain{"Arial", 8.25, false, false};
const kit::Font Legend{"Arial", 7.5, false, false};

void Place(kit::Label& label, double left, double top, double width, double height, kit::Colour fore = Caption,
           const kit::Font& font = Plain) {
    label.Move(left, top, width, height);
    label.SetForeColor(fore);
    label.SetFont(font);
}

void PlaceLegend(kit::Label& label, double left, double top, double width) {
    Place(label, left, top, width, 195, Caption, Legend);
}

void Swatch(kit::Label& label, double left, double top, kit::Colour colour) {
    label.Move(left, top, 375, 195);
    label.SetBackColor(colour);
    label.SetBorder(true);
}

void FrameAround(kit::Shape& shape, double left, double top, double width, double height) {
    shape.Move(left, top, width, height);
    shape.SetBorderColor(Grey);
}

// What the chart passes to MoveEffect: a number beyond the labels, so that none stays highlighted.
constexpr int kOverChart = 32;
// Without a stored place the window opens centred across the screen and this far above its middle.
constexpr double kAboveMiddle = 161;

}  // namespace

class frmBio::ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(frmBio& window) : window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] {
                if (window_.Visible()) window_.Form_Paint();
            });
        return false;
    }

private:
    frmBio& window_;
};

frmBio::~frmBio() = default;

frmBio::frmBio()
    : kit::Form("frmBio", Kind::Companion, kit::ScaleMode::Twips, kit::colours::Black),
      Command1(*this, "Command1", "\u2715"),
      Label1(*this, "Label1", "Kondition berechnen für:"),
      Label11(*this, "Label11", "Tag"),
      Label12(*this, "Label12", "Monat"),
      Label13(*this, "Label13", "Jahr"),
      Combo4(*this, "Combo4", kit::ComboBox::Style::List),
      Combo5(*this, "Combo5", kit::ComboBox::Style::List),
      Combo6(*this, "Combo6", kit::ComboBox::Style::List),
      Shape2_7(*this, "Shape2(7)", kit::Shape::Kind::Rectangle),
      Shape2_8(*this, "Shape2(8)", kit::Shape::Kind::Rectangle),
      Picture1(*this, "Picture1", kit::ScaleMode::Twips, kit::colours::Black),
      Label24_0(Picture1, "Label24(0)", "100"),
      Label24_2(Picture1, "Label24(2)", "0"),
      Label24_1(Picture1, "Label24(1)", "-100"),
      Label43_0(Picture1, "Label43(0)", "%"),
      Label43_1(Picture1, "Label43(1)", "%"),
      Label43_2(Picture1, "Label43(2)", "%"),
      Label42(Picture1, "Label42", "+"),
      Label39(Picture1, "Label39", "-"),
      Label21(Picture1, "Label21", "Datum und Zeit"),
      Label20(Picture1, "Label20"),
      Shape2_0(*this, "Shape2(0)", kit::Shape::Kind::Rectangle),
      Shape2_1(*this, "Shape2(1)", kit::Shape::Kind::Rectangle),
      Shape2_2(*this, "Shape2(2)", kit::Shape::Kind::Rectangle),
      Label3(*this, "Label3", 0, 5),
      Label5(*this, "Label5", "Leidenschaft"),
      Label9(*this, "Label9", "Herrschaft"),
      Label7(*this, "Label7", "Weisheit"),
      Label4(*this, "Label4"),
      Label8(*this, "Label8"),
      Label6(*this, "Label6"),
      Label15(*this, "Label15", "Intuitiv"),
      Label22(*this, "Label22", "Spirituell"),
      Label17(*this, "Label17", "Ästhetik"),
      Label19(*this, "Label19", "Selbstbewußtsein"),
      Label14(*this, "Label14"),
      Label10(*this, "Label10"),
      Label16(*this, "Label16"),
      Label18(*this, "Label18"),
      Label30(*this, "Label30", "Name:"),
      Combo11(*this, "Combo11", kit::ComboBox::Style::Editable, "Combo11"),
      Label2(*this, "Label2", ">Geburtsdatum:"),
      Combo1(*this, "Combo1", kit::ComboBox::Style::List),
      Combo2(*this, "Combo2", kit::ComboBox::Style::List),
      Combo3(*this, "Combo3", kit::ComboBox::Style::List) {
    SetAccessibleName("Biorhythmus");
    Move(0, 0, 8040, 6915);
    // The picture behind the controls, kept with the window.
    SetAutoRedraw(true);
    gradients::DrawBoxes(*this, bio::BackdropBoxes());

    Command1.Move(7800, 0, 255, 240);
    Command1.SetToolTip("Schliessen");
    // The stand-in for the close glyph is a letter to the kit, not a sign: a screen reader hears
    // the tooltip.
    Command1.SetAccessibleName("Schliessen");
    Command1.SetFont({"DejaVu Sans", 7.5, true, false});
    Place(Label1, 735, 270, 2175, 255);
    Label1.SetAlignment(kit::Alignment::Right);
    Place(Label11, 3120, 30, 600, 195);
    Place(Label12, 3900, 30, 700, 195);
    Place(Label13, 4860, 30, 600, 195);
    Combo4.Move(3000, 210, 765, 315);
    Combo5.Move(3840, 210, 765, 315);
    Combo6.Move(4680, 210, 885, 315);
    // Named by their captions above them, not by the numbers they show.
    Combo4.SetAccessibleName(Label11.Caption());
    Combo5.SetAccessibleName(Label12.Caption());
    Combo6.SetAccessibleName(Label13.Caption());
    FrameAround(Shape2_7, 5610, 240, 915, 255);
    FrameAround(Shape2_8, 5610, 240, 915, 255);

    Picture1.Move(120, 570, 7815, 4815);
    Picture1.SetAutoRedraw(true);
    Picture1.SetCrossPointer(true);
    Place(Label24_0, 7200, 0, 375, 195, kit::colours::White);
    Place(Label24_2, 7440, 2160, 135, 195, kit::colours::White);
    Place(Label24_1, 7200, 4440, 375, 195, kit::colours::White);
    for (kit::Label* percent : {&Label43_0, &Label43_1, &Label43_2})
        Place(*percent, 7560,
              percent == &Label43_0   ? 0
              : percent == &Label43_1 ? 2160
                                      : 4440,
              165, 195, kit::colours::White);
    Place(Label42, 7080, 0, 120, 195, kit::colours::White);
    Place(Label39, 0, 4560, 1695, 255, kit::colours::White);
    Place(Label21, 1920, 4560, 1200, 255, kit::colours::White);
    Place(Label20, 3120, 4560, 2295, 255, kit::colours::White);
    for (kit::Label* readOut : {&Label39, &Label21, &Label20}) readOut->SetVisible(false);

    const struct {
        int index;
        const char* caption;
        double left, top, width;
    } groupLabels[] = {
        {bio::kTodayLabel, "<<Heute", 5610, 270, 855},
        {bio::kPrimaryLabel, "Primärer Zyklus", 105, 5490, 2895},
        {bio::kSecondaryLabel, "Sekundärer Zyklus", 3240, 5490, 2535},
        {bio::kAstrologicalLabel, "Astrologischer Zyklus", 6000, 5490, 1935},
    };
    for (const auto& g : groupLabels) {
        auto label = std::make_unique<kit::Label>(*this, kit::Indexed("Label40", g.index), g.caption);
        Place(*label, g.left, g.top, g.width, 255);
        label->SetAlignment(kit::Alignment::Center);
        label->Click = [this, i = g.index] { Label40_Click(i); };
        label->SetPressable();
        label->MouseMove = [this, i = g.index](int, int, double, double) { MoveEffect(i, bio::kLastLabel); };
        Label40[g.index] = std::move(label);
    }
    FrameAround(Shape2_0, 75, 5460, 2955, 315);
    FrameAround(Shape2_1, 3210, 5460, 2595, 315);
    FrameAround(Shape2_2, 5970, 5460, 1995, 315);

    Label3[1].SetCaption("physikalisch (körperlich)");
    Label3[3].SetCaption("emotional (seelisch)");
    Label3[5].SetCaption("intellektuell (geistig)");
    PlaceLegend(Label3[1], 105, 5850, 1695);
    PlaceLegend(Label3[3], 105, 6090, 1695);
    PlaceLegend(Label3[5], 105, 6330, 1695);
    Swatch(Label3[2], 1830, 5850, kit::Rgb(255, 0, 0));
    Swatch(Label3[4], 1830, 6090, kit::Rgb(0, 255, 0));
    Swatch(Label3[0], 1830, 6330, kit::Rgb(0, 0, 255));
    PlaceLegend(Label5, 3420, 5850, 1000);
    PlaceLegend(Label9, 3420, 6090, 1000);
    PlaceLegend(Label7, 3420, 6330, 1000);
    Swatch(Label4, 4455, 5850, kit::Rgb(255, 255, 0));
    Swatch(Label8, 4455, 6090, kit::Rgb(0, 255, 255));
    Swatch(Label6, 4455, 6330, kit::Rgb(255, 0, 255));
    PlaceLegend(Label15, 6120, 5850, 1400);
    PlaceLegend(Label22, 6120, 6090, 1400);
    PlaceLegend(Label17, 6120, 6330, 1400);
    PlaceLegend(Label19, 6120, 6570, 1400);
    // Label14, Label16 and Label18 take their colours at load; Label10 keeps the window colour.
    Swatch(Label14, 7560, 5850, kit::colours::White);
    Swatch(Label10, 7560, 6090, kit::colours::White);
    Swatch(Label16, 7560, 6330, kit::colours::White);
    Swatch(Label18, 7560, 6570, kit::colours::White);

    Place(Label30, 780, 8340, 615, 255);
    Combo11.Move(1500, 8340, 1800, 315);
    Place(Label2, 3705, 8400, 1215, 255);
    Combo1.Move(4980, 8340, 765, 315);
    Combo2.Move(5820, 8340, 765, 315);
    Combo3.Move(6660, 8340, 885, 315);
    // They only hold the person: below the window's edge, and hidden, so that neither Tab nor a
    // screen reader finds them.
    Combo11.SetAccessibleName("Name");
    Combo1.SetAccessibleName("Geburtstag Tag");
    Combo2.SetAccessibleName("Geburtstag Monat");
    Combo3.SetAccessibleName("Geburtstag Jahr");
    for (kit::Control* held :
         std::initializer_list<kit::Control*>{&Label30, &Combo11, &Label2, &Combo1, &Combo2, &Combo3})
        held->SetVisible(false);

    // From the keyboard: Tab through the chart date, "<<Heute", the chart, the three groups and
    // the close button; Escape closes the window as that button does.
    Picture1.SetTabStop(true);
    Picture1.SetAccessibleName("Diagramm");
    Picture1.SetHeardOnEachChange();
    Picture1.KeyDown = [this](int& key, int) { Picture1_KeyDown(key); };
    Command1.SetCancel(true);
    kit::SetTabOrder({&Combo4, &Combo5, &Combo6, Label40.at(bio::kTodayLabel).get(), &Picture1,
                      Label40.at(bio::kPrimaryLabel).get(), Label40.at(bio::kSecondaryLabel).get(),
                      Label40.at(bio::kAstrologicalLabel).get(), &Command1});

    Command1.Click = [this] { Command1_Click(); };
    // A chart date picked in the lists is drawn at once, so that the chart and its read-out never
    // show another date than the lists.
    for (kit::ComboBox* list : {&Combo4, &Combo5, &Combo6})
        list->Click = [this] {
            if (ChartType != 0 && !settingToday_) DrawGroup(static_cast<bio::Group>(ChartType), true);
        };
    Picture1.MouseMove = [this](int, int, double x, double y) { Picture1_MouseMove(x, y); };
    MouseDown = [this](int, int, double x, double y) {
        dragStartX_ = x;
        dragStartY_ = y;
    };
    MouseMove = [this](int buttons, int, double x, double y) {
        if (buttons & kit::LeftButton) Move(Left() + x - dragStartX_, Top() + y - dragStartY_);
    };
    // A repaint is the window system asking for the window again (shown, uncovered); the repaints
    // of its own controls are none.
    exposeWatch_ = std::make_unique<ExposeWatch>(*this);
    Host()->winId();
    Host()->windowHandle()->installEventFilter(exposeWatch_.get());
    // Closed by the window manager: as by its own close button.
    QueryClose = [this] { Command1_Click(); };
}

void frmBio::Load() {
    const std::string top = settings::Read(settings::kChartTop, Commands::IniFile);
    if (!top.empty()) {
        Move(text::LeadingNumber(settings::Read(settings::kChartLeft, Commands::IniFile)), text::LeadingNumber(top));
    } else {
        const platform::ScreenSize s = platform::Screen();
        Move(s.widthTwips / 2 - Width() / 2, s.heightTwips / 2 - kAboveMiddle - Height() / 2);
    }

    Periods = {23, 28, 33, 38, 43, 48, 53};
    DayWidth = bio::kDayWidth;
    ZeroLineY = bio::kZeroLineY;

    for (int year = bio::kFirstListYear; year <= bio::kLastListYear; ++year) {
        Combo3.AddItem(std::to_string(year));
        Combo6.AddItem(std::to_string(year));
    }
    for (int month = 1; month <= 12; ++month) {
        Combo2.AddItem(std::to_string(month));
        Combo5.AddItem(std::to_string(month));
    }
    for (int day = 1; day <= 31; ++day) {
        Combo1.AddItem(std::to_string(day));
        Combo4.AddItem(std::to_string(day));
    }
    SetChartDateToday();
    const platform::LocalTime now = platform::clock().Now();
    ChartDate = KalenderModul::DayNumber(now.year, now.month, now.day);

    Label14.SetBackColor(kit::Rgb(255, 200, 100));
    Label16.SetBackColor(kit::Rgb(100, 200, 255));
    Label18.SetBackColor(kit::Rgb(200, 255, 100));

    DrawStaticGrid();
    ChartType = 0;
    Show();
}

void frmBio::SetPerson(const std::string& day, const std::string& month, const std::string& year,
                       const std::string& name) {
    Combo1.SetText(day);
    Combo2.SetText(month);
    Combo3.SetText(year);
    Combo11.SetText(name);
}

void frmBio::SetChartDateToday() {
    // "<<Heute" only sets the lists: the curves of today come with the next drawing.
    settingToday_ = true;
    const platform::LocalTime now = platform::clock().Now();
    Combo5.SetText(std::to_string(now.month));
    Combo6.SetText(std::to_string(now.year));
    Combo4.SetText(std::to_string(now.day));
    settingToday_ = false;
}

void frmBio::Label40_Click(int index) {
    if (index == bio::kTodayLabel) {
        SetChartDateToday();
    } else if (const std::optional<bio::Group> group = bio::GroupOfLabel(index)) {
        DrawGroup(*group, false);
    }
}

std::optional<int64_t> frmBio::ListDate(const kit::ComboBox& day, const kit::ComboBox& month,
                                        const kit::ComboBox& year) const {
    if (day.ListIndex() < 0 || month.ListIndex() < 0 || year.ListIndex() < 0) return std::nullopt;
    const auto d = text::TextToInt16(day.Text()), m = text::TextToInt16(month.Text()),
               y = text::TextToInt16(year.Text());
    if (!d || !m || !y || *d > KalenderModul::DaysInMonth(*y, *m)) return std::nullopt;
    return KalenderModul::DayNumber(*y, *m, *d);
}

void frmBio::DrawGroup(bio::Group group, bool quiet) {
    const std::optional<int64_t> birth = ListDate(Combo1, Combo2, Combo3);
    const std::optional<int64_t> chart = ListDate(Combo4, Combo5, Combo6);
    if (!birth || !chart) {
        if (!quiet) kit::MsgBox({"The Entered date is not valid.", Commands::AppTitle});
        return;
    }
    const Drawn wanted{static_cast<int>(group), *birth, *chart};
    // A repaint of what the chart already shows would draw the same picture again.
    if (quiet && drawn_ == wanted) return;

    BirthDate = *birth;
    ChartDate = *chart;
    Picture1.Cls();
    DrawStaticGrid();
    ChartType = static_cast<int>(group);
    std::vector<kit::Canvas::Point> points;
    for (const bio::Curve& curve : bio::GroupCurves(group, ChartDate - BirthDate)) {
        points.assign(curve.points.size(), {});
        for (size_t i = 0; i < points.size(); ++i) points[i] = {curve.points[i].x, curve.points[i].y};
        Picture1.Polyline(points, kit::Rgb(curve.colour.r, curve.colour.g, curve.colour.b));
    }
    drawn_ = wanted;
    Label20.SetVisible(true);
    Label39.SetVisible(true);
    Label21.SetVisible(true);
    // The read-out stands where it stood, for the new date and group.
    ShowMomentAt(readOutX_);
    for (const auto& [index, label] : Label40)
        if (bio::GroupOfLabel(index)) label->SetPressed(index == bio::LabelOfGroup(group));
}

// The day grid, the chart date's column and the zero line, under the curves.
void frmBio::DrawStaticGrid() {
    const double chartDateLeft = bio::kChartDateColumn * DayWidth;
    Picture1.FilledBox(chartDateLeft, 120, chartDateLeft + 255, 120 + 4335, DarkBlue);
    // A line at the right edge of each day column; the two that frame the chart date's are white.
    for (int column = 1; column <= 31; ++column) {
        const double x = DayWidth * column;
        const bool chartDate = column == bio::kChartDateColumn || column == bio::kChartDateColumn + 1;
        Picture1.Line(x, 120, x, 4440, chartDate ? kit::colours::White : DarkGrey);
    }
    Picture1.Line(0, ZeroLineY, 7800, ZeroLineY, kit::colours::White);
}

void frmBio::Form_Paint() {
    // A repaint draws the lists' present dates; with an invalid date it draws nothing and says
    // nothing, so that closing the message does not bring it back.
    if (ChartType != 0) DrawGroup(static_cast<bio::Group>(ChartType), true);
}

void frmBio::Picture1_MouseMove(double x, double y) {
    ShowMomentAt(x);
    if (const auto percent = bio::PercentText(y)) Label39.SetCaption(*percent);
    MoveEffect(kOverChart, bio::kLastLabel);
}

void frmBio::ShowMomentAt(double x) {
    readOutX_ = x;
    Label20.SetCaption(bio::MomentText(ChartDate, x));
    // A screen reader hears the chart by a name that follows the read-out: the group, the moment
    // and each cycle's value there, heard anew at each step of the arrows.
    if (ChartType != 0) {
        const auto group = static_cast<bio::Group>(ChartType);
        Picture1.SetAccessibleName(Label40.at(bio::LabelOfGroup(group))->Caption() + ", " + Label20.Caption() + ": " +
                                   bio::GroupValuesText(group, ChartDate - BirthDate, x));
    }
}

void frmBio::Picture1_KeyDown(int& key) {
    if (key != kit::KeyLeft && key != kit::KeyRight) return;
    // To the start of the day before or after the one the read-out stands in, within the chart.
    const double day = bio::kDayWidth;
    const double from = std::floor(readOutX_ / day) * day;
    const double to = std::clamp(from + (key == kit::KeyRight ? day : -day), 0.0, bio::kChartEnd - day);
    ShowMomentAt(to);
    key = 0;
}

void frmBio::FocusChartDate() { Combo4.SetFocus(); }

void frmBio::MoveEffect(int index, int ubnd) {
    std::vector<int> held;
    for (const auto& [i, label] : Label40) held.push_back(i);
    for (const bio::LabelLook& look : bio::MoveEffect(hover_, index, ubnd, held)) {
        kit::Label& label = *Label40.at(look.index);
        kit::Font font = Plain;
        font.bold = look.highlighted;
        label.SetFont(font);
        label.SetBorder(look.highlighted);
    }
}

void frmBio::Command1_Click() {
    settings::Write(settings::kChartTop, std::to_string(base::WholeHalfAwayFromZero(Top())), Commands::IniFile);
    settings::Write(settings::kChartLeft, std::to_string(base::WholeHalfAwayFromZero(Left())), Commands::IniFile);
    kit::Raise(Closed);
}
