#pragma once
// The people of the age calculator in the settings file: section AgeCalc holds their number
// (Users), their names in the order first stored (User1, User2, ...) and the name last stored
// (LastUser); each person has a section of their own with the five birth fields as typed (Day,
// Month, Year, Hour, Min). Names match without regard to letter case, as the file's sections do.
//
// A name is written into the file as it was typed, both as a section name and as a value, unless
// the file could not give it back unchanged: a name with a leading or trailing blank (the file
// drops them), a control character (a line break would split the line), "[", "]" or "=" (which
// other readers of the format take as the end of a section name or of a key), or a leading "%".
// Such a name is written as "%" followed by the name with each of those characters, every blank
// and every "%" as "%" and two hex digits of its byte: " Anna" is stored as "%%20Anna", "a]b" as
// "%a%5Db". An ordinary name never starts with "%", so the two forms cannot be mistaken for each
// other, and letter case survives the escape, so "%%20Anna" and "%%20ANNA" still name one person.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace people {

// The name box's text before anyone has typed a name.
inline constexpr std::string_view kNamePlaceholder = "Dein Name hier";

// The form a name takes in the settings file, as section name and as value; "" for "".
std::string StoredName(std::string_view typed);
// The name as typed, from its stored form; a stored text that StoredName cannot have given is a
// name of its own and comes back unchanged.
std::string TypedName(std::string_view stored);

// Two names are one person when they are equal without regard to letter case.
bool SamePerson(std::string_view a, std::string_view b);

struct IniWrite {
    std::string section, key, value;
    friend bool operator==(const IniWrite&, const IniWrite&) = default;
};

// The keys of a person's section, in the order of the birth fields.
inline constexpr std::array<std::string_view, 5> kBirthKeys = {"Day", "Month", "Year", "Hour", "Min"};

struct Storing {
    std::vector<IniWrite> writes;  // in the order they are made
    bool newPerson = false;        // the name joins the list; the count becomes newCount
    int16_t newCount = 0;
};

// What "Speichern" writes for the name in the name box, the names the list holds, the number of
// stored people and the five birth fields: LastUser; for a new person Users with the raised count
// and the new User key; then the five keys of the person's section. Nothing for the placeholder
// (with regard to case) or an empty name. A store holding 32767 people lists no one more, rather
// than overwrite the last name; the birth fields are still written.
std::optional<Storing> Store(std::string_view name, const std::vector<std::string>& listed, int16_t userCount,
                             const std::array<std::string, 5>& birthFields);

}  // namespace people
