// The age calculator in the whole program: live figures, the people store, the biorhythm button.
#include "tests/Mouse.h"
#include "tests/windows/AppFixture.h"

#include "age/frmErgebnis.h"
#include "biorhythm/frmBio.h"
#include "settings/Commands.h"
#include "tests/Replacements.h"

#include <QCoreApplication>

namespace {

using platform::LocalTime;
using testing_support::Click;

void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

class AgeWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start({2026, 6, 15, 10, 0, 0, 0});
        Age().Show();
        Settle();
    }
    frmErgebnis& Age() { return Forms::AgeCalc(); }

    void Birth(const char* day, const char* month, const char* year, const char* hour = "00", const char* minute = "00") {
        Age().Text1.SetText(day);
        Age().Text2.SetText(month);
        Age().Text3.SetText(year);
        Age().Text4.SetText(hour);
        Age().Text5.SetText(minute);
    }
    std::vector<std::string> Figures() {
        frmErgebnis& a = Age();
        return {a.lblJahreAlt.Caption(),   a.lblMonateAlt.Caption(),  a.lblWochenAlt.Caption(),
                a.lblTageAlt.Caption(),    a.lblStundenAlt.Caption(), a.lblMinutenAlt.Caption(),
                a.lblSekundenAlt.Caption()};
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int i = 0; i < Age().Combo1.ListCount(); ++i) names.push_back(Age().Combo1.List(i));
        return names;
    }
    // Types a name into the name box and presses "Speichern".
    void StoreAs(const std::string& name) {
        Age().Combo1.SetText(name);
        Click(Age().Command1.Widget());
    }
};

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

TEST_F(AgeWindow, AFutureBirthEmptiesTheWeekdayCaptionForGood) {
    Birth("1", "1", "29");  // 2029
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label8.Caption(), "");
    EXPECT_EQ(Age().Label10.Caption(), "");
    EXPECT_EQ(Age().Label14.Caption(), "Montag");
    Birth("1", "1", "67");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label8.Caption(), "");
    EXPECT_EQ(Age().Label14.Caption(), "Sonntag");
}

TEST_F(AgeWindow, AMonthWithoutASignLeavesTheLastSign) {
    Birth("20", "1", "1990");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label15.Caption(), "Steinbock");
    Birth("1", "13", "1990");
    Age().Timer1.Fire();
    EXPECT_EQ(Age().Label15.Caption(), "Steinbock");
    EXPECT_EQ(Age().Label14.Caption(), "Dienstag");
}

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

TEST_F(AgeWindow, StoringAnnaTwiceAndAnnaAgain) {
    Birth("07", "10", "1967");
    StoreAs("Anna");
    StoreAs("Anna");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(Age().UserCount, 1);
    EXPECT_TRUE(Age().cmd.HasFocus());
    Birth("1", "2", "1999", "3", "4");
    StoreAs("anna");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(Ini(), "[AgeCalc]\r\nLastUser=anna\r\nUsers=1\r\nUser1=Anna\r\n"
                     "[Anna]\r\nDay=1\r\nMonth=2\r\nYear=1999\r\nHour=3\r\nMin=4\r\n");
}

// A new person's name, the raised count and the five birth fields reach the file together: a
// crash can no longer leave the count raised with no name for it.
TEST_F(AgeWindow, StoringAPersonIsOneReplace) {
    testing_support::WriteFile(home / "Kronavel.ini", "[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\n");
    Age().UserCount = 1;
    Age().Combo1.AddItem("Anna");
    testing_support::ReplacementCounter replacements(home.path());
    Birth("01", "02", "1990", "12", "30");
    StoreAs("Bert");
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 1);
    EXPECT_EQ(Ini(), "[AgeCalc]\r\nUsers=2\r\nUser1=Anna\r\nLastUser=Bert\r\nUser2=Bert\r\n"
                     "[Bert]\r\nDay=01\r\nMonth=02\r\nYear=1990\r\nHour=12\r\nMin=30\r\n");
    Birth("02", "02", "1990", "12", "30");
    StoreAs("Bert");
    EXPECT_EQ(replacements.Count("Kronavel.ini"), 2);
}

TEST_F(AgeWindow, ThePlaceholderAndAnEmptyNameStoreNothing) {
    StoreAs("Dein Name hier");
    StoreAs("");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Commands::FileExists(home / "Kronavel.ini"));
}

TEST_F(AgeWindow, PickingAPersonLoadsTheirFieldsAndAMissingKeyEmptiesItsBox) {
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
    EXPECT_EQ(Figures(), withoutHour) << "an empty hour is hour 0";
}

TEST_F(AgeWindow, NamesTheFileCannotHoldStayApart) {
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

TEST_F(AgeWindow, TheBiorhythmWantsAPersonFirst) {
    kit::MessageRequest shown;
    kit::SetMessagePresenter([&](const kit::MessageRequest& r) {
        shown = r;
        return kit::Answer::Ok;
    });
    Click(Age().Command2.Widget());
    EXPECT_EQ(shown.prompt, "Bitte zuerst eine Person eingeben.   ");
    EXPECT_EQ(shown.title, "Orlo's Kronavel");
    EXPECT_EQ(shown.icon, kit::Icon::Information);
    EXPECT_FALSE(Forms::BioLoaded());
    EXPECT_FALSE(Age().BioOpen);

    for (const char* name : {"dein name hier", ""}) {
        Age().Combo1.SetText(name);
        Click(Age().Command2.Widget());
        EXPECT_TRUE(Forms::BioLoaded()) << '"' << name << '"';
        EXPECT_TRUE(Age().BioOpen);
    }
}

}  // namespace
