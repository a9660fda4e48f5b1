// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The age calculator in the whole program: live figures, the people store, the biorhythm button.
#include "tests/Mouse.h"
#include "tests/windows/AppFixture.h"

#include "age/frmErgebnis.h"
#include "biorhythm/frmBio.h"
#include "settings/Commands.h"
#include "settings/IniText.h"
#include "tests/Replacements.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using platform::LocalTime;
using testing_support::Click;

// Runs the event loop twenty times, so that events posted while others are handled, such as
// repaints, have run before a test reads captions or paint counts.
void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Each test starts the program at 15 June 2026, 10:00:00 with the age window shown. clock, home,
// Ini() and messages come from AppFixture.
class AgeWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start({2026, 6, 15, 10, 0, 0, 0});
        Age().Show();
        Settle();
    }
    frmErgebnis& Age() { return Forms::AgeCalc(); }

    // Sets the five boxes without typing; the figures follow only when Timer1 fires. Hour and
    // minute default to "00".
    void Birth(const char* day, const char* month, const char* year, const char* hour = "00",
               const char* minute = "00") {
        Age().Text1.SetText(day);
        Age().Text2.SetText(month);
        Age().Text3.SetText(year);
        Age().Text4.SetText(hour);
        Age().Text5.SetText(minute);
    }
    // Returns the captions in the order of ComputeAge's units: years, months, weeks, days, hours,
    // minutes, seconds.
    std::vector<std::string> Figures() {
        frmErgebnis& a = Age();
        return {a.lblJahreAlt.Caption(),   a.lblMonateAlt.Caption(),  a.lblWochenAlt.Caption(),  a.lblTageAlt.Caption(),
                a.lblStundenAlt.Caption(), a.lblMinutenAlt.Caption(), a.lblSekundenAlt.Caption()};
    }
    // Returns the names in the name box's list, in list order.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int i = 0; i < Age().Combo1.ListCount(); ++i) names.push_back(Age().Combo1.List(i));
        return names;
    }
    // Types a name into the name box and presses "Speichern".
    void StoreAs(const std::string& name) {
        // The name goes in with SetText, but the button is pressed by a real mouse click through
        // the window, so its click handler runs as it would for a user.
        Age().Combo1.SetText(name);
        Click(Age().Command1.Widget());
    }
};

// Born 15 June 2025 at 00:00 and now 15 June 2026 at 10:00 gives 365 days and 10 hours. That is
// 8760 + 10 = 8770 hours, 526200 minutes and 31572000 seconds. One second later only the seconds
// move. A birth half an hour later takes 30 off the minutes: 526200 − 30 = 526170.
TEST_F(AgeWindow, FiguresLiveFromTheFieldsAndTheSecondsCountUp) {
    Birth("15", "06", "2025");  // 365 days and 10 hours ago
    Age().Timer1.Fire();
    EXPECT_EQ(Figures(), (std::vector<std::string>{"0", "11", "52", "365", "8770", "526200", "31572000"}));
    EXPECT_EQ(Age().Label14.Caption(), "Sonntag");
    EXPECT_EQ(Age().Label15.Caption(), "Zwillinge");
    EXPECT_EQ(Age().Label8.Caption(), "Wochentag:");
    clock.Set({2026, 6, 15, 10, 0, 1, 0});
    Age().Timer1.Fire();
    EXPECT_EQ(Age().lblSekundenAlt.Caption(), "31572001");
    // Typing takes effect at the next tick.
    Age().Text5.Type("30");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().lblMinutenAlt.Caption(), "526170") << "born at 00:30";
}

