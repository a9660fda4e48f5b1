// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsLayout.h"

#include "age/PeopleStore.h"
#include "base/Rounding.h"
#include "base/TextNumber.h"
#include "settings/Commands.h"
#include "settings/IniText.h"

#include <cmath>

namespace AppModul {
namespace {

class Reader {
public:
    explicit Reader(const ini::Document& file) : file_(file) {}
    // The value, or the empty text when the key is missing or empty.
    std::string Text(std::string_view section, std::string_view key) const {
        return file_.Read(section, key).value_or("");
    }
    std::optional<int16_t> Number(std::string_view section, std::string_view key) const {
        return text::TextToInt16(Text(section, key));
    }

private:
    const ini::Document& file_;
};

// Window places are whole twips in the file, halves to the even neighbour.
std::string WholeText(double v) { return std::to_string(base::WholeHalfToEven(v)); }

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

StartupSettings ReadStartupSettings(std::string_view iniBytes) {
    return ReadStartupSettings(ini::Document(std::string(iniBytes)));
}

StartupSettings ReadStartupSettings(const ini::Document& file) {
    const Reader ini(file);
    StartupSettings s;

    if (!ini.Text("Sound", "Sekunden").empty()) {
        s.chimesStored = true;
        s.secondsChime = ini.Number("Sound", "Sekunden");
        s.minutesChime = ini.Number("Sound", "Minuten");
        s.hoursChime = ini.Number("Sound", "Stunden");
    }

    if (const std::string top = ini.Text("Position", "Top"); !top.empty()) {
        s.placeStored = true;
        s.top = text::LeadingNumber(top);
        s.left = text::LeadingNumber(ini.Text("Position", "Left"));
        s.height = text::LeadingNumber(ini.Text("Position", "Height"));
    }

    if (const std::string users = ini.Text("AgeCalc", "Users"); !users.empty()) {
        s.peopleStored = true;
        s.userCount = text::TextToInt16(users);
        for (int i = 1; i <= s.userCount.value_or(0); ++i)
            s.userNames.push_back(people::TypedName(ini.Text("AgeCalc", "User" + std::to_string(i))));
        s.lastUser = people::TypedName(ini.Text("AgeCalc", "LastUser"));
        s.birth = people::FindPerson(s.lastUser, [&](std::string_view section, std::string_view key) {
                      return ini.Text(section, key);
                  }).birth;
    }

    if (const std::string controls = ini.Text("Position", "Controls"); !controls.empty()) {
        s.controlsStored = true;
        s.controlsShown = text::TextToInt16(controls);
    }

    if (const std::string options = ini.Text("Position", "Options"); !options.empty()) {
        s.optionsStored = true;
        s.optionsShown = text::TextToInt16(options);
        s.ageCalcShown = ini.Number("Position", "AgeCalc");
    }

    s.calendarShown = ini.Number("Position", "Kalender");
    // Absent, they are on; otherwise a flag as any other.
    if (!ini.Text(Commands::AppTitle, kNotificationsKey).empty())
        s.notificationsOn = ini.Number(Commands::AppTitle, kNotificationsKey).value_or(1) != 0;
    return s;
}

std::vector<IniWrite> ShutdownWrites(const ShutdownState& s) {
    std::vector<IniWrite> w = {
        {"Sound", "Sekunden", Flag(s.secondsChime)},
        {"Sound", "Minuten", Flag(s.minutesChime)},
        {"Sound", "Stunden", Flag(s.hoursChime)},
        {"Position", "Top", WholeText(s.top)},
        {"Position", "Left", WholeText(s.left)},
        {"Position", "Height", WholeText(s.height)},
        {"Position", "Controls", std::to_string(s.controlsShown)},
        {"Position", "Options", std::to_string(s.optionsShown)},
        {"Position", "AgeCalc", std::to_string(s.ageCalcShown)},
        {"Position", "Kalender", std::to_string(s.calendarShown)},
        {"Position", "WinStart", Flag(s.autostartTicked)},
    };
    if (!s.nameBoxText.empty() && s.nameBoxText != kNamePlaceholder)
        w.push_back({"AgeCalc", "LastUser", people::StoredName(s.nameBoxText)});
    w.push_back({Commands::AppTitle, std::string(kNotificationsKey), Flag(s.notificationsOn)});
    w.push_back({"Kalender", "Startday", std::to_string(s.weekStart)});
    return w;
}

WindowPlace CenterWindowPlace(double screenWidth, double screenHeight, double windowWidth, double windowHeight) {
    const auto whole = [](double v) { return static_cast<long long>(text::RoundHalfEven(v)); };
    long long top = whole(screenHeight * 0.85) / 2 - whole(windowHeight) / 2;
    long long left = whole(screenWidth) / 2 - whole(windowWidth) / 2;
    if (top < 0) top = 0;
    if (left < 0) left = 0;
    return {static_cast<double>(left), static_cast<double>(top)};
}

}  // namespace AppModul
