// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The biorhythm chart of a person, opened from the age calculator: 31 days of one cycle group
// around a chart date picked in three lists, the date, time and percentage under the mouse, and a
// window dragged by its background that remembers its place.
#include "biorhythm/Curves.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Shapes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class frmBio final : public kit::Form {
public:
    frmBio();
    ~frmBio() override;
    void Load();

    // The person from the age calculator: the birth date into the hidden lists (a value a list
    // does not hold leaves its selection), the name into the hidden name box.
    void SetPerson(const std::string& day, const std::string& month, const std::string& year, const std::string& name);
    // 7 sets the chart date to today; 11, 10 and 9 draw the primary, secondary and astrological
    // group after checking both dates; any other index does nothing.
    void Label40_Click(int index);
    // The hover highlight over the elements 1 to ubnd of Label40.
    void MoveEffect(int index, int ubnd);
    // The close button: stores the place and raises Closed, whose handler unloads the window.
    void Command1_Click();
    // The keyboard focus to the chart date's day list, where the Tab cycle begins.
    void FocusChartDate();

    // Event, wired where the windows are made: the window was closed, its place stored; it is to
    // be unloaded.
    std::function<void()> Closed;

    kit::CommandButton Command1;                 // close, tooltip "Schliessen"
    kit::Label Label1;                           // "Kondition berechnen für:"
    kit::Label Label11, Label12, Label13;        // "Tag", "Monat", "Jahr"
    kit::ComboBox Combo4, Combo5, Combo6;        // the chart date: day, month, year
    kit::Shape Shape2_7, Shape2_8;               // frame "<<Heute"
    kit::PictureBox Picture1;                    // the chart
    kit::Label Label24_0, Label24_2, Label24_1;  // "100", "0", "-100"
    kit::Label Label43_0, Label43_1, Label43_2;  // "%"
    kit::Label Label42;                          // "+"
    kit::Label Label39;                          // the percentage under the mouse
    kit::Label Label21;                          // "Datum und Zeit"
    kit::Label Label20;                          // the date and time under the mouse
    // "<<Heute" (7), "Astrologischer Zyklus" (9), "Sekundärer Zyklus" (10), "Primärer Zyklus" (11).
    std::map<int, std::unique_ptr<kit::Label>> Label40;
    kit::Shape Shape2_0, Shape2_1, Shape2_2;                    // frames of the three group labels
    kit::ControlArray<kit::Label> Label3;                       // legend and swatches of the primary group
    kit::Label Label5, Label9, Label7, Label4, Label8, Label6;  // secondary
    kit::Label Label15, Label22, Label17, Label19, Label14, Label10, Label16, Label18;  // astrological
    // Below the window's bottom edge: the person, set by the age calculator.
    kit::Label Label30;
    kit::ComboBox Combo11;
    kit::Label Label2;
    kit::ComboBox Combo1, Combo2, Combo3;  // the birth date: day, month, year

    // Chart state: 0 nothing drawn, else the group drawn (1 primary, 2 secondary, 3 astrological).
    int ChartType = 0;
    int64_t BirthDate = 0, ChartDate = 0;  // day numbers
    std::array<int16_t, 7> Periods{};
    double DayWidth = 0, ZeroLineY = 0;

private:
    // The date three lists hold: each has a selection and the day exists in that month.
    std::optional<int64_t> ListDate(const kit::ComboBox& day, const kit::ComboBox& month,
                                    const kit::ComboBox& year) const;
    void SetChartDateToday();
    // Draws the group when both dates are valid; otherwise tells the user, or when `quiet` (a
    // repaint) does nothing.
    void DrawGroup(bio::Group group, bool quiet);
    void DrawStaticGrid();
    void Form_Paint();
    void Picture1_MouseMove(double x, double y);
    // The read-out of the moment at x, readable over the accessibility bus as the chart's
    // description too.
    void ShowMomentAt(double x);
    // Left and right move the read-out from day to day while the chart has the focus.
    void Picture1_KeyDown(int& key);

    bio::Hover hover_;
    // Where the read-out stands: the chart date's column until the mouse or a key moves it.
    double readOutX_ = bio::kChartDateColumn * bio::kDayWidth;
    double dragStartX_ = 0, dragStartY_ = 0;
    // Set while "<<Heute" sets the chart date's lists, which it does not draw.
    bool settingToday_ = false;
    // What the chart shows: a repaint with the same lists draws nothing new.
    struct Drawn {
        int type;
        int64_t birth, chart;
        bool operator==(const Drawn&) const = default;
    };
    std::optional<Drawn> drawn_;
    class ExposeWatch;
    std::unique_ptr<ExposeWatch> exposeWatch_;
};
