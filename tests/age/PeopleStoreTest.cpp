#include "age/PeopleStore.h"

#include "settings/IniText.h"

#include <gtest/gtest.h>

namespace {

using people::IniWrite;
using people::StoredName;
using people::TypedName;

const std::array<std::string, 5> kBirth = {"07", "10", "1967", "00", "00"};

std::string Apply(std::string file, const people::Storing& s) {
    for (const IniWrite& w : s.writes) file = ini::WriteValue(file, w.section, w.key, w.value);
    return file;
}

TEST(PeopleStore, OrdinaryNamesAreStoredAsTyped) {
    for (const char* name : {"Anna", "Position", "anna maria", "O'Neill", "Zoë Ärger", "50%", "a%20b", "Dr. X (Oma)"})
        EXPECT_EQ(StoredName(name), name);
}

TEST(PeopleStore, NamesTheFileCannotHoldComeBackThroughIt) {
    // Each name is a person of its own; stored one after another, each reads back its own fields
    // and the list reads back every name as typed.
    const std::vector<std::string> names = {
        "Anna", " Anna", "Anna ", "  Anna", "a]b", "a=b", "[x]", "a\nb", "a b", "a\tb", "a\rb",
        "%", "%41", "%%20Anna", "50%", "\x01", " ", "Zoë ",
    };
    std::string file;
    std::vector<std::string> listed;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto s = people::Store(names[i], listed, static_cast<int16_t>(listed.size()),
                                     {std::to_string(i), "1", "2000", "0", "0"});
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->newPerson) << '"' << names[i] << "\" taken for a person already listed";
        file = Apply(file, *s);
        listed.push_back(names[i]);
    }
    const ini::Document doc(file);
    EXPECT_EQ(doc.Read("AgeCalc", "Users"), std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        const auto user = doc.Read("AgeCalc", "User" + std::to_string(i + 1));
        ASSERT_TRUE(user);
        EXPECT_EQ(TypedName(*user), names[i]);
        EXPECT_EQ(doc.Read(StoredName(names[i]), "Day"), std::to_string(i)) << '"' << names[i] << '"';
    }
    EXPECT_EQ(TypedName(*doc.Read("AgeCalc", "LastUser")), names.back());
}

TEST(PeopleStore, LetterCaseStillNamesOnePersonWhenEscaped) {
    EXPECT_TRUE(people::SamePerson(" ANNA", " anna"));
    const std::string file = ini::WriteValue("", StoredName(" Ännä]"), "Day", "12");
    EXPECT_EQ(ini::Document(file).Read(StoredName(" äNNÄ]"), "Day"), "12");
}

TEST(PeopleStore, StoredTextsThatNoNameGivesReadAsThemselves) {
    for (const char* stored : {"%", "%zz", "%4", "%41nna", "Anna", ""}) EXPECT_EQ(TypedName(stored), stored);
}

TEST(PeopleStore, AnnaTwiceIsListedOnce) {
    const auto first = people::Store("Anna", {}, 0, kBirth);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->newPerson);
    EXPECT_EQ(first->writes, (std::vector<IniWrite>{
                                 {"AgeCalc", "LastUser", "Anna"},
                                 {"AgeCalc", "Users", "1"},
                                 {"AgeCalc", "User1", "Anna"},
                                 {"Anna", "Day", "07"},
                                 {"Anna", "Month", "10"},
                                 {"Anna", "Year", "1967"},
                                 {"Anna", "Hour", "00"},
                                 {"Anna", "Min", "00"},
                             }));
    const auto again = people::Store("anna", {"Anna"}, 1, {"1", "2", "1999", "3", "4"});
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->newPerson);
    EXPECT_EQ(again->newCount, 1);
    EXPECT_EQ(again->writes, (std::vector<IniWrite>{
                                 {"AgeCalc", "LastUser", "anna"},
                                 {"anna", "Day", "1"},
                                 {"anna", "Month", "2"},
                                 {"anna", "Year", "1999"},
                                 {"anna", "Hour", "3"},
                                 {"anna", "Min", "4"},
                             }));
    // The file keeps one section, named as first written.
    const std::string file = Apply(Apply("", *first), *again);
    EXPECT_EQ(file, "[AgeCalc]\r\nLastUser=anna\r\nUsers=1\r\nUser1=Anna\r\n"
                    "[Anna]\r\nDay=1\r\nMonth=2\r\nYear=1999\r\nHour=3\r\nMin=4\r\n");
}

TEST(PeopleStore, NothingForThePlaceholderOrAnEmptyName) {
    EXPECT_FALSE(people::Store("Dein Name hier", {}, 0, kBirth));
    EXPECT_FALSE(people::Store("", {}, 0, kBirth));
    const auto other = people::Store("dein name hier", {}, 0, kBirth);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->newPerson);
}

TEST(PeopleStore, AFullCountIsNotWrappedOrOverwritten) {
    const auto s = people::Store("Zoe", {"Anna"}, 32767, kBirth);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->newPerson);
    EXPECT_EQ(s->newCount, 32767);
    for (const IniWrite& w : s->writes) EXPECT_NE(w.key, "Users");
    EXPECT_EQ(s->writes.back(), (IniWrite{"Zoe", "Min", "00"}));
}

}  // namespace
