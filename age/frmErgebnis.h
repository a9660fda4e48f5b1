// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The age calculator: a person's name and birth moment, the age live in seven units, and the
// list of stored people. It opens the biorhythm chart of the person on view.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class frmBio;

class frmErgebnis final : public kit::Form {
public:
    // The outer size in twips once loaded: made 3390 wide, its load step widens it.
    static constexpr double kWidth = 3480;
    static constexpr double kHeight = 4365;

    frmErgebnis();
    void Load();

    kit::ComboBox Combo1;         // the name; its list holds the stored people
    kit::CommandButton Command1;  // "Speichern"
    kit::Label Label11, Label12;  // "Geburtstag:", "Geburtszeit:"
    kit::TextBox Text1;           // day of birth
    kit::Label Label16;           // "."
    kit::TextBox Text2;           // month
    kit::Label Label17;           // "."
    kit::TextBox Text3;           // year
    kit::TextBox Text4;           // hour
    kit::Label Label18;           // ":"
    kit::TextBox Text5;           // minute
    kit::PictureBox Picture1;     // the figures, on a red-to-blue backdrop
    kit::Label lblJahreAlt, lblMonateAlt, lblWochenAlt, lblTageAlt, lblStundenAlt, lblMinutenAlt, lblSekundenAlt;
    kit::Label lblYearsOld, lblMonthsOld, lblWeeksOld, lblDaysOld, lblHoursOld, lblMinutesOld, lblSecondsOld;
    kit::Label Label8;            // "Wochentag:", emptied for good by a birth in the future
    kit::Label Label13;           // "Sternzeichen:"
    kit::Label Label14, Label15;  // weekday of birth, zodiac sign
    kit::CommandButton Command2;  // "B I O R H Y T H M U S"
    kit::Label Label10;           // "Du bist :", outside the window's width
    kit::Timer Timer1;            // 10 ms, also while the window is hidden

    // The number of stored people.
    int16_t UserCount = 0;
    // The biorhythm window is open for this window's person.
    bool BioOpen = false;

    // The live figures from the five birth fields and the present second.
    void Timer1_Timer();
    // A name picked from the list: that person's birth fields.
    void Combo1_Click();
    // "Speichern".
    void Command1_Click();
    // The biorhythm chart of the person on view.
    void Command2_Click();
    // The biorhythm window has been closed: the keyboard comes back to the button that opened it.
    void BioClosed() {
        BioOpen = false;
        if (Visible()) Command2.SetFocus();
    }

    // The stored people as start-up finds them: the count, the names for the list, and the last
    // person shown with the five birth fields.
    void RestorePeople(std::optional<int16_t> userCount, const std::vector<std::string>& names,
                       const std::string& lastUser, const std::array<std::string, 5>& birth);
    // The settings file changed on disk: the list of people follows it. False when the file lists
    // nobody.
    bool PeopleChanged();
    // The name in the name box, as shutdown stores it.
    std::string NameText() const { return Combo1.Text(); }
    // The keyboard focus to the name box, where the Tab cycle begins.
    void FocusName() { Combo1.SetFocus(); }

    // The biorhythm window, made and loaded on its first touch: given by whoever makes this
    // window.
    std::function<frmBio&()> Bio;

private:
    void PassPersonToBio();
    // The sign found last; a month that names no sign leaves it shown.
    std::string ZodiacSign;
    // A birth field changed since the last tick that computed the figures, and that tick's second
    // on the wall clock.
    bool fieldsChanged_ = true;
    int64_t shownSecond_ = 0;
};