// Hour "24" lies outside the day and "99999" beyond 16 bits, so neither gives a moment. The clock
// moves 5 seconds so that even the seconds would show a redraw. Once the hour is back to "00", the
// 5 seconds show.
TEST_F(AgeWindow, FieldsThatGiveNoMomentKeepTheLastFiguresAndTheTicksGoOn) {
    Birth("07", "10", "1967");
    Age().Timer1.Fire();
    const auto shown = Figures();
    for (const char* hour : {"24", "99999"}) {
        Age().Text4.SetText(hour);
        clock.Set({2026, 6, 15, 10, 0, 5, 0});
        Age().Timer1.Fire();
        EXPECT_EQ(Figures(), shown) << hour;
    }
    Age().Text4.SetText("00");
    Age().Timer1.Fire();
    EXPECT_NE(Figures(), shown);
    EXPECT_TRUE(Age().Timer1.Enabled());
}

// A birth in 2029 still keeps "Wochentag:" as the caption and leaves Label10 empty. "29" and "67"
// go through ReadBirth's two-digit year rule.
TEST_F(AgeWindow, AFutureBirthKeepsTheWeekdayCaption) {
    Birth("1", "1", "29");  // 2029
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label8.Caption(), "Wochentag:");
    EXPECT_EQ(Age().Label10.Caption(), "");
    EXPECT_EQ(Age().Label14.Caption(), "Montag");
    Birth("1", "1", "67");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label8.Caption(), "Wochentag:");
    EXPECT_EQ(Age().Label14.Caption(), "Sonntag");
}

// Month 13 has no sign, so Label15 keeps the last sign. The weekday follows the rolled-over date,
// 1 January 1991.
TEST_F(AgeWindow, AMonthWithoutASignLeavesTheLastSign) {
    Birth("20", "1", "1990");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label15.Caption(), "Steinbock");
    Birth("1", "13", "1990");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label15.Caption(), "Steinbock");
    EXPECT_EQ(Age().Label14.Caption(), "Dienstag");
}

// Ninety-nine ticks 10 ms apart within one second leave Picture1 unpainted, and the tick at the
// next second repaints it. Once the window is hidden, neither the form nor Picture1 paints, yet
// the seconds caption still advances with each tick.
TEST_F(AgeWindow, OnlyTheSecondsRepaintAndAHiddenWindowNever) {
    Age().Timer1.Fire();
    Settle();
    const long pictureBefore = Age().Picture1.PaintCount();
    for (int ms = 10; ms < 1000; ms += 10) {
        clock.Set({2026, 6, 15, 10, 0, 0, ms});
        Age().Timer1.Fire();
        Settle();
    }
    EXPECT_EQ(Age().Picture1.PaintCount(), pictureBefore) << "ticks within one second change nothing";
    clock.Set({2026, 6, 15, 10, 0, 1, 0});
    Age().Timer1.Fire();
    Settle();
    EXPECT_GT(Age().Picture1.PaintCount(), pictureBefore);

    Age().Hide();
    Settle();
    const long form = Age().PaintCount(), picture = Age().Picture1.PaintCount();
    for (int s = 2; s < 10; ++s) {
        clock.Set({2026, 6, 15, 10, 0, s, 0});
        Age().Timer1.Fire();
        Settle();
    }
    EXPECT_EQ(Age().PaintCount(), form);
    EXPECT_EQ(Age().Picture1.PaintCount(), picture);
    EXPECT_EQ(Age().lblSekundenAlt.Caption(), "1852106409") << "the figures go on while hidden";
}

// The second "Anna" adds no entry. "anna" matches "Anna" without regard to case: the list keeps
// "Anna" as first typed, and the [Anna] section takes the new fields as typed (Day=1, not 01).
// LastUser holds "anna" as typed.
TEST_F(AgeWindow, StoringAnnaTwiceAndAnnaAgain) {
    Birth("07", "10", "1967");
    StoreAs("Anna");
    StoreAs("Anna");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(Age().UserCount, 1);
    Birth("1", "2", "1999", "3", "4");
    StoreAs("anna");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(Ini(),
              "[AgeCalc]\r\nLastUser=anna\r\nUsers=1\r\nUser1=Anna\r\n"
              "[Anna]\r\nDay=1\r\nMonth=2\r\nYear=1999\r\nHour=3\r\nMin=4\r\n");
}

