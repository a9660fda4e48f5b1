// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "age/frmErgebnis.h"

#include "age/AgeLogic.h"
#include "age/PeopleStore.h"
#include "biorhythm/frmBio.h"
#include "gradients/GradientPainters.h"
#include "platform/Clock.h"
#include "settings/Commands.h"
#include "ui/WindowKeys.h"

#include <array>
#include <initializer_list>

namespace {
constexpr kit::Colour Green = kit::Rgb(0, 255, 0);
constexpr kit::Colour DarkBlue = kit::Rgb(0, 0, 128);
const kit::Font Figures{"Arial", 11.25, true, false};

void StyleBirthBox(kit::TextBox& box) {
    box.SetAlignment(kit::Alignment::Center);
    box.SetBackColor(kit::colours::Black);
    box.SetForeColor(Green);
    box.SetFont(Figures);
}

void StyleCaption(kit::Label& label) {
    label.SetBackColor(DarkBlue);
    label.SetForeColor(Green);
    label.SetFont({"Arial", 8.25, true, true});
}

void StyleSeparator(kit::Label& label) {
    label.SetForeColor(Green);
    label.SetFont({"Arial", 15.75, true, false});
    label.SetAlignment(kit::Alignment::Center);
}

// A label in the picture box: transparent over the backdrop, in the figures' font.
void StyleResult(kit::Label& label, kit::Colour colour, kit::Alignment alignment) {
    label.SetForeColor(colour);
    label.SetFont(Figures);
    label.SetAlignment(alignment);
}

}  // namespace

