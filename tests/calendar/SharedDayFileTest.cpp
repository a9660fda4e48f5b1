// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A day's file that another program changes while the calendar shows it: a sync tool, an editor.
#include "tests/calendar/CalendarFixture.h"

#include "calendar/EntrySearch.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace calendar_test {
namespace {

constexpr const char* kDay = "12-03-2026.dat";

class SharedDayFile : public CalendarWindow {
protected:
    // The 12th shown with the note "Arzt 9 Uhr" at 09:00, the note box in the user's hands.
    void ShowTheEntry() {
        WriteEntry(kDay, "[Data]\r\nHinweis=Arzt 9 Uhr\r\nAlarm=09:00\r\n");
        StartOn(On(2026, 3, 5));
        Press(CellOfDay(12));
        Settle();
        ASSERT_EQ(Cal().Text1.Text(), "Arzt 9 Uhr");
    }
    static void Settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    // What the other program does: a whole new file, as a sync tool or an editor writes it.
    void ChangeElsewhere(const std::string& content) {
        const std::string temp = DayFile(".sync-tmp");
        testing_support::WriteFile(temp, content);
        fs::rename(temp, DayFile(kDay));
    }
    std::vector<std::string> ConflictCopies() {
        std::vector<std::string> copies;
        for (const std::string& name : DataFiles())
            if (name.find("Konflikt") != std::string::npos) copies.push_back(name);
        return copies;
    }
};

TEST_F(SharedDayFile, AChangeMadeElsewhereIsShownAndNothingIsWrittenBack) {
    ShowTheEntry();
    Kalender& c = Cal();
    c.Command1.SetFocus();  // the user is elsewhere
    Settle();
    const std::string theirs = "[Data]\r\nHinweis=Arzt 9 Uhr, verschoben auf 11 Uhr\r\nAlarm=10:30\r\n";
    ChangeElsewhere(theirs);
    c.DayFileChanged();
    EXPECT_EQ(c.Text1.Text(), "Arzt 9 Uhr, verschoben auf 11 Uhr");
    EXPECT_EQ(c.Text2.Text(), "10:30");
    EXPECT_EQ(testing_support::ReadFile(DayFile(kDay)), theirs);

    // Deleted elsewhere: the boxes empty, and nothing brings the file back.
    fs::remove(DayFile(kDay));
    c.DayFileChanged();
    EXPECT_EQ(c.Text1.Text(), "");
    EXPECT_TRUE(MonthHeaderShown());
    EXPECT_FALSE(fs::exists(DayFile(kDay)));
    EXPECT_TRUE(messages.empty());
}

// The user types into a note that changed on disk meanwhile: both texts are kept, the user's in
// the day's file and the other one in a copy beside it that the entry search passes by; the user
// is told once.
TEST_F(SharedDayFile, ATypedNoteThatChangedOnDiskKeepsBothTexts) {
    ShowTheEntry();
    Kalender& c = Cal();
    c.Text1.SetFocus();
    Settle();
    ASSERT_TRUE(c.Text1.HasFocus());
    c.Text1.Type("x\b");  // typing: the box waits for the user
    const std::string theirs = "[Data]\r\nHinweis=Arzt 9 Uhr, verschoben auf 11 Uhr\r\nAlarm=10:30\r\n";
    ChangeElsewhere(theirs);
    c.DayFileChanged();
    EXPECT_EQ(c.Text1.Text(), "Arzt 9 Uhr") << "replaced under the user's typing";
    c.Text1.Type("!");
    EXPECT_EQ(Value(kDay, "Hinweis"), "Arzt 9 Uhr!");
    const std::vector<std::string> copies = ConflictCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], "12-03-2026.Konflikt-20260305-100000.dat");
    EXPECT_EQ(testing_support::ReadFile(DayFile(copies[0])), theirs);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(copies[0]), std::string::npos) << messages[0];
    // Typing on is no new conflict; the copy is no day of its own.
    c.Text1.Type("!");
    EXPECT_EQ(ConflictCopies().size(), 1u);
    EXPECT_EQ(messages.size(), 1u);
    KalenderModul::DayFileListing listing(platform::files::ListDirectory(home / "Data"));
    EXPECT_TRUE(listing.Holds({12, 3, 2026}));
    EXPECT_FALSE(listing.Holds({20, 3, 2026}));
}

// The file drops the blanks at a note's ends: a note typed word by word is no change made elsewhere.
TEST_F(SharedDayFile, BlanksTypedAreNoConflict) {
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(13));
    Settle();
    c.Text1.Type("Zahnarzt um 8 ");
    c.DayFileChanged();
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt um 8 ");
    clock.Advance(Kalender::kTypingPauseMs);
    c.DayFileChanged();
    EXPECT_EQ(c.Text1.Text(), "Zahnarzt um 8 ") << "the blank being typed is taken away";
    EXPECT_EQ(Value("13-03-2026.dat", "Hinweis"), "Zahnarzt um 8");
    EXPECT_TRUE(ConflictCopies().empty());
    EXPECT_TRUE(messages.empty());
}

// While the user types, a change made elsewhere waits; once the typing pauses it is shown.
TEST_F(SharedDayFile, TheBoxesCatchUpWhenTheTypingPauses) {
    ShowTheEntry();
    Kalender& c = Cal();
    c.Text2.SetFocus();
    Settle();
    ASSERT_TRUE(c.Text2.HasFocus());
    c.Text2.Type("1");
    const std::string typed = c.Text2.Text();
    ChangeElsewhere("[Data]\r\nHinweis=Neu\r\nAlarm=10:30\r\n");
    c.DayFileChanged();
    EXPECT_EQ(c.Text2.Text(), typed);
    EXPECT_EQ(c.Text1.Text(), "Neu") << "the note box is not being typed into";
    EXPECT_TRUE(c.tmrRefresh.Enabled());
    clock.Advance(Kalender::kTypingPauseMs);
    c.tmrRefresh.Fire();
    EXPECT_EQ(c.Text2.Text(), "10:30");
    EXPECT_FALSE(c.tmrRefresh.Enabled());
}

// A save that fails on a full disk is told once, with what failed and why, until a save has worked
// again; the text stays on the screen and the next edit stores it.
TEST_F(SharedDayFile, AFullDiskIsToldOnceUntilASaveWorks) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to mount a small file system";
    const std::string data = home / "Data";
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs here: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{data};
    StartOn(On(2026, 3, 5));
    Kalender& c = Cal();
    Press(CellOfDay(12));
    c.Text1.Type("a");
    ASSERT_EQ(Value(kDay, "Hinweis"), "a");
    const std::string filler = DayFile("filler");
    {
        std::FILE* f = std::fopen(filler.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
    c.Text1.Type("bc");
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Die Notiz konnte nicht gespeichert werden: kein Platz auf dem Datenträger."}));
    EXPECT_EQ(Value(kDay, "Hinweis"), "a") << "what was on disk stays";
    EXPECT_EQ(c.Text1.Text(), "abc");
    fs::remove(filler);
    c.Text1.Type("d");
    EXPECT_EQ(Value(kDay, "Hinweis"), "abcd");
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace calendar_test