// Real keys into the name box: select what it holds and type over it.
void TypeName(frmErgebnis& age, const QString& name) {
    // Click gives the box focus. Ctrl+A selects what it holds, so the typed keys replace it rather
    // than add to it.
    QWidget* box = age.Combo1.Widget();
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, name);
    QCoreApplication::processEvents();
}

TEST_F(AgeWindow, TheNameTypedIsTheNameStoredAndNeverOneFromTheList) {
    // Typing the start of a listed name, in its letter case or another, and ending it with Enter
    // or by leaving the box: the list never completes it, and the person typed is stored as new.
    struct Case {
        const char* listed;
        const char* typed;
        int finish;  // the key that ends the typing, or 0 to go straight to "Speichern"
    };
    // Each typed name is the start of the listed one, in the same letter case or another. "Anna]X"
    // holds the ']' that closes a section header.
    const Case cases[] = {
        {"Annabell", "Anna", 0},
        {"Anna]X", "anna", 0},
        {"Annabell", "Anna", Qt::Key_Return},
        {"Anna]X", "anna", Qt::Key_Tab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.listed) + " / " + c.typed);
        Birth("1", "1", "1950");
        StoreAs(c.listed);
        Birth("2", "2", "1990");
        TypeName(Age(), c.typed);
        // Case 0 sends no key, so the name ends only when "Speichern" is clicked.
        if (c.finish) QTest::keyClick(Age().Combo1.Widget(), static_cast<Qt::Key>(c.finish));
        EXPECT_EQ(Age().Combo1.Text(), c.typed);
        // Had the box completed the name to the listed person, their year 1950 would have been
        // loaded here.
        EXPECT_EQ(Age().Text3.Text(), "1990") << "typing a name picks no one";
        Click(Age().Command1.Widget());
        // The typed name is appended as a second person after the listed one, and the listed
        // person's own year stays 1950.
        EXPECT_EQ(Listed(), (std::vector<std::string>{c.listed, c.typed}));
        EXPECT_EQ(Commands::ReadIni(c.listed, "Year", Commands::IniFile), "1950");
        EXPECT_EQ(Commands::ReadIni("AgeCalc", "User2", Commands::IniFile), c.typed);
        // Sections match without regard to case, so "anna" may share "Anna]X"'s only by name.
        EXPECT_EQ(Commands::ReadIni(c.typed, "Year", Commands::IniFile), "1990");
        // Resetting the program, removing the file and starting again leave the next case with no
        // one stored. Its first StoreAs then makes the listed person the first entry again.
        AppModul::ResetForTests();
        std::filesystem::remove(home / "Kronavel.ini");
        Start({2026, 6, 15, 10, 0, 0, 0});
        Age().Show();
        Settle();
    }
}

TEST_F(AgeWindow, ANameTypedInFullPicksNoOneWhenTheTypingEnds) {
    // Birth fields typed before the name are the ones stored, also for a listed person.
    Birth("1", "1", "1950");
    StoreAs("Annabell");
    // Return and Tab both end the typing of "Annabell" in full, and neither loads Annabell's
    // stored 1950. The year typed before, 1951, stays.
    for (const Qt::Key finish : {Qt::Key_Return, Qt::Key_Tab}) {
        Birth("2", "2", "1951");
        TypeName(Age(), "Annabell");
        QTest::keyClick(Age().Combo1.Widget(), finish);
        EXPECT_EQ(Age().Text3.Text(), "1951") << finish;
    }
    // The click rewrites Annabell's own section with 1951 and adds no second entry.
    Click(Age().Command1.Widget());
    EXPECT_EQ(Listed(), std::vector<std::string>{"Annabell"});
    EXPECT_EQ(Commands::ReadIni("Annabell", "Year", Commands::IniFile), "1951");
}

