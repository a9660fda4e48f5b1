// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Reminders.h"

#include "settings/Commands.h"

#include <string>

namespace reminders {

// Keeps the first five characters, so a clock text of 07:30:00 gives "ALARM 07:30".
platform::Notification AlarmRinging(std::string_view timeText) {
    return {Commands::AppTitle, "ALARM " + std::string(timeText.substr(0, 5)), true};
}

platform::Notification NoteOfTheDay(std::string_view fullDate, std::string_view note) {
    // Cut at the first CR or LF; with neither, find_first_of gives npos and substr keeps the whole
    // note.
    const std::string_view firstLine = note.substr(0, note.find_first_of("\r\n"));
    return {Commands::AppTitle, std::string(fullDate) + "\n" + std::string(firstLine), false};
}

}  // namespace reminders
