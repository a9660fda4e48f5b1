// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders told to the desktop: the day's note shown at start-up or by a new day, and the alarm
// as it starts to ring, each once; none when the settings file switches them off.
#include "AppFixture.h"

#include "tests/NotificationRecorder.h"
#include "tests/TempDir.h"

#include <algorithm>
#include <filesystem>

namespace {

using platform::LocalTime;
using platform::Notification;
using Shown = std::vector<Notification>;

// The day of the month varies, always in March 2026.
LocalTime At(int day, int h, int m, int s) { return {2026, 3, day, h, m, s, 0}; }

class Reminders : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::filesystem::create_directory(home / "Data");
    }
    // Entry writes a day file such as "05-03-2026.dat" with CRLF lines. The note goes under
    // Hinweis and the alarm time under Alarm.
    void Entry(const std::string& name, const std::string& note, const std::string& alarm) {
        testing_support::WriteFile(home / ("Data/" + name),
                                   "[Data]\r\nHinweis=" + note + "\r\nAlarm=" + alarm + "\r\n");
    }

    // The recorder is declared before the scoped notifier that refers to it. Members are destroyed
    // in reverse order, so the recorder outlives the notifier.
    platform::NotificationRecorder desktop;
    platform::ScopedNotifier useDesktop{desktop};
};

// The notifications are an addition that the user switches on.
constexpr const char* kSwitchedOn = "[Orlo's Kronavel]\nBenachrichtigungen=1\n";

// The expected note carries the program's title and the full date, then the note on a second line.
// The alarm notification differs in its text and its third field.
const Notification NoteOnThe5th{"Orlo's Kronavel", "Donnerstag, 5. März 2026\nZahnarzt um 8", false};
const Notification AlarmAt730{"Orlo's Kronavel", "ALARM 07:30", true};

TEST_F(Reminders, TheNoteAtStartUpAndTheAlarmOnceForItsWholeMinute) {
    Entry("05-03-2026.dat", "Zahnarzt um 8", "07:30");
    // The program starts two seconds before the alarm minute, at 07:29:58. No tick has run yet, so
    // nothing has been shown.
    Start(At(5, 7, 29, 58), kSwitchedOn);
    EXPECT_TRUE(desktop.Shown().empty()) << "nothing before the first day check";
    TickTo(At(5, 7, 29, 59));
    EXPECT_EQ(desktop.Shown(), Shown{NoteOnThe5th});
    // Each of the 60 ticks in 07:30 plays "alarm", yet the desktop gets AlarmAt730 only once. The
    // tick at 07:31:00 confirms that no second one follows.
    for (int s = 0; s <= 59; ++s) TickTo(At(5, 7, 30, s));
    TickTo(At(5, 7, 31, 0));
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "alarm"), 60);
    EXPECT_EQ(desktop.Shown(), (Shown{NoteOnThe5th, AlarmAt730}));
}

TEST_F(Reminders, ANewDayWithANoteTellsItADayWithoutNoneAndAnEmptyNoteNothing) {
    Entry("06-03-2026.dat", "Geburtstag Oma", "09:00");
    Entry("07-03-2026.dat", "", "08:00");
    // The program starts on the 5th, which has no entry, and the clock is then carried across two
    // midnights.
    Start(At(5, 23, 59, 58), kSwitchedOn);
    TickTo(At(5, 23, 59, 59));
    EXPECT_TRUE(desktop.Shown().empty()) << "the 5th has no entry";
    TickTo(At(6, 0, 0, 0));
    EXPECT_EQ(desktop.Shown(),
              Shown{(Notification{"Orlo's Kronavel", "Freitag, 6. März 2026\nGeburtstag Oma", false})});
    TickTo(At(6, 23, 59, 59));
    TickTo(At(7, 0, 0, 0));
    // The 7th's file has an empty Hinweis, so its alarm time alone tells the desktop nothing.
    EXPECT_EQ(desktop.Shown().size(), 1u) << "the 7th's entry holds only an alarm time";
}

TEST_F(Reminders, OffUnlessSwitchedOnAndTheCloseAddsNoKey) {
    Entry("05-03-2026.dat", "Zahnarzt um 8", "07:30");
    // Without kSwitchedOn in the settings, no notification is shown even while the alarm minute
    // runs.
    Start(At(5, 7, 29, 59));
    for (int s = 0; s <= 2; ++s) TickTo(At(5, 7, 30, s));
    EXPECT_TRUE(desktop.Shown().empty());
    AppModul::Shutdown();
    EXPECT_EQ(Ini().find("Benachrichtigungen"), std::string::npos) << Ini();
}

TEST_F(Reminders, SwitchedOffInTheSettingsFileNothingIsToldAndTheSwitchIsKept) {
    Entry("05-03-2026.dat", "Zahnarzt um 8", "07:30");
    // An explicit Benachrichtigungen=0 must survive the shutdown, unlike the absent key of the
    // test above.
    Start(At(5, 7, 29, 59), "[Orlo's Kronavel]\nBenachrichtigungen=0\n");
    for (int s = 0; s <= 5; ++s) TickTo(At(5, 7, 30, s));
    EXPECT_EQ(Played().back(), "alarm") << "the alarm rings all the same";
    EXPECT_TRUE(desktop.Shown().empty());
    AppModul::Shutdown();
    EXPECT_NE(Ini().find("Benachrichtigungen=0"), std::string::npos) << Ini();
}

}  // namespace