TEST_F(AgeWindow, PickingFromTheListWithTheKeysStillLoadsAPerson) {
    Birth("1", "1", "1950");
    StoreAs("Annabell");
    Birth("2", "2", "1990");
    StoreAs("Bernd");
    TypeName(Age(), "x");
    // Unlike typing, moving down the list with the keys selects Annabell, the first entry, and
    // loads her fields. Text3 then shows her 1950 in place of 1990.
    QTest::keyClick(Age().Combo1.Widget(), Qt::Key_Down);
    EXPECT_EQ(Age().Combo1.Text(), "Annabell");
    EXPECT_EQ(Age().Text3.Text(), "1950");
}

// A new person's name, the raised count and the five birth fields reach the file together: a
// crash can no longer leave the count raised with no name for it.
TEST_F(AgeWindow, StoringAPersonIsOneReplace) {
    // The file and the window are made to agree on one stored person, without the window reading
    // the file: count 1 and Anna in the list.
    testing_support::WriteFile(home / "Kronavel.ini", "[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\n");
    Age().UserCount = 1;
    Age().Combo1.AddItem("Anna");
    // The counter is made before the store, so that only the store's own renames are counted.
    testing_support::ReplacementCounter replacements(home.path());
    Birth("01", "02", "1990", "12", "30");
    StoreAs("Bert");
    // One rename of Kronavel.ini brings Users=2, User2, LastUser and the whole [Bert] section in
    // at once. The new keys follow the ones already in the section.
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 1);
    EXPECT_EQ(Ini(),
              "[AgeCalc]\r\nUsers=2\r\nUser1=Anna\r\nLastUser=Bert\r\nUser2=Bert\r\n"
              "[Bert]\r\nDay=01\r\nMonth=02\r\nYear=1990\r\nHour=12\r\nMin=30\r\n");
    Birth("02", "02", "1990", "12", "30");
    // Storing Bert again makes one more replace, two in all.
    StoreAs("Bert");
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 2);
}

// Another program (a sync tool bringing a person stored on another machine) adds someone while the
// window is open: the list grows from the file, the new person keeps their place, and the list
// shows everyone.
TEST_F(AgeWindow, APersonAddedElsewhereKeepsTheirPlace) {
    StoreAs("Alt");
    testing_support::WriteFile(home / "Kronavel.ini",
                               "[AgeCalc]\r\nLastUser=Alt\r\nUsers=2\r\nUser1=Alt\r\n"
                               "User2=Synced\r\n[Synced]\r\nDay=24\r\n");
    // The count goes from the file's 2 to 3 and Neu becomes User3, so Synced's User2 entry and
    // section stay as they were.
    StoreAs("Neu");
    const ini::Document file(Ini());
    EXPECT_EQ(file.Read("AgeCalc", "Users"), "3");
    EXPECT_EQ(file.Read("AgeCalc", "User2"), "Synced");
    EXPECT_EQ(file.Read("AgeCalc", "User3"), "Neu");
    EXPECT_EQ(file.Read("Synced", "Day"), "24");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alt", "Synced", "Neu"}));
    // Listed in another letter case: the same person.
    StoreAs("SYNCED");
    EXPECT_EQ(ini::Document(Ini()).Read("AgeCalc", "Users"), "3");

    // Seen without a store: the list follows the file, the name box keeps what it holds.
    Age().Combo1.SetText("Halb getippt");
    testing_support::WriteFile(home / "Kronavel.ini", "[AgeCalc]\r\nUsers=1\r\nUser1=Nur\r\n");
    // PeopleChanged reloads the list from the file, which now holds only "Nur". It stores nothing
    // and leaves the name box's half-typed text alone.
    Age().PeopleChanged();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Nur"}));
    EXPECT_EQ(Age().Combo1.Text(), "Halb getippt");
}

TEST_F(AgeWindow, ThePlaceholderAndAnEmptyNameStoreNothing) {
    // "Dein Name hier" and an empty box store nothing: the list stays empty and the settings file
    // is never made.
    StoreAs("Dein Name hier");
    StoreAs("");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Commands::FileExists(home / "Kronavel.ini"));
}

