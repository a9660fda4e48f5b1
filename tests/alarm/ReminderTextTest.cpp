// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop is told of a reminder, and a body written for a service that reads markup.
#include "alarm/Reminders.h"
#include "platform/Notifications.h"

#include <gtest/gtest.h>

namespace {

using platform::Notification;

TEST(ReminderText, TheAlarmWithItsTimeAndTheNoteWithTheDayAndItsFirstLine) {
    EXPECT_EQ(reminders::AlarmRinging("07:30:00"), (Notification{"Orlo's Kronavel", "ALARM 07:30", true}));
    EXPECT_EQ(reminders::NoteOfTheDay("Donnerstag, 5. März 2026", "Zahnarzt um 8"),
              (Notification{"Orlo's Kronavel", "Donnerstag, 5. März 2026\nZahnarzt um 8", false}));
    // A note brought in from elsewhere may hold more lines: the first one stands for it.
    EXPECT_EQ(reminders::NoteOfTheDay("Freitag, 6. März 2026", "Oma\r\nKuchen mitbringen").body,
              "Freitag, 6. März 2026\nOma");
}

TEST(ReminderText, ABodyForMarkupShowsEverySignAsTyped) {
    EXPECT_EQ(platform::MarkupEscaped("Kühn & Söhne <Praxis> a&amp;b"), "Kühn &amp; Söhne &lt;Praxis&gt; a&amp;amp;b");
}

}  // namespace