frmErgebnis::frmErgebnis()
    : kit::Form("frmErgebnis", Kind::Companion, kit::ScaleMode::Twips, kit::Rgb(128, 0, 0)),
      Combo1(*this, "Combo1", kit::ComboBox::Style::Editable, std::string(people::kNamePlaceholder)),
      Command1(*this, "Command1", "Speichern"),
      Label11(*this, "Label11", "Geburtstag:"),
      Label12(*this, "Label12", "Geburtszeit:"),
      Text1(*this, "Text1", "07"),
      Label16(*this, "Label16", "."),
      Text2(*this, "Text2", "10"),
      Label17(*this, "Label17", "."),
      Text3(*this, "Text3", "1967"),
      Text4(*this, "Text4", "00"),
      Label18(*this, "Label18", ":"),
      Text5(*this, "Text5", "00"),
      Picture1(*this, "Picture1", kit::ScaleMode::Twips, kit::Rgb(128, 0, 0)),
      lblJahreAlt(Picture1, "lblJahreAlt"),
      lblMonateAlt(Picture1, "lblMonateAlt"),
      lblWochenAlt(Picture1, "lblWochenAlt"),
      lblTageAlt(Picture1, "lblTageAlt"),
      lblStundenAlt(Picture1, "lblStundenAlt"),
      lblMinutenAlt(Picture1, "lblMinutenAlt"),
      lblSekundenAlt(Picture1, "lblSekundenAlt"),
      lblYearsOld(Picture1, "lblYearsOld", "Jahre"),
      lblMonthsOld(Picture1, "lblMonthsOld", "Monate"),
      lblWeeksOld(Picture1, "lblWeeksOld", "Wochen"),
      lblDaysOld(Picture1, "lblDaysOld", "Tage"),
      lblHoursOld(Picture1, "lblHoursOld", "Stunden"),
      lblMinutesOld(Picture1, "lblMinutesOld", "Minuten"),
      lblSecondsOld(Picture1, "lblSecondsOld", "Sekunden"),
      Label8(Picture1, "Label8", "Wochentag:"),
      Label13(Picture1, "Label13", "Sternzeichen:"),
      Label14(Picture1, "Label14"),
      Label15(Picture1, "Label15"),
      Command2(*this, "Command2", "B I O R H Y T H M U S"),
      Label10(*this, "Label10", "Du bist :"),
      Timer1("Timer1", 10, true) {
    SetAccessibleName("Altersberechnung");
    Move(0, 0, 3390, kHeight);
    SetAutoRedraw(true);

    Combo1.Move(120, 120, 2205, 315);
    Combo1.SetBackColor(kit::colours::Black);
    Combo1.SetForeColor(Green);
    Combo1.SetFont({"MS Sans Serif", 8.25, true, false});
    Command1.Move(2355, 135, 915, 315);
    Label11.Move(120, 510, 1950, 255);
    Label12.Move(2175, 495, 1095, 255);
    StyleCaption(Label11);
    StyleCaption(Label12);
    Text1.Move(135, 735, 495, 390);
    Label16.Move(630, 720, 105, 390);
    Text2.Move(735, 735, 510, 390);
    Label17.Move(1230, 720, 105, 390);
    Text3.Move(1335, 735, 735, 390);
    Text4.Move(2175, 735, 495, 390);
    Label18.Move(2655, 720, 120, 390);
    Text5.Move(2775, 735, 495, 390);
    for (kit::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) StyleBirthBox(*box);
    for (kit::Label* separator : {&Label16, &Label17, &Label18}) StyleSeparator(*separator);

    Picture1.Move(120, 1215, 3150, 2580);
    Picture1.SetAutoRedraw(true);
    const std::array<kit::Label*, 7> figures = {&lblJahreAlt,   &lblMonateAlt,  &lblWochenAlt,  &lblTageAlt,
                                                &lblStundenAlt, &lblMinutenAlt, &lblSekundenAlt};
    const std::array<kit::Label*, 7> units = {&lblYearsOld, &lblMonthsOld,  &lblWeeksOld,  &lblDaysOld,
                                              &lblHoursOld, &lblMinutesOld, &lblSecondsOld};
    const std::array<double, 7> rows = {45, 285, 525, 765, 1125, 1365, 1605};
    for (size_t i = 0; i < rows.size(); ++i) {
        figures[i]->Move(90, rows[i], 1455, 255);
        StyleResult(*figures[i], kit::colours::Yellow, kit::Alignment::Right);
        units[i]->Move(1650, rows[i], 1455, 255);
        StyleResult(*units[i], kit::colours::White, kit::Alignment::Left);
    }
    // The two captions end where the figures end.
    Label8.Move(210, 1965, 1335, 255);
    Label13.Move(-30, 2205, 1575, 255);
    StyleResult(Label8, kit::colours::White, kit::Alignment::Right);
    StyleResult(Label13, kit::colours::White, kit::Alignment::Right);
    Label14.Move(1650, 1965, 1455, 255);
    Label15.Move(1650, 2205, 1455, 255);
    StyleResult(Label14, kit::colours::Yellow, kit::Alignment::Left);
    StyleResult(Label15, kit::colours::Yellow, kit::Alignment::Left);

    Command2.Move(120, 3900, 3135, 375);
    Command2.SetFont({"MS Sans Serif", 9.75, false, false});
    Label10.Move(4695, 105, 855, 255);

    // What a screen reader hears: the boxes by what they hold, the figures with their units.
    Combo1.SetAccessibleName("Name");
    const std::pair<kit::TextBox*, const char*> boxes[] = {{&Text1, "Geburtstag Tag"},
                                                           {&Text2, "Geburtstag Monat"},
                                                           {&Text3, "Geburtstag Jahr"},
                                                           {&Text4, "Geburtszeit Stunde"},
                                                           {&Text5, "Geburtszeit Minute"}};
    for (const auto& [box, name] : boxes) box->SetAccessibleName(name);
    Command2.SetAccessibleName("Biorhythmus");
    for (size_t i = 0; i < figures.size(); ++i) figures[i]->SetLiveReading(units[i]->Caption());
    // The Tab cycle goes from the name through the birth to the buttons.
    kit::SetTabOrder({&Combo1, &Text1, &Text2, &Text3, &Text4, &Text5, &Command1, &Command2});

    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    // In step with the wall clock: the seconds turn at the second, and the ticks share their
    // wake-ups with the clock's timers wherever their steps meet.
    Timer1.AlignToWallClock();
    for (kit::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->Change = [this] { fieldsChanged_ = true; };
    // Escape puts the window away as its button on the clock does.
    kit::OnWindowKey(*this, kit::WindowKey::Escape, [this] { OnCloseRequest(); });
}

void frmErgebnis::RestorePeople(std::optional<int16_t> userCount, const std::vector<std::string>& names,
                                const std::string& lastUser, const std::array<std::string, 5>& birth) {
    if (userCount) UserCount = *userCount;
    for (const std::string& name : names) Combo1.AddItem(name);
    kit::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (size_t i = 0; i < birth.size(); ++i) boxes[i]->SetText(birth[i]);
    Combo1.SetText(lastUser);
}

void frmErgebnis::Load() {
    SetWidth(kWidth);
    gradients::PaintFadeAcross(Picture1, 160, 0, 0, 0, 0, 160);
    gradients::PaintFadeDown(*this, 160, 0, 0, true);
}

void frmErgebnis::Timer1_Timer() {
    // Ninety-nine ticks in a hundred find the same fields and the same second: their figures would
    // be the ones shown. The wall clock's count tells the second without working out a date.
    const int64_t wallMs = platform::clock().WallClockMs();
    const int64_t second = wallMs / 1000 - (wallMs % 1000 < 0 ? 1 : 0);
    if (!fieldsChanged_ && second == shownSecond_) return;
    fieldsChanged_ = false;
    shownSecond_ = second;
    const platform::LocalTime now = platform::clock().Now();
    const std::string day = Text1.Text(), month = Text2.Text(), year = Text3.Text(), hour = Text4.Text(),
                      minute = Text5.Text();
    const std::optional<age::AgeFigures> f = age::ComputeAge({day, month, year, hour, minute}, now);
    // Fields that give no birth moment leave the figures of the last valid tick.
    if (!f) return;
    if (f->zodiac) ZodiacSign = *f->zodiac;
    // The caption "Wochentag:" stays: it names the weekday shown beside it for a birth to come
    // as well, and once emptied it never came back.
    if (f->future) Label10.SetCaption("");
    // A label set to what it shows already costs nothing: only the seconds change every second.
    lblJahreAlt.SetCaption(std::to_string(f->years));
    lblMonateAlt.SetCaption(std::to_string(f->months));
    lblWochenAlt.SetCaption(std::to_string(f->weeks));
    lblTageAlt.SetCaption(std::to_string(f->days));
    lblStundenAlt.SetCaption(std::to_string(f->hours));
    lblMinutenAlt.SetCaption(std::to_string(f->minutes));
    lblSekundenAlt.SetCaption(std::to_string(f->seconds));
    Label14.SetCaption(f->weekday);
    Label15.SetCaption(ZodiacSign);
}

namespace {
std::string ReadSetting(std::string_view section, std::string_view key) {
    return Commands::ReadIni(section, key, Commands::IniFile);
}
}  // namespace

void frmErgebnis::Combo1_Click() {
    const people::Person person = people::FindPerson(Combo1.Text(), ReadSetting);
    kit::TextBox* const boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (size_t i = 0; i < person.birth.size(); ++i) boxes[i]->SetText(person.birth[i]);
    if (BioOpen) {
        PassPersonToBio();
        Bio().Label40_Click(bio::kPrimaryLabel);
    }
}

void frmErgebnis::Command1_Click() {
    // The user goes on at the name box: the next person, or the list of those stored. Its list
    // stays closed, so that what is typed goes into the name.
    Combo1.SetFocus();
    const std::string name = Combo1.Text();
    // A name the file could not give back whole would be listed but never found again.
    if (!people::FitsTheFile(name)) {
        Commands::ShowMessage("Der Name ist zu lang.   ", 1);
        return;
    }
    // The list as the file holds it now: another program (a sync tool, an editor) may have added
    // someone since this window last looked.
    const people::Listed listed = people::ReadListed(ReadSetting);
    const auto storing = people::Store(name, listed.names, listed.count.value_or(0),
                                       {Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text(), Text5.Text()},
                                       people::FindPerson(name, ReadSetting).section);
    if (!storing) return;
    // One replace of the file: a crash never leaves the list with a count and no name, or a
    // person's birth half old and half new.
    Commands::WriteGroup group(Commands::IniFile, Commands::SaveKind::Person);
    for (const people::IniWrite& w : storing->writes) group.Write(w.section, w.key, w.value);
    if (group.Commit()) {
        PeopleChanged();
    } else if (storing->newPerson) {
        // Not stored (a file that may not be written): the person is listed for this run all the same.
        UserCount = storing->newCount;
        Combo1.AddItem(name);
    }
}

bool frmErgebnis::PeopleChanged() {
    const people::Listed listed = people::ReadListed(ReadSetting);
    if (!listed.count) return false;
    UserCount = *listed.count;
    std::vector<std::string> shown;
    shown.reserve(static_cast<std::size_t>(Combo1.ListCount()));
    for (int i = 0; i < Combo1.ListCount(); ++i) shown.push_back(Combo1.List(i));
    if (shown == listed.names) return true;
    // The name box keeps what it holds; only the list follows the file.
    const std::string text = Combo1.Text();
    Combo1.Clear();
    for (const std::string& name : listed.names) Combo1.AddItem(name);
    Combo1.SetText(text);
    return true;
}

void frmErgebnis::Command2_Click() {
    if (Combo1.Text() == people::kNamePlaceholder) {
        Commands::ShowMessage("Bitte zuerst eine Person eingeben.   ", 1);
        // Back where the message came from, not to whichever window the desktop activates.
        Command2.SetFocus();
        return;
    }
    frmBio& bio = Bio();  // loaded, and shown, by its first touch
    PassPersonToBio();
    bio.Show();
    bio.Label40_Click(bio::kPrimaryLabel);
    BioOpen = true;
    // The chart is where the user goes on, from the keyboard too.
    bio.FocusChartDate();
}

void frmErgebnis::PassPersonToBio() {
    Bio().SetPerson(age::NumberText(Text1.Text()), age::NumberText(Text2.Text()), age::NumberText(Text3.Text()),
                    Combo1.Text());
}