TEST_F(AgeWindow, PickingAPersonLoadsTheirFieldsAndAMissingKeyEmptiesItsBox) {
    // Bernd's section has no Hour key. The list is filled directly, so index 1 is Bernd, after
    // Carla.
    testing_support::WriteFile(home / "Kronavel.ini", "[Bernd]\r\nDay=3\r\nMonth=4\r\nYear=1980\r\nMin=15\r\n");
    Age().Combo1.AddItem("Carla");
    Age().Combo1.AddItem("Bernd");
    Age().Combo1.PerformPick(1);
    EXPECT_EQ(Age().Text1.Text(), "3");
    EXPECT_EQ(Age().Text3.Text(), "1980");
    EXPECT_EQ(Age().Text4.Text(), "");
    EXPECT_EQ(Age().Text5.Text(), "15");
    Age().Timer1.Fire();
    const auto withoutHour = Figures();
    Age().Text4.SetText("0");
    Age().Timer1.Fire();
    // The figures with an empty hour box equal those with hour "0".
    EXPECT_EQ(Figures(), withoutHour) << "an empty hour is hour 0";
}

TEST_F(AgeWindow, NamesTheFileCannotHoldStayApart) {
    // "Anna" and " Anna" differ only by a leading blank, and "a]b=c" holds both ']' and '='. Each
    // stays its own entry, and picking each back by index loads its own day.
    Birth("1", "1", "1990");
    StoreAs("Anna");
    Birth("2", "2", "1992");
    StoreAs(" Anna");
    Birth("3", "3", "1993");
    StoreAs("a]b=c");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Anna", " Anna", "a]b=c"}));
    for (const auto& [index, day] : std::vector<std::pair<int, const char*>>{{0, "1"}, {1, "2"}, {2, "3"}}) {
        Age().Combo1.PerformPick(index);
        EXPECT_EQ(Age().Text1.Text(), day) << Age().Combo1.Text();
    }
}

TEST_F(AgeWindow, StoredPeopleComeBackAfterARestart) {
    Birth("07", "10", "1967");
    StoreAs("Anna");
    Birth("2", "2", "1992");
    StoreAs(" Anna]");
    // After Shutdown and a fresh start, the age window is loaded at once. It holds both names, the
    // count of 2, and the last stored person, " Anna]", in the name box with their fields. Picking
    // index 0 then loads Anna's 1967.
    AppModul::Shutdown();
    AppModul::ResetForTests();
    Start({2026, 6, 15, 10, 0, 0, 0});
    ASSERT_TRUE(Forms::AgeCalcLoaded());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Anna", " Anna]"}));
    EXPECT_EQ(Age().UserCount, 2);
    EXPECT_EQ(Age().Combo1.Text(), " Anna]");
    EXPECT_EQ(Age().Text1.Text(), "2");
    EXPECT_EQ(Age().Text3.Text(), "1992");
    Age().Combo1.PerformPick(0);
    EXPECT_EQ(Age().Text3.Text(), "1967");
}

// A settings file written elsewhere through the Windows profile functions: sections named as the
// names were typed, CRLF, Windows-1252.
class WindowsWrittenPeople : public AgeWindow {
protected:
    // AppFixture::SetUp runs here in place of AgeWindow::SetUp, so the program starts only once,
    // with the fixture file's text as its settings.
    void SetUp() override {
        AppFixture::SetUp();
        Start({2026, 6, 15, 10, 0, 0, 0}, testing_support::ReadFile(KV_AGE_FIXTURES "windows_people.ini"));
        Age().Show();
        Settle();
    }
    // Returns the five boxes in the order day, month, year, hour, minute.
    std::vector<std::string> Fields() {
        frmErgebnis& a = Age();
        return {a.Text1.Text(), a.Text2.Text(), a.Text3.Text(), a.Text4.Text(), a.Text5.Text()};
    }
    // Each person of the file with their five fields, in the order of the list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> people = {
        {"Anna", {"07", "10", "1967", "06", "30"}},
        {"a=b", {"01", "02", "1971", "03", "04"}},
        {"x]", {"11", "12", "1982", "13", "14"}},
        {"a]b", {"21", "03", "1993", "23", "59"}},
        {"%Rabatt", {"15", "05", "2004", "12", "00"}},
        {"Jürgen Bäcker", {"29", "02", "1956", "00", "05"}},
        {"Käthe Großmann", {"31", "12", "1999", "23", "58"}},
        {"Zoë", {"05", "06", "2010", "08", "15"}},
    };
};

