// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What start-up reads from the settings file and what shutdown writes back, as plain data, and
// where a window without a stored place goes. The windows apply these; nothing here touches one.
#include "age/PeopleStore.h"
#include "settings/IniText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AppModul {

// The values of the settings file that start-up applies, in the order it reads them. A value that
// does not read as a 16-bit number is a failed step: its target stays as it was.
struct StartupSettings {
    // [Sound]: read only when Sekunden is present; otherwise the chime boxes stay ticked.
    bool chimesStored = false;
    std::optional<int16_t> secondsChime, minutesChime, hoursChime;

    // [Position] Top, Left, Height: read only when Top is present; otherwise the clock is 4455
    // twips high and centred. Positions are used as read.
    bool placeStored = false;
    double top = 0, left = 0, height = 0;

    // [AgeCalc]: read only when Users is present.
    bool peopleStored = false;
    std::optional<int16_t> userCount;
    std::vector<std::string> userNames;  // User1..UserN, an absent one as an empty entry
    std::string lastUser;                // also the name box's text
    std::array<std::string, 5> birth;    // Day, Month, Year, Hour, Min of the LastUser section

    // [Position] Controls: when absent the controls stay shown and the flag becomes 1.
    bool controlsStored = false;
    std::optional<int16_t> controlsShown;

    // [Position] Options, and AgeCalc only together with it.
    bool optionsStored = false;
    std::optional<int16_t> optionsShown;
    std::optional<int16_t> ageCalcShown;

    // [Position] Kalender; absent reads as 0.
    std::optional<int16_t> calendarShown;

    // Benachrichtigungen in the section named by the program's title: desktop notifications of the
    // alarm and the day's note, an addition to what the clock does by itself. Off unless the key is
    // there and reads as a number other than 0.
    bool notificationsStored = false;
    bool notificationsOn = false;
};

// Reads the settings from the file parsed once; every key is looked up in it.
StartupSettings ReadStartupSettings(const ini::Document& ini);
StartupSettings ReadStartupSettings(std::string_view iniBytes);

// The state that shutdown stores.
struct ShutdownState {
    bool secondsChime = true, minutesChime = true, hoursChime = true;
    double top = 0, left = 0, height = 0;  // the clock window's outer frame in twips
    int16_t controlsShown = 1, optionsShown = 0, ageCalcShown = 0, calendarShown = 0;
    bool autostartTicked = false;
    std::string nameBoxText;  // the age calculator's name box; empty when it was never loaded
    // Written back, last, only when the file held the key at start-up.
    bool notificationsStored = false;
    bool notificationsOn = false;
    int16_t weekStart = 1;
};

// One value to write: section, key, value.
using people::IniWrite;

// The settings shutdown writes, in their fixed order.
std::vector<IniWrite> ShutdownWrites(const ShutdownState& s);

// The name box's text before anyone has typed a name.
using people::kNamePlaceholder;

// The clock window's height without a stored one, in twips.
inline constexpr double kDefaultClockHeight = 4455;

struct WindowPlace {
    double left = 0, top = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A window without a stored place: horizontally centred, its centre in the middle of the upper
// 85 % of the screen, never beyond the top or left edge. Whole-number arithmetic on rounded
// values, as the window sizes are whole twips.
WindowPlace CenterWindowPlace(double screenWidth, double screenHeight, double windowWidth, double windowHeight);

}  // namespace AppModul
