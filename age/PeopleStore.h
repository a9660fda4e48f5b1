// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The people of the age calculator in the settings file: section AgeCalc holds their number
// (Users), their names in the order first stored (User1, User2, ...) and the name last stored
// (LastUser); each person has a section of their own with the five birth fields as typed (Day,
// Month, Year, Hour, Min). Names match without regard to letter case, as the file's sections do.
//
// A name is written into the file as it was typed, both as a section name and as a value, unless
// the file could not give it back unchanged: a name with a blank at either end (the reader drops
// them) or a control character (a line break would split the line). Such a name is written as "%"
// followed by the name with every blank, "%", "[", "]", "=" and control character as "%" and two
// upper-case hex digits of its byte: " Anna" is stored as "%%20Anna". So is a name that would
// otherwise read back as such an escape ("%%20Anna" typed as it stands), so that every name comes
// back as typed. A name that is one of the program's own sections (Position, AgeCalc, Sound,
// Kalender, Bio, the section named by the program's title, in any letter case) is escaped the same
// way, "%Position", so that the person's fields never land among the program's settings.
//
// Earlier versions escaped more in the same way: every name holding "[", "]" or "=", or starting
// with "%" ("a]b" as "%a%5Db"), which the file gives back well. Their files hold those escapes as
// values and as section names, and settings files written elsewhere hold such names as typed
// ("[a]b]", "User1=a]b"). A stored text is taken for an escape only when this program could have
// written it: "%", then exactly the escape above of a name that the earlier versions escaped too.
// Anything else, "%Rabatt", "%41" or "%a%5db" included, is a name as it stands.
// A person's fields are looked up under the escaped section first and, when it holds none, under
// the name as typed, where the reader can find that.
#include "settings/Schema.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace people {

// The name box's text before anyone has typed a name.
inline constexpr std::string_view kNamePlaceholder = "Dein Name hier";

// The form a name takes in the settings file, as section name and as value; "" for "".
std::string StoredName(std::string_view typed);
// The name as typed, from its stored form; a stored text that StoredName cannot have given is a
// name of its own and comes back unchanged.
std::string TypedName(std::string_view stored);

// One value of the settings file; the empty text when it is missing or empty.
using IniReader = std::function<std::string(std::string_view section, std::string_view key)>;

// The keys of a person's section, in the order of the birth fields.
inline constexpr std::array<std::string_view, 5> kBirthKeys = {settings::kBirthDay.name, settings::kBirthMonth.name,
                                                               settings::kBirthYear.name, settings::kBirthHour.name,
                                                               settings::kBirthMinute.name};

// A person's section in the file and the five birth fields it holds.
struct Person {
    std::string section;               // where the person's fields are, or will be written
    std::array<std::string, 5> birth;  // empty texts when no section holds any
};
// Looks up the person of a typed name: the first of their possible sections that holds a birth
// field, else the section a first "Speichern" writes.
Person FindPerson(std::string_view typed, const IniReader& read);

// Two names are one person when they are equal without regard to letter case.
bool SamePerson(std::string_view a, std::string_view b);

struct IniWrite {
    std::string section, key, value;
    friend bool operator==(const IniWrite&, const IniWrite&) = default;
};
// A write of a key of a named section.
inline IniWrite WriteOf(const settings::Key& key, std::string value) {
    return {std::string(key.section), std::string(key.name), std::move(value)};
}

struct Storing {
    std::vector<IniWrite> writes;  // in the order they are made
    bool newPerson = false;        // the name joins the list as User<slot>; the count becomes newCount
    int16_t slot = 0;
    int16_t newCount = 0;
};

// The people as the settings file lists them now: the number in Users (nothing when it is missing
// or no number) and the names of User1 to User<Users> as typed, a missing one as an empty entry.
struct Listed {
    std::optional<int16_t> count;
    std::vector<std::string> names;
};
Listed ReadListed(const IniReader& read);

// Whether the name can be stored: its stored form is no longer than the file gives back.
bool FitsTheFile(std::string_view name);

// What "Speichern" writes for the name in the name box, the names the file lists now (User1 first),
// the number of stored people in the file, the five birth fields and the person's section
// (FindPerson): LastUser; for a new person the first free User key (one left empty, else the one
// after the count, with Users raised); then the five keys of the person's section. The list grows
// from the file as it is, not from what this program last saw: a person another program (a sync
// tool, an editor) added meanwhile keeps their place. Nothing for the placeholder (with regard to
// case), an empty name or one that does not fit the file. A store holding 32767 people lists no
// one more, rather than overwrite the last name; the birth fields are still written.
std::optional<Storing> Store(std::string_view name, const std::vector<std::string>& listed, int16_t userCount,
                             const std::array<std::string, 5>& birthFields, const std::string& section);

}  // namespace people