// The file's last user is "a=b", second in the list, so start-up shows that person's fields.
// Clicking into the name box and leaving it with Tab keeps them as they are.
TEST_F(WindowsWrittenPeople, StartUpShowsTheLastPersonAndLeavingTheNameBoxKeepsThem) {
    std::vector<std::string> names;
    for (const auto& p : people) names.push_back(p.first);
    EXPECT_EQ(Listed(), names);
    EXPECT_EQ(Age().UserCount, 8);
    EXPECT_EQ(Age().Combo1.Text(), "a=b");
    EXPECT_EQ(Fields(), people[1].second);
    Click(Age().Combo1.Widget());
    QTest::keyClick(Age().Combo1.Widget(), Qt::Key_Tab);
    EXPECT_EQ(Fields(), people[1].second);
}

TEST_F(WindowsWrittenPeople, PickingEveryPersonWithTheKeysShowsTheirFields) {
    // The first Down lands on the first person, "Anna", and each further Down on the next one.
    // Each step loads that person's fields, names with umlauts included.
    Click(Age().Combo1.Widget());
    for (const auto& [name, fields] : people) {
        QTest::keyClick(Age().Combo1.Widget(), Qt::Key_Down);
        EXPECT_EQ(Age().Combo1.Text(), name);
        EXPECT_EQ(Fields(), fields) << name;
    }
}

TEST_F(WindowsWrittenPeople, StoringAPersonAgainChangesTheirOwnSection) {
    Age().Combo1.PerformPick(3);  // a]b
    Age().Text3.SetText("1994");
    // Storing a]b again leaves the count at 8 and rewrites the section headed "[a]b]" in place.
    // LastUser takes the name as the file spells it.
    Click(Age().Command1.Widget());
    EXPECT_EQ(Age().UserCount, 8);
    const std::string ini = Ini();
    EXPECT_NE(ini.find("[a]b]\r\nDay=21\r\nMonth=03\r\nYear=1994\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("LastUser=a]b\r\n"), std::string::npos) << ini;
    // No section is added under an escaped spelling of the name.
    EXPECT_EQ(ini.find('%' + std::string("a%5D")), std::string::npos) << "no second section: " << ini;
}

TEST_F(AgeWindow, ALongNameIsRefusedBeforeItIsStored) {
    // A name of 3000 characters is refused with a message before anything is listed or the file is
    // made.
    Age().Combo1.SetText(std::string(3000, 'x'));
    Click(Age().Command1.Widget());
    EXPECT_EQ(messages, std::vector<std::string>{"Der Name ist zu lang.   "});
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Commands::FileExists(home / "Kronavel.ini"));
}

TEST_F(AgeWindow, TheBiorhythmWantsAPersonFirst) {
    kit::MessageRequest shown;
    // The presenter is replaced so that the message is caught and answered with Ok instead of
    // waiting on a dialog.
    kit::SetMessagePresenter([&](const kit::MessageRequest& r) {
        shown = r;
        return kit::Answer::Ok;
    });
    // The name box still holds what the window started with, so the biorhythm window stays closed
    // and BioOpen stays false.
    Click(Age().Command2.Widget());
    EXPECT_EQ(shown.prompt, "Bitte zuerst eine Person eingeben.   ");
    EXPECT_EQ(shown.title, "Orlo's Kronavel");
    EXPECT_EQ(shown.icon, kit::Icon::Information);
    EXPECT_FALSE(Forms::BioLoaded());
    EXPECT_FALSE(Age().BioOpen);

    // The placeholder in lower case and an empty box both open the biorhythm window.
    for (const char* name : {"dein name hier", ""}) {
        Age().Combo1.SetText(name);
        Click(Age().Command2.Widget());
        EXPECT_TRUE(Forms::BioLoaded()) << '"' << name << '"';
        EXPECT_TRUE(Age().BioOpen);
    }
}

