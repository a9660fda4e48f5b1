// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsLayout.h"
#include "settings/Commands.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using AppModul::ReadStartupSettings;

TEST(StartupSettings, WithoutAFileEverythingKeepsItsDefault) {
    // An empty text stores nothing, yet calendarShown still reads 0.
    const auto s = ReadStartupSettings("");
    EXPECT_FALSE(s.chimesStored);
    EXPECT_FALSE(s.placeStored);
    EXPECT_FALSE(s.peopleStored);
    EXPECT_FALSE(s.controlsStored);
    EXPECT_FALSE(s.optionsStored);
    EXPECT_EQ(s.calendarShown, 0);
}

TEST(StartupSettings, SecondsWithoutMinutesLeavesTheMinuteChimeOff) {
    // CRLF line ends are accepted; Sekunden alone sets chimesStored, and the absent Minuten reads
    // as 0.
    const auto s = ReadStartupSettings("[Sound]\r\nSekunden=1\r\nStunden=1\r\n");
    ASSERT_TRUE(s.chimesStored);
    EXPECT_EQ(s.secondsChime, 1);
    EXPECT_EQ(s.minutesChime, 0);
    EXPECT_EQ(s.hoursChime, 1);
    // Minutes alone do not count: the boxes stay as they are.
    EXPECT_FALSE(ReadStartupSettings("[Sound]\nMinuten=0\n").chimesStored);
}

TEST(StartupSettings, AgeCalcIsReadOnlyTogetherWithOptions) {
    // Without Options in the same section, AgeCalc stays unset even though it is present.
    const auto without = ReadStartupSettings("[Position]\nAgeCalc=1\n");
    EXPECT_FALSE(without.optionsStored);
    EXPECT_FALSE(without.ageCalcShown.has_value());
    const auto with = ReadStartupSettings("[Position]\nOptions=0\nAgeCalc=1\n");
    EXPECT_EQ(with.optionsShown, 0);
    EXPECT_EQ(with.ageCalcShown, 1);
}

TEST(StartupSettings, PositionAndFlagsAsStored) {
    const auto s = ReadStartupSettings(
        "[Position]\nTop=2925\nLeft=-120\nHeight=4455\nControls=0\nOptions=1\nAgeCalc=0\nKalender=1\n");
    ASSERT_TRUE(s.placeStored);
    EXPECT_EQ(s.top, 2925);
    EXPECT_EQ(s.left, -120);
    EXPECT_EQ(s.height, 4455);
    EXPECT_EQ(s.controlsShown, 0);
    EXPECT_EQ(s.optionsShown, 1);
    EXPECT_EQ(s.calendarShown, 1);
    // Top alone: Left and Height read as 0.
    const auto topOnly = ReadStartupSettings("[Position]\nTop=15\n");
    EXPECT_TRUE(topOnly.placeStored);
    EXPECT_EQ(topOnly.left, 0);
    EXPECT_EQ(topOnly.height, 0);
}

TEST(StartupSettings, AFlagThatIsNoSixteenBitNumberFailsAndLeavesItsTarget) {
    // 99999 lies outside 16 bits, so controlsStored is set but controlsShown stays empty; the
    // non-numeric Kalender value reads as 0.
    const auto s = ReadStartupSettings("[Position]\nControls=99999\nKalender=x\n");
    EXPECT_TRUE(s.controlsStored);
    EXPECT_FALSE(s.controlsShown.has_value());
    EXPECT_EQ(s.calendarShown, 0);  // no number reads as 0
}

TEST(StartupSettings, PeopleWithAMissingNameAndAMissingSection) {
    // Users=3 with only two User keys gives an empty third name; LastUser names a section that is
    // absent, so all five birth fields are empty.
    const auto s = ReadStartupSettings(
        "[AgeCalc]\nUsers=3\nUser1=Anna\nUser2=Bernd\nLastUser=Carla\n"
        "[Anna]\nDay=01\nMonth=02\nYear=1990\nHour=03\nMin=04\n");
    ASSERT_TRUE(s.peopleStored);
    EXPECT_EQ(s.userCount, 3);
    EXPECT_EQ(s.userNames, (std::vector<std::string>{"Anna", "Bernd", ""}));
    EXPECT_EQ(s.lastUser, "Carla");
    EXPECT_EQ(s.birth, (std::array<std::string, 5>{"", "", "", "", ""}));

    // LastUser=ANNA finds section [anna] regardless of letter case; fields come in the order Day,
    // Month, Year, Hour, Min, and absent ones are empty.
    const auto anna = ReadStartupSettings("[AgeCalc]\nUsers=1\nUser1=Anna\nLastUser=ANNA\n[anna]\nDay=07\nYear=1967\n");
    EXPECT_EQ(anna.birth, (std::array<std::string, 5>{"07", "", "1967", "", ""}));
}

TEST(StartupSettings, AHugeCountInADamagedFileStaysQuick) {
    // Every stored name is looked up in a file parsed once, so even the largest count is cheap.
    std::string file = "[AgeCalc]\nUsers=32767\n";
    for (int i = 0; i < 2000; ++i) file += "junk line " + std::to_string(i) + "\n";
    const auto s = ReadStartupSettings(file);
    EXPECT_EQ(s.userNames.size(), 32767u);
}

