// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the clock tells the desktop when a reminder comes due: the alarm ringing, or the note of
// the day that the calendar has just shown. The title is the program's.
#include "platform/Notifications.h"

#include <string_view>

namespace reminders {

// "ALARM" and the time the alarm rings at (HH:MM); it stays on the desktop until dismissed.
platform::Notification AlarmRinging(std::string_view timeText);

// The day in full and the note's first line.
platform::Notification NoteOfTheDay(std::string_view fullDate, std::string_view note);

}  // namespace reminders