// ---- From the keyboard and through a screen reader ---------------------------------------------

std::string Heard(const kit::Control& c) {
    // Returns the name a screen reader gets from Qt's accessibility interface for the control's
    // widget.
    return QAccessible::queryAccessibleInterface(c.Widget())->text(QAccessible::Name).toStdString();
}

TEST_F(AgeWindow, EveryBoxIsHeardByWhatItHoldsNotByItsText) {
    // The boxes hold figures and a name, yet each is heard by the name given in the table below.
    Birth("12", "5", "1980", "7", "30");
    Age().Combo1.SetText("Erika");
    const std::pair<const kit::Control*, const char*> named[] = {
        {&Age().Combo1, "Name"},           {&Age().Text1, "Geburtstag Tag"},     {&Age().Text2, "Geburtstag Monat"},
        {&Age().Text3, "Geburtstag Jahr"}, {&Age().Text4, "Geburtszeit Stunde"}, {&Age().Text5, "Geburtszeit Minute"},
        {&Age().Command1, "Speichern"},    {&Age().Command2, "Biorhythmus"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(Heard(*control), name) << control->Name();
    // The name box's value is the name typed; its text field is called as the box is.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Age().Combo1.Widget());
    // The box's value is the typed name, and both of its two children are heard as "Name".
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    EXPECT_EQ(box->text(QAccessible::Value), "Erika");
    ASSERT_EQ(box->childCount(), 2);
    EXPECT_EQ(box->child(1)->text(QAccessible::Name), "Name");
    EXPECT_EQ(box->child(0)->text(QAccessible::Name), "Name");
}

TEST_F(AgeWindow, TheTabCycleStartsAtTheNameAndGoesThroughTheBirthToTheButtons) {
    // Focus starts in the name box. Ten Tab presses, each sent to whatever has focus, run once
    // through all eight controls and wrap round to Combo1 and Text1.
    Age().FocusName();
    std::vector<std::string> cycle;
    for (int i = 0; i < 10; ++i) {
        cycle.push_back(QApplication::focusWidget()->objectName().toStdString());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"Combo1", "Text1", "Text2", "Text3", "Text4", "Text5", "Command1",
                                               "Command2", "Combo1", "Text1"}));
}

TEST_F(AgeWindow, TheFiguresAreReadWithTheirUnitsAndNoTickIsAnnounced) {
    Birth("15", "06", "2025");
    // A listening screen reader is told of a label whose widget changes its name (the kit names a
    // label by its caption); a running figure's widget keeps the unit as its name, and its figure
    // joins it only when the reader asks. Over the bus, tests/e2e listens for what is told.
    Age().Timer1.Fire();
    // Three ticks come one second apart. The seconds label's widget keeps "Sekunden" as its name
    // throughout, while the weekday label's name is its caption. What a reader hears joins figure
    // and unit: 31572000 + 2 seconds gives "31572002 Sekunden".
    clock.Advance(1000);
    Age().Timer1.Fire();
    clock.Advance(1000);
    Age().Timer1.Fire();
    EXPECT_EQ(Age().lblSekundenAlt.Widget()->accessibleName(), "Sekunden");
    EXPECT_EQ(Age().Label14.Widget()->accessibleName(), "Sonntag") << "the weekday, new once, is told";
    EXPECT_EQ(Heard(Age().lblJahreAlt), "0 Jahre");
    EXPECT_EQ(Heard(Age().lblTageAlt), "365 Tage");
    EXPECT_EQ(Heard(Age().lblSekundenAlt), "31572002 Sekunden");
    // lblYearsOld is heard by its unit alone.
    EXPECT_EQ(Heard(Age().lblYearsOld), "Jahre");
}

}  // namespace
