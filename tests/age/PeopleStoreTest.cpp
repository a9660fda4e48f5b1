// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "age/PeopleStore.h"

#include "settings/IniText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using people::IniWrite;
using people::StoredName;
using people::TypedName;

const std::array<std::string, 5> kBirth = {"07", "10", "1967", "00", "00"};

std::string Apply(std::string file, const people::Storing& s) {
    for (const IniWrite& w : s.writes) file = ini::WriteValue(file, w.section, w.key, w.value);
    return file;
}

people::IniReader ReaderOf(const std::string& file) {
    return [doc = std::make_shared<ini::Document>(file)](std::string_view section, std::string_view key) {
        return doc->Read(section, key).value_or("");
    };
}

// "Speichern" for a name into a file, as the age calculator does it.
std::string StoreInto(const std::string& file, std::string_view name, std::vector<std::string>& listed,
                      const std::array<std::string, 5>& birth) {
    const auto s = people::Store(name, listed, static_cast<int16_t>(listed.size()), birth,
                                 people::FindPerson(name, ReaderOf(file)).section);
    if (!s) return file;
    if (s->newPerson) listed.emplace_back(name);
    return Apply(file, *s);
}

TEST(PeopleStore, NamesTheFileGivesBackAreStoredAsTyped) {
    for (const char* name : {"Anna", "Positionen", "anna maria", "O'Neill", "Zoë Ärger", "50%", "a%20b", "Dr. X (Oma)",
                             "a=b", "x]", "a]b", "[x]", "%Rabatt", "%41", "%", "%a%5db"})
        EXPECT_EQ(StoredName(name), name);
}

TEST(PeopleStore, NamesTheFileCannotHoldComeBackThroughIt) {
    // Each name is a person of its own; stored one after another, each reads back its own fields
    // and the list reads back every name as typed.
    const std::vector<std::string> names = {
        "Anna", " Anna", "Anna ",    "  Anna", "a]b",  "a=b", "[x]",  "a\nb",   "a b",     "a\tb", "a\rb",
        "%",    "%41",   "%%20Anna", "50%",    "\x01", " ",   "Zoë ", "%a%5Db", "%Rabatt", "x]",   "[a=b]",
    };
    std::string file;
    std::vector<std::string> listed;
    for (size_t i = 0; i < names.size(); ++i) {
        file = StoreInto(file, names[i], listed, {std::to_string(i), "1", "2000", "0", "0"});
        ASSERT_EQ(listed.size(), i + 1) << '"' << names[i] << "\" taken for a person already listed";
    }
    const ini::Document doc(file);
    EXPECT_EQ(doc.Read("AgeCalc", "Users"), std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        const auto user = doc.Read("AgeCalc", "User" + std::to_string(i + 1));
        ASSERT_TRUE(user);
        EXPECT_EQ(TypedName(*user), names[i]);
        EXPECT_EQ(people::FindPerson(names[i], ReaderOf(file)).birth[0], std::to_string(i)) << '"' << names[i] << '"';
    }
    EXPECT_EQ(TypedName(*doc.Read("AgeCalc", "LastUser")), names.back());
}

TEST(PeopleStore, LetterCaseStillNamesOnePersonWhenEscaped) {
    EXPECT_TRUE(people::SamePerson(" ANNA", " anna"));
    const std::string file = ini::WriteValue("", StoredName(" Ännä]"), "Day", "12");
    EXPECT_EQ(ini::Document(file).Read(StoredName(" äNNÄ]"), "Day"), "12");
}

TEST(PeopleStore, AStoredTextIsAnEscapeOnlyWhenThisProgramWritesItSo) {
    const std::pair<const char*, const char*> cases[] = {
        // Escapes of names that need them, as every version wrote them.
        {"%%20Anna", " Anna"},
        {"%Anna%20", "Anna "},
        {"%a%0Ab", "a\nb"},
        // Escapes only earlier versions wrote.
        {"%a%5Db", "a]b"},
        {"%a%3Db", "a=b"},
        {"%%25Rabatt", "%Rabatt"},
        // Names as they stand, from files written elsewhere.
        {"%Rabatt", "%Rabatt"},
        {"%41", "%41"},        // "A" is no name anyone escaped
        {"%a%5db", "%a%5db"},  // not the spelling this program writes
        {"%%20", " "},
        {"%", "%"},
        {"%zz", "%zz"},
        {"%4", "%4"},
        {"Anna", "Anna"},
        {"", ""},
    };
    for (const auto& [stored, typed] : cases) EXPECT_EQ(TypedName(stored), typed) << '"' << stored << '"';
}

