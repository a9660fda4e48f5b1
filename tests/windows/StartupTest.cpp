// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of the whole program against settings files of the test's own.
#include "AppFixture.h"

#include "age/frmErgebnis.h"
#include "calendar/Kalender.h"
#include "settings/Commands.h"
#include "tests/Replacements.h"

#include <filesystem>

namespace {

using platform::LocalTime;

// Startup adds nothing to AppFixture; it only groups these tests under one name.
class Startup : public AppFixture {};

TEST_F(Startup, FirstStartWithoutASettingsFile) {
    // With no settings file at all, every value below is a default.
    Start({2026, 12, 11, 9, 5, 30, 0});
    frmClock& window = Forms::Clock();
    EXPECT_EQ(window.Width(), 4455);
    EXPECT_EQ(window.Height(), 4455);
    // 1920 x 1080: left 14400 - 2227 and top 6885 - 2227, to the nearest pixel.
    EXPECT_EQ(window.Left(), 12180);
    EXPECT_EQ(window.Top(), 4665);
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(Forms::Options().Visible());
    EXPECT_FALSE(Forms::Calendar().Visible());
    EXPECT_FALSE(Forms::AgeCalcLoaded());
    // The alarm is off, preset to the next minute.
    EXPECT_EQ(Forms::Options().txtAlarmTime.Text(), "09:06");
    EXPECT_EQ(window.lblOnOff.Caption(), "ALARM AUS");
    EXPECT_EQ(window.chkOnOff.Value(), 0);
    EXPECT_FALSE(window.shpCircle3.Visible());
    EXPECT_FALSE(window.mnuAlmi.Checked());
    for (auto* box : {&Forms::Options().chkS, &Forms::Options().chkM, &Forms::Options().chkH})
        EXPECT_EQ(box->Value(), 1);
    EXPECT_TRUE(window.Command1.Visible());
    EXPECT_TRUE(window.mnuSteuer.Checked());
    // The Data folder for the day files is created on the first start.
    EXPECT_TRUE(Commands::DirExists(home / "Data"));
    EXPECT_TRUE(Played().empty());

    AppModul::Shutdown();
    // The whole file is written with CRLF line ends in a fixed order: Sound, then Position, then
    // Kalender. Every flag is written even though the file held none.
    EXPECT_EQ(Ini(),
              "[Sound]\r\nSekunden=1\r\nMinuten=1\r\nStunden=1\r\n"
              "[Position]\r\nTop=4665\r\nLeft=12180\r\nHeight=4455\r\nControls=1\r\nOptions=0\r\nAgeCalc=0\r\n"
              "Kalender=0\r\nWinStart=0\r\n[Kalender]\r\nStartday=1\r\n");
}

TEST_F(Startup, MessagesReachTheUserWithTheProgramsTitle) {
    Start({2026, 12, 11, 9, 5, 30, 0});
    // Only the call with "Hallo" reaches the user's messages; the one whose second argument is 5
    // does not.
    Commands::ShowMessage("Hallo", 2, "");
    Commands::ShowMessage("nie", 5, "");
    EXPECT_EQ(messages, std::vector<std::string>{"Hallo"});
}

// One minute after 23:59:10 on the last day of the year, the preset wraps to 00:00.
TEST_F(Startup, ThePresetRollsOverMidnight) {
    Start({2026, 12, 31, 23, 59, 10, 0});
    EXPECT_EQ(Forms::Options().txtAlarmTime.Text(), "00:00");
}

// The width is not stored; it follows the height, so both are 5250. Controls=0 hides the three
// buttons, the alarm label and the alarm box.
TEST_F(Startup, StoredPlaceFlagsAndChimesComeBack) {
    Start({2026, 12, 11, 12, 0, 0, 0},
          "[Sound]\nSekunden=0\nStunden=1\n"
          "[Position]\nTop=1500\nLeft=3000\nHeight=5250\nControls=0\nOptions=1\nAgeCalc=1\nKalender=1\n"
          "[Kalender]\nStartday=0\n");
    frmClock& window = Forms::Clock();
    EXPECT_EQ(window.Top(), 1500);
    EXPECT_EQ(window.Left(), 3000);
    EXPECT_EQ(window.Height(), 5250);
    EXPECT_EQ(window.Width(), 5250);
    Opti& options = Forms::Options();
    EXPECT_EQ(options.chkS.Value(), 0);
    EXPECT_EQ(options.chkM.Value(), 0);  // Minuten missing while Sekunden is there
    EXPECT_EQ(options.chkH.Value(), 1);
    EXPECT_TRUE(Played().empty()) << "setting the boxes from the file plays no preview";
    for (kit::Control* c : std::initializer_list<kit::Control*>{&window.Command1, &window.Command2, &window.Command3,
                                                                &window.lblOnOff, &window.chkOnOff})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_FALSE(window.mnuSteuer.Checked());
    EXPECT_TRUE(options.Visible());
    EXPECT_TRUE(Forms::AgeCalc().Visible());
    EXPECT_TRUE(Forms::Calendar().Visible());
    EXPECT_TRUE(window.mnuOpt.Checked() && window.mnuAge.Checked() && window.mnuKal.Checked());
    EXPECT_EQ(Forms::Calendar().WeekStart(), 0);

    // The values read come back on shutdown, including Minuten, which was absent and is now
    // written as Minuten=0.
    AppModul::Shutdown();
    const std::string ini = Ini();
    for (const char* line : {"Sekunden=0", "Minuten=0", "Stunden=1", "Top=1500", "Left=3000", "Height=5250",
                             "Controls=0", "Options=1", "AgeCalc=1", "Kalender=1", "Startday=0"})
        EXPECT_NE(ini.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << ini;
}

// AgeCalc=1 alone does not load the calculator; the test above opens it only because Options=1 is
// also set.
TEST_F(Startup, AgeCalculatorStaysClosedWithoutTheOptionsFlag) {
    Start({2026, 12, 11, 12, 0, 0, 0}, "[Position]\nTop=1500\nLeft=3000\nHeight=4455\nAgeCalc=1\n");
    EXPECT_FALSE(Forms::AgeCalcLoaded());
    EXPECT_EQ(Forms::Clock().AgeCalcShown, 0);
    EXPECT_FALSE(Forms::Clock().mnuAge.Checked());
}

TEST_F(Startup, StoredPeopleFillTheNameListAndTheLastPerson) {
    // Users=3 but only two names are stored, so the list holds three entries and the third is
    // empty. LastUser=Anna selects Anna, and her own section fills in the year and minute boxes.
    Start({2026, 12, 11, 12, 0, 0, 0},
          "[AgeCalc]\nUsers=3\nUser1=Anna\nUser2=Bernd\nLastUser=Anna\n"
          "[Anna]\nDay=01\nMonth=02\nYear=1990\nHour=03\nMin=04\n");
    frmErgebnis& age = Forms::AgeCalc();
    EXPECT_FALSE(age.Visible());
    EXPECT_EQ(age.UserCount, 3);
    ASSERT_EQ(age.Combo1.ListCount(), 3);
    EXPECT_EQ(age.Combo1.List(1), "Bernd");
    EXPECT_EQ(age.Combo1.List(2), "");
    EXPECT_EQ(age.Combo1.Text(), "Anna");
    EXPECT_EQ(age.Text3.Text(), "1990");
    EXPECT_EQ(age.Text5.Text(), "04");

    // The placeholder text in the box replaces no one: LastUser stays Anna.
    age.Combo1.SetText("Dein Name hier");
    AppModul::Shutdown();
    EXPECT_NE(Ini().find("LastUser=Anna"), std::string::npos) << "the placeholder is not stored";
}

// flag is the WinStart value in the settings, args the command line, minimised the expected window
// state and box the expected value of the options' Check1.
struct AutostartCase {
    const char* flag;
    const char* args;
    bool minimised;
    int box;
};

TEST_F(Startup, TheSessionStartIsMinimisedOnlyWithTheFlagAndTheExactArgument) {
    const AutostartCase cases[] = {
        {"1", "WinStart", true, 1},
        {"1", "winstart", false, 1},
        {"1", "", false, 1},
        {"0", "WinStart", false, 0},
    };
    // The argument is compared by case: "winstart" does not minimise. Check1 follows the flag
    // alone. ResetForTests between the runs lets each Start begin afresh.
    for (const auto& c : cases) {
        Start({2026, 12, 11, 12, 0, 0, 0}, std::string("[Orlo's Kronavel]\nWinStart=") + c.flag + "\n", c.args);
        EXPECT_EQ(Forms::Clock().WindowState() == kit::Form::State::Minimized, c.minimised) << c.flag << " " << c.args;
        EXPECT_EQ(Forms::Options().Check1.Value(), c.box) << c.flag << " " << c.args;
        AppModul::ResetForTests();
    }
}

TEST_F(Startup, AMinimisedClockStoresItsNormalPlace) {
    Start({2026, 12, 11, 12, 0, 0, 0}, "[Position]\nTop=1500\nLeft=3000\nHeight=4455\n");
    // The clock is minimised just before shutdown, yet the stored place is still the normal one.
    Forms::Clock().SetWindowState(kit::Form::State::Minimized);
    AppModul::Shutdown();
    EXPECT_NE(Ini().find("Top=1500\nLeft=3000\nHeight=4455\n"), std::string::npos) << Ini();
}

// Everything the close step stores reaches the file in one replace: a crash leaves the old
// settings or the new ones, never some of each.
TEST_F(Startup, ShutdownStoresEverythingInOneReplace) {
    Start({2026, 12, 11, 12, 0, 0, 0},
          "[Sound]\r\nSekunden=1\r\nMinuten=1\r\nStunden=1\r\n[Position]\r\nTop=1500\r\nLeft=3000\r\n"
          "Height=4455\r\n[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\nLastUser=Anna\r\n");
    // Switching seconds and hours off, moving the clock to Left 4500 and Top 2250, and typing
    // "Bert" all happen before the counter exists.
    Forms::Options().chkS.SetValue(0);
    Forms::Options().chkH.SetValue(0);
    Forms::Clock().Move(4500, 2250);
    Forms::AgeCalc().Combo1.SetText("Bert");
    // Because the counter starts only here, only the shutdown's replacements are counted, and
    // Kronavel.ini must be replaced exactly once.
    testing_support::ReplacementCounter replacements(home.path());
    AppModul::Shutdown();
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 1);
    // LastUser becomes Bert although Bert is not among the stored users, and Users stays 1.
    EXPECT_EQ(Ini(),
              "[Sound]\r\nSekunden=0\r\nMinuten=1\r\nStunden=0\r\n[Position]\r\nTop=2250\r\nLeft=4500\r\n"
              "Height=4455\r\nControls=1\r\nOptions=0\r\nAgeCalc=0\r\nKalender=0\r\nWinStart=0\r\n"
              "[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\nLastUser=Bert\r\n"
              "[Kalender]\r\nStartday=1\r\n");
}

// What a write cut short leaves (a hidden temporary copy beside the settings file or a day file)
// goes at start; everything else in the folders stays.
TEST_F(Startup, LeftoversOfCutWritesGo) {
    std::filesystem::create_directory(home / "Data");
    // Each leftover is a dot, the full name of the settings file or of a day file in Data, a dot,
    // and eight characters.
    const std::vector<std::string> leftovers = {".Kronavel.ini.Ab3dEf7h", "Data/.05-03-2026.dat.Zz9yY8xX",
                                                "Data/.31-12-2099.dat.00000000"};
    // Each of these misses the leftover pattern in one way. Some have seven characters, a
    // lower-case name, another base file, a day without its leading zero, or .txt. Or the settings
    // name appears inside Data.
    const std::vector<std::string> others = {"Kronavel.ini",
                                             ".kronavel.lock",
                                             ".Kronavel.ini.Ab3dEf7",
                                             ".kronavel.ini.Ab3dEf7h",
                                             ".notes.txt.Ab3dEf7h",
                                             "Data/05-03-2026.dat",
                                             "Data/.5-03-2026.dat.Zz9yY8xX",
                                             "Data/.05-03-2026.txt.Zz9yY8xX",
                                             "Data/.Kronavel.ini.Ab3dEf7h"};
    for (const auto& name : leftovers) testing_support::WriteFile(home / name, "x");
    for (const auto& name : others) testing_support::WriteFile(home / name, "[A]\r\nK=1\r\n");
    // This directory also fits the pattern by its name, but only files are removed.
    std::filesystem::create_directory(home / ".Kronavel.ini.Folder12");

    // The test does not call Start, so InitPaths is called before RemoveLeftovers.
    Commands::InitPaths();
    AppModul::RemoveLeftovers();
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(home / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(home / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(home / ".Kronavel.ini.Folder12"));
}

}  // namespace
