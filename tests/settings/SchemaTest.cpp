// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Schema.h"

#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A person's section as the manual page writes it: [name], the name in italics.
constexpr std::string_view kPersonSection = "name";

std::string ShownAs(const settings::Key& k) {
    return "[" + std::string(k.PerPerson() ? kPersonSection : k.section) + "] " + std::string(k.name) +
           (k.numbered ? "<N>" : "");
}

// The keys that the SETTINGS section of the manual page lists: every tag line ".B [Section] Key,
// Key, ...". A numbered key shows as its first few (User1, User2, ...).
std::set<std::string> KeysOfTheManualPage(const std::string& page) {
    std::set<std::string> keys;
    std::istringstream lines(page);
    bool inSettings = false;
    const std::regex tag(R"(^\.B \[([^\]]+)\] (.+)$)");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(".SH ")) inSettings = line == ".SH SETTINGS";
        if (!inSettings) continue;
        for (const char* font : {"\\fB", "\\fR", "\\fI"}) {
            for (size_t at; (at = line.find(font)) != std::string::npos;) line.erase(at, 3);
        }
        std::smatch m;
        if (!std::regex_match(line, m, tag)) continue;
        std::istringstream names(m[2].str());
        for (std::string name; std::getline(names, name, ',');) {
            name.erase(0, name.find_first_not_of(' '));
            if (name == "...") continue;
            // User1, User2: the numbered key User.
            const size_t digits = name.find_last_not_of("0123456789") + 1;
            if (digits < name.size()) name = name.substr(0, digits) + "<N>";
            keys.insert("[" + m[1].str() + "] " + name);
        }
    }
    return keys;
}

TEST(SettingsSchema, TheManualPageListsExactlyTheKeysOfTheTable) {
    const std::string page = testing_support::ReadFile(KV_MANUAL_PAGE);
    ASSERT_FALSE(page.empty()) << KV_MANUAL_PAGE;
    std::set<std::string> table;
    for (const settings::Key* k : settings::AllKeys()) table.insert(ShownAs(*k));
    EXPECT_EQ(KeysOfTheManualPage(page), table);
}

TEST(SettingsSchema, EveryKeySaysWhereItLivesWhatItHoldsAndWhoReadsAndWritesIt) {
    std::set<std::string> seen;
    for (const settings::Key* k : settings::AllKeys()) {
        EXPECT_TRUE(seen.insert(ShownAs(*k) + (k->file == settings::Key::File::Day ? " (day file)" : "")).second)
            << ShownAs(*k) << " twice";
        EXPECT_FALSE(k->name.empty());
        EXPECT_FALSE(k->missing.empty()) << ShownAs(*k);
        EXPECT_FALSE(k->holds.empty()) << ShownAs(*k);
        EXPECT_FALSE(k->readBy.empty()) << ShownAs(*k);
        EXPECT_FALSE(k->writtenBy.empty()) << ShownAs(*k);
        // A person's section is named at run time; a day file has no people.
        EXPECT_FALSE(k->PerPerson() && k->file == settings::Key::File::Day) << ShownAs(*k);
    }
    EXPECT_EQ(settings::kTitleSection, Commands::AppTitle);
}

}  // namespace