TEST(PeopleStore, FilesOfEarlierVersionsKeepTheirPeople) {
    // Written by an earlier version: "a]b" and " Anna" escaped, values and sections alike.
    const std::string earlier =
        "[AgeCalc]\r\nLastUser=%a%5Db\r\nUsers=3\r\nUser1=%a%5Db\r\nUser2=%%20Anna\r\n"
        "User3=Carla\r\n[%a%5Db]\r\nDay=1\r\nYear=1901\r\n[%%20Anna]\r\nDay=2\r\n"
        "Year=1902\r\n[Carla]\r\nDay=3\r\nYear=1903\r\n";
    const ini::Document doc(earlier);
    std::vector<std::string> listed;
    for (int i = 1; i <= 3; ++i) listed.push_back(TypedName(*doc.Read("AgeCalc", "User" + std::to_string(i))));
    EXPECT_EQ(listed, (std::vector<std::string>{"a]b", " Anna", "Carla"}));
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(people::FindPerson(listed[i], ReaderOf(earlier)).birth[2], "190" + std::to_string(i + 1))
            << listed[i];

    // Storing them again changes their own sections and adds none.
    std::string file = earlier;
    file = StoreInto(file, "a]b", listed, {"9", "9", "1999", "0", "0"});
    file = StoreInto(file, " anna", listed, {"8", "8", "1988", "0", "0"});
    EXPECT_EQ(listed.size(), 3u);
    const ini::Document after(file);
    EXPECT_EQ(after.Read("%a%5Db", "Year"), "1999");
    EXPECT_EQ(after.Read("%%20Anna", "Year"), "1988");
    EXPECT_FALSE(after.Read("a]b", "Year"));
    EXPECT_EQ(TypedName(*after.Read("AgeCalc", "LastUser")), " anna");
}

TEST(PeopleStore, SectionsNamedAsTypedElsewhereAreFound) {
    const std::string windows =
        "[AgeCalc]\r\nUsers=4\r\nUser1=a=b\r\nUser2=x]\r\nUser3=a]b\r\nUser4=%Rabatt\r\n"
        "[a=b]\r\nDay=1\r\n[x]]\r\nDay=2\r\n[a]b]\r\nDay=3\r\n[%Rabatt]\r\nDay=4\r\n";
    const ini::Document doc(windows);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = TypedName(*doc.Read("AgeCalc", "User" + std::to_string(i)));
        const people::Person p = people::FindPerson(name, ReaderOf(windows));
        EXPECT_EQ(p.birth[0], std::to_string(i)) << name;
        EXPECT_EQ(p.section, name) << "stored again where it was found";
    }
    // A name whose escaped form the reader needs is never looked up as typed: " a=b" is not "a=b".
    EXPECT_EQ(people::FindPerson(" a=b", ReaderOf(windows)).birth[0], "");
    EXPECT_EQ(people::FindPerson("%%20Anna", ReaderOf("[%%20Anna]\r\nDay=5\r\n")).birth[0], "");
}

TEST(PeopleStore, ANameTheFileCannotGiveBackWholeIsRefused) {
    const std::string longest(2047, 'x');
    EXPECT_TRUE(people::FitsTheFile(longest));
    EXPECT_TRUE(people::Store(longest, {}, 0, kBirth, longest));
    const std::string tooLong(2048, 'x');
    EXPECT_FALSE(people::FitsTheFile(tooLong));
    EXPECT_FALSE(people::Store(tooLong, {}, 0, kBirth, tooLong));
    // Counted as stored: 700 blanks inside a name that is escaped take three characters each.
    const std::string escaped = " " + std::string(700, ' ') + "x";
    EXPECT_FALSE(people::FitsTheFile(escaped));
    EXPECT_TRUE(people::FitsTheFile("ä" + std::string(2046, 'a'))) << "characters, not bytes";
}

TEST(PeopleStore, AnnaTwiceIsListedOnce) {
    const auto first = people::Store("Anna", {}, 0, kBirth, "Anna");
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
    const auto again = people::Store("anna", {"Anna"}, 1, {"1", "2", "1999", "3", "4"}, "anna");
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
    EXPECT_EQ(file,
              "[AgeCalc]\r\nLastUser=anna\r\nUsers=1\r\nUser1=Anna\r\n"
              "[Anna]\r\nDay=1\r\nMonth=2\r\nYear=1999\r\nHour=3\r\nMin=4\r\n");
}