TEST(ShutdownWrites, AFirstStartAndCloseWritesThisFile) {
    testing_support::TempDir dir;
    const std::string ini = dir / "Kronavel.ini";
    // A default state with the placeholder in the name box: the expected file has no AgeCalc
    // section because the placeholder is never written as LastUser, and each key is written with
    // CRLF in the order ShutdownWrites returns.
    AppModul::ShutdownState s;
    s.top = 3645;
    s.left = 12180;
    s.height = 4455;
    s.nameBoxText = std::string(AppModul::kNamePlaceholder);
    for (const auto& w : AppModul::ShutdownWrites(s)) Commands::WriteIni(w.section, w.key, w.value, ini);
    EXPECT_EQ(testing_support::ReadFile(ini),
              "[Sound]\r\nSekunden=1\r\nMinuten=1\r\nStunden=1\r\n"
              "[Position]\r\nTop=3645\r\nLeft=12180\r\nHeight=4455\r\nControls=1\r\nOptions=0\r\nAgeCalc=0\r\n"
              "Kalender=0\r\nWinStart=0\r\n"
              "[Kalender]\r\nStartday=1\r\n");
}

TEST(ShutdownWrites, TheNameBoxIsStoredOnlyWithARealName) {
    const auto lastUserWrites = [](const std::string& name) {
        AppModul::ShutdownState s;
        s.nameBoxText = name;
        int n = 0;
        // Counts writes of LastUser carrying exactly the given text.
        for (const auto& w : AppModul::ShutdownWrites(s)) n += w.key == "LastUser" && w.value == name;
        return n;
    };
    EXPECT_EQ(lastUserWrites("Dein Name hier"), 0);
    EXPECT_EQ(lastUserWrites(""), 0);
    EXPECT_EQ(lastUserWrites("Anna"), 1);
    // Stored flags and the week start come back as decimal text, whatever their value.
    AppModul::ShutdownState odd;
    odd.controlsShown = 0;
    odd.weekStart = 0;
    odd.autostartTicked = true;
    const auto w = AppModul::ShutdownWrites(odd);
    // Index 6 follows from the order: three Sound keys (0 to 2), then Top 3, Left 4, Height 5,
    // Controls 6, Options 7, AgeCalc 8, Kalender 9, WinStart 10.
    EXPECT_EQ(w[6], (AppModul::IniWrite{"Position", "Controls", "0"}));
    EXPECT_EQ(w[10], (AppModul::IniWrite{"Position", "WinStart", "1"}));
    EXPECT_EQ(w.back(), (AppModul::IniWrite{"Kalender", "Startday", "0"}));
}

TEST(StartupSettings, NotificationsAreOffUnlessTheUserSwitchesThemOn) {
    // Section and key match regardless of letter case, only the value 1 switches notifications on,
    // and the same key in another section is ignored.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"[Orlo's Kronavel]\nWinStart=1\n", false},
        {"[Orlo's Kronavel]\nBenachrichtigungen=0\n", false},
        {"[orlo's kronavel]\nbenachrichtigungen=0\n", false},
        {"[Orlo's Kronavel]\nBenachrichtigungen=1\n", true},
        {"[Orlo's Kronavel]\nBenachrichtigungen=aus\n", false},
        {"[Position]\nBenachrichtigungen=1\n", false},
    };
    for (const auto& [ini, on] : cases) EXPECT_EQ(ReadStartupSettings(ini).notificationsOn, on) << ini;
    // The close writes the key back only where the file held it, after the keys of its own.
    AppModul::ShutdownState s;
    // With notificationsStored false, ShutdownWrites emits no Benachrichtigungen key at all.
    for (const auto& w : AppModul::ShutdownWrites(s)) EXPECT_NE(w.key, "Benachrichtigungen");
    s.notificationsStored = true;
    // Once stored, it is the last write and carries the current notificationsOn, here its default
    // 0.
    EXPECT_EQ(AppModul::ShutdownWrites(s).back(), (AppModul::IniWrite{"Orlo's Kronavel", "Benachrichtigungen", "0"}));
}

struct CenterCase {
    // Screen and window sizes in the same units; 28800 x 16200 is 1920 x 1080 at 15 units a pixel.
    double screenW, screenH, winW, winH, left, top;
};

TEST(CenterWindow, HorizontallyCentredAtFortyTwoAndAHalfPercentNeverBeyondTheEdges) {
    // The window is centred across (left = screenW / 2 - winW / 2) and placed at 42.5% down (top =
    // 0.425 * screenH - winH / 2): 14400 - 2227.5 = 12172.5 gives 12173, and 6885 - 2227.5 =
    // 4657.5 gives 4658, so these halves come out rounded up. A negative result is clamped to 0.
    const CenterCase cases[] = {
        {28800, 16200, 4455, 4455, 12173, 4658},  // 1920 x 1080: 6885 - 2227, 14400 - 2227
        {15360, 11520, 4455, 4455, 5453, 2669},   // 1024 x 768
        {3000, 3000, 4455, 4455, 0, 0},           // a screen smaller than the window
        {28800, 16200, 8040, 6915, 10380, 3428},
    };
    for (const auto& c : cases) {
        const auto p = AppModul::CenterWindowPlace(c.screenW, c.screenH, c.winW, c.winH);
        EXPECT_EQ(p.left, c.left) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(p.top, c.top) << c.screenW << "x" << c.screenH;
    }
}

}  // namespace
