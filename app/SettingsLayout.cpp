// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsLayout.h"

#include "age/PeopleStore.h"
#include "base/Rounding.h"
#include "base/TextNumber.h"
#include "settings/Commands.h"
#include "settings/IniText.h"
#include "settings/Schema.h"

#include <cmath>

namespace AppModul {
namespace {

// Every lookup yields text, with the empty text standing for a missing key; Number reads a key's
// text as an optional 16-bit value.
class Reader {
public:
    explicit Reader(const ini::Document& file) : file_(file) {}
    // The value, or the empty text when the key is missing or empty.
    std::string Text(std::string_view section, std::string_view key) const {
        return file_.Read(section, key).value_or("");
    }
    std::string Text(const settings::Key& key) const { return Text(key.section, key.name); }
    std::optional<int16_t> Number(const settings::Key& key) const { return text::TextToInt16(Text(key)); }

private:
    // A reference, so the Document must outlive the Reader; the local in ReadStartupSettings does.
    const ini::Document& file_;
};

// Window places are whole twips in the file, halves to the even neighbour.
std::string WholeText(double v) { return std::to_string(base::WholeHalfToEven(v)); }

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

StartupSettings ReadStartupSettings(std::string_view iniBytes) {
    // The bytes are parsed once here, and every lookup below goes to that one Document.
    return ReadStartupSettings(ini::Document(std::string(iniBytes)));
}

StartupSettings ReadStartupSettings(const ini::Document& file) {
    const Reader ini(file);
    StartupSettings s;

    // Each group hangs on one key's text: only when it is present are its partners read, so a file
    // with the minutes key but no seconds key leaves all three chimes unread and chimesStored
    // false.
    if (!ini.Text(settings::kSecondsChime).empty()) {
        s.chimesStored = true;
        s.secondsChime = ini.Number(settings::kSecondsChime);
        s.minutesChime = ini.Number(settings::kMinutesChime);
        s.hoursChime = ini.Number(settings::kHoursChime);
    }

    if (const std::string top = ini.Text(settings::kClockTop); !top.empty()) {
        s.placeStored = true;
        s.top = text::LeadingNumber(top);
        // Left and Height are read whenever Top has text, even when they are empty themselves.
        s.left = text::LeadingNumber(ini.Text(settings::kClockLeft));
        s.height = text::LeadingNumber(ini.Text(settings::kClockHeight));
    }

    if (const std::string users = ini.Text(settings::kUserCount); !users.empty()) {
        s.peopleStored = true;
        // Adapts the Reader to the people store's section-and-key lookup, so ReadListed and
        // FindPerson search the same parsed file.
        const auto read = [&](std::string_view section, std::string_view key) { return ini.Text(section, key); };
        people::Listed listed = people::ReadListed(read);
        s.userCount = listed.count;
        s.userNames = std::move(listed.names);
        s.lastUser = people::TypedName(ini.Text(settings::kLastUser));
        // The birth fields come from the section of the name as TypedName returns it.
        s.birth = people::FindPerson(s.lastUser, read).birth;
    }

    if (const std::string controls = ini.Text(settings::kControlsShown); !controls.empty()) {
        s.controlsStored = true;
        s.controlsShown = text::TextToInt16(controls);
    }

    if (const std::string options = ini.Text(settings::kOptionsShown); !options.empty()) {
        s.optionsStored = true;
        s.optionsShown = text::TextToInt16(options);
        s.ageCalcShown = ini.Number(settings::kAgeCalcShown);
    }

    s.calendarShown = ini.Number(settings::kCalendarShown);
    // Absent, they are off; otherwise a flag as any other.
    if (!ini.Text(settings::kNotifications).empty()) {
        s.notificationsStored = true;
        // A value that does not read as a number counts as 0, so the key is stored yet off.
        s.notificationsOn = ini.Number(settings::kNotifications).value_or(0) != 0;
    }
    return s;
}

// Eleven writes come first in a fixed order, then the last user, then the week start, then
// notifications last.
std::vector<IniWrite> ShutdownWrites(const ShutdownState& s) {
    std::vector<IniWrite> w = {
        people::WriteOf(settings::kSecondsChime, Flag(s.secondsChime)),
        people::WriteOf(settings::kMinutesChime, Flag(s.minutesChime)),
        people::WriteOf(settings::kHoursChime, Flag(s.hoursChime)),
        people::WriteOf(settings::kClockTop, WholeText(s.top)),
        people::WriteOf(settings::kClockLeft, WholeText(s.left)),
        people::WriteOf(settings::kClockHeight, WholeText(s.height)),
        people::WriteOf(settings::kControlsShown, std::to_string(s.controlsShown)),
        people::WriteOf(settings::kOptionsShown, std::to_string(s.optionsShown)),
        people::WriteOf(settings::kAgeCalcShown, std::to_string(s.ageCalcShown)),
        people::WriteOf(settings::kCalendarShown, std::to_string(s.calendarShown)),
        people::WriteOf(settings::kPositionWinStart, Flag(s.autostartTicked)),
    };
    // A name box that is empty (the age calculator never loaded) or still shows the placeholder
    // writes no last user, so the stored one stays.
    if (!s.nameBoxText.empty() && s.nameBoxText != kNamePlaceholder)
        w.push_back(people::WriteOf(settings::kLastUser, people::StoredName(s.nameBoxText)));
    w.push_back(people::WriteOf(settings::kWeekStart, std::to_string(s.weekStart)));
    // Not a key of the file's own: written back only where the user put it.
    if (s.notificationsStored) w.push_back(people::WriteOf(settings::kNotifications, Flag(s.notificationsOn)));
    return w;
}

WindowPlace CenterWindowPlace(double screenWidth, double screenHeight, double windowWidth, double windowHeight) {
    // Each value is rounded half to even before the integer halving: a 1080 high screen and a 401
    // high window give 918/2 - 401/2 = 459 - 200 = 259.
    const auto whole = [](double v) { return static_cast<long long>(text::RoundHalfEven(v)); };
    long long top = whole(screenHeight * 0.85) / 2 - whole(windowHeight) / 2;
    long long left = whole(screenWidth) / 2 - whole(windowWidth) / 2;
    // A window larger than the space stays at the edge: 2000 wide on 1920 gives 960 - 1000 = -40,
    // clamped to 0.
    if (top < 0) top = 0;
    if (left < 0) left = 0;
    return {static_cast<double>(left), static_cast<double>(top)};
}

}  // namespace AppModul