TEST(PeopleStore, NothingForThePlaceholderOrAnEmptyName) {
    EXPECT_FALSE(people::Store("Dein Name hier", {}, 0, kBirth, "Dein Name hier"));
    EXPECT_FALSE(people::Store("", {}, 0, kBirth, ""));
    const auto other = people::Store("dein name hier", {}, 0, kBirth, "dein name hier");
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->newPerson);
}

TEST(PeopleStore, AFullCountIsNotWrappedOrOverwritten) {
    const auto s = people::Store("Zoe", {"Anna"}, 32767, kBirth, "Zoe");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->newPerson);
    EXPECT_EQ(s->newCount, 32767);
    for (const IniWrite& w : s->writes) EXPECT_NE(w.key, "Users");
    EXPECT_EQ(s->writes.back(), (IniWrite{"Zoe", "Min", "00"}));
}

// A person named as one of the program's own sections, in any letter case, gets a section of their
// own; the program's settings stay as they were, and the person is found again by the name.
TEST(PeopleStore, ThePeopleNeverWriteIntoTheProgramsOwnSections) {
    const std::string settings =
        "[Position]\r\nTop=1500\r\n[Sound]\r\nSekunden=0\r\n[Kalender]\r\nStartday=1\r\n[Bio]\r\nTop=9\r\n"
        "[Orlo's Kronavel]\r\nWinStart=0\r\n";
    std::string file = settings;
    std::vector<std::string> listed;
    const std::vector<std::string> names = {"Position", "SOUND", "kalender", "Bio", "AgeCalc", "orlo's kronavel"};
    for (size_t i = 0; i < names.size(); ++i)
        file = StoreInto(file, names[i], listed, {std::to_string(i + 1), "1", "2000", "0", "0"});
    const ini::Document doc(file);
    for (const char* section : {"Position", "Sound", "Kalender", "Bio", "Orlo's Kronavel"})
        EXPECT_FALSE(doc.Read(section, "Day")) << section;
    EXPECT_TRUE(file.starts_with(settings)) << file;
    EXPECT_EQ(doc.Read("AgeCalc", "User1"), "%Position");
    EXPECT_EQ(doc.Read("%Position", "Day"), "1");
    const people::Listed back = people::ReadListed(ReaderOf(file));
    EXPECT_EQ(back.names, names);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(people::FindPerson(names[i], ReaderOf(file)).birth[0], std::to_string(i + 1)) << names[i];
    // Written elsewhere: the escaped section of a name of the program's reads back as that name.
    EXPECT_EQ(TypedName("%Position"), "Position");
    EXPECT_EQ(TypedName("%Positionen"), "%Positionen");
}

// The list grows from the file as it is: a person another program added meanwhile keeps their
// place, and a new person takes the first entry left empty.
TEST(PeopleStore, TheListGrowsFromTheFileNotFromMemory) {
    const std::string file = "[AgeCalc]\r\nUsers=2\r\nUser1=Alt\r\nUser2=Synced\r\n[Synced]\r\nDay=1\r\n";
    const people::Listed now = people::ReadListed(ReaderOf(file));
    ASSERT_EQ(now.count, 2);
    const auto s = people::Store("Neu", now.names, *now.count, kBirth, "Neu");
    ASSERT_TRUE(s && s->newPerson);
    const std::string after = Apply(file, *s);
    EXPECT_EQ(people::ReadListed(ReaderOf(after)).names, (std::vector<std::string>{"Alt", "Synced", "Neu"}));
    // Listed under another case: the same person, no second entry.
    const auto same = people::Store("SYNCED", now.names, *now.count, kBirth, "Synced");
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->newPerson);

    const std::string gap = "[AgeCalc]\r\nUsers=3\r\nUser1=Alt\r\nUser3=Drei\r\n";
    const people::Listed withGap = people::ReadListed(ReaderOf(gap));
    const auto filled = people::Store("Neu", withGap.names, *withGap.count, kBirth, "Neu");
    ASSERT_TRUE(filled && filled->newPerson);
    EXPECT_EQ(filled->slot, 2);
    EXPECT_EQ(filled->newCount, 3);
    EXPECT_EQ(people::ReadListed(ReaderOf(Apply(gap, *filled))).names,
              (std::vector<std::string>{"Alt", "Neu", "Drei"}));
}

}  // namespace
