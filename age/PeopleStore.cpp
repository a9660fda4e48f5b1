// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "age/PeopleStore.h"

#include "base/Codepage.h"
#include "base/TextNumber.h"
#include "settings/IniText.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace people {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool IsSpecial(char c) { return c == '[' || c == ']' || c == '='; }

bool HasControl(std::string_view name) {
    for (const char c : name) {
        if (IsControl(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

// The reader gives the name back as it stands, as a section name and as a value.
bool Readable(std::string_view name) {
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) && !HasControl(name);
}

// A name that earlier versions stored as it stands; every other one they escaped.
bool PlainBefore(std::string_view name) {
    if (!Readable(name) || name.front() == '%') return false;
    for (const char c : name) {
        if (IsSpecial(c)) return false;
    }
    return true;
}

// The program's own sections: a person of such a name (in any letter case) would write the birth
// fields into them, and the program would read its settings from the person's.
bool Reserved(std::string_view name) {
    for (const settings::Key* key : settings::AllKeys()) {
        if (key->file == settings::Key::File::Settings && !key->PerPerson() && SamePerson(name, key->section))
            return true;
    }
    return false;
}

bool Escaped(char c) { return IsControl(static_cast<unsigned char>(c)) || IsSpecial(c) || c == ' ' || c == '%'; }

std::string Escape(std::string_view typed) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "%";
    for (const char c : typed) {
        if (!Escaped(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The name an escape stands for; nothing when the text is no escape this program writes.
std::optional<std::string> Unescape(std::string_view stored) {
    if (!stored.starts_with('%')) return std::nullopt;
    std::string typed;
    for (size_t i = 1; i < stored.size(); ++i) {
        if (stored[i] != '%') {
            typed += stored[i];
            continue;
        }
        const int high = i + 2 < stored.size() ? HexValue(stored[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(stored[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        typed += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Only the one spelling Escape gives, and only of a name that was escaped: "%Rabatt" decodes to
    // "Rabatt", which no version wrote that way, so it is a name of its own.
    if (typed.empty() || (PlainBefore(typed) && !Reserved(typed)) || Escape(typed) != stored) return std::nullopt;
    return typed;
}

size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string StoredName(std::string_view typed) {
    if (typed.empty()) return {};
    if (!Readable(typed) || Reserved(typed) || Unescape(typed)) return Escape(typed);
    return std::string(typed);
}

std::string TypedName(std::string_view stored) {
    if (auto typed = Unescape(stored)) return std::move(*typed);
    return std::string(stored);
}

Person FindPerson(std::string_view typed, const IniReader& read) {
    const std::string stored = StoredName(typed);
    // The escaped section (this version's, or an earlier one's), then the name as typed where the
    // reader finds a section of that name.
    std::vector<std::string> sections;
    if (!typed.empty() && (!PlainBefore(typed) || Reserved(typed))) sections.push_back(Escape(typed));
    if (stored == typed) sections.push_back(stored);
    for (const std::string& section : sections) {
        Person p{section, {}};
        bool found = false;
        for (size_t i = 0; i < kBirthKeys.size(); ++i) {
            p.birth[i] = read(section, kBirthKeys[i]);
            found = found || !p.birth[i].empty();
        }
        if (found) return p;
    }
    return {stored, {}};
}

bool SamePerson(std::string_view a, std::string_view b) { return codepage::EqualIgnoringCase(a, b); }

Listed ReadListed(const IniReader& read) {
    Listed l;
    const std::string users = read(settings::kUserCount.section, settings::kUserCount.name);
    if (users.empty()) return l;
    l.count = text::TextToInt16(users);
    for (int i = 1; i <= l.count.value_or(0); ++i)
        l.names.push_back(TypedName(read(settings::kUser.section, settings::kUser.Numbered(i))));
    return l;
}

bool FitsTheFile(std::string_view name) { return CharacterCount(StoredName(name)) <= ini::kMaxValueLength; }

std::optional<Storing> Store(std::string_view name, const std::vector<std::string>& listed, int16_t userCount,
                             const std::array<std::string, 5>& birthFields, const std::string& section) {
    if (name.empty() || name == kNamePlaceholder || !FitsTheFile(name)) return std::nullopt;
    const std::string stored = StoredName(name);
    Storing s;
    s.newCount = userCount;
    s.writes.push_back(WriteOf(settings::kLastUser, stored));
    bool known = false;
    std::optional<int16_t> freeSlot;
    for (size_t i = 0; i < listed.size() && std::cmp_less(i, userCount); ++i) {
        known = known || SamePerson(listed[i], name);
        if (listed[i].empty() && !freeSlot) freeSlot = static_cast<int16_t>(i + 1);
    }
    if (!known && (freeSlot || userCount < std::numeric_limits<int16_t>::max())) {
        s.newPerson = true;
        s.slot = freeSlot.value_or(static_cast<int16_t>(std::max<int16_t>(userCount, 0) + 1));
        s.newCount = std::max(userCount, s.slot);
        if (s.newCount != userCount) s.writes.push_back(WriteOf(settings::kUserCount, std::to_string(s.newCount)));
        s.writes.push_back({std::string(settings::kUser.section), settings::kUser.Numbered(s.slot), stored});
    }
    for (size_t i = 0; i < kBirthKeys.size(); ++i)
        s.writes.push_back({section, std::string(kBirthKeys[i]), birthFields[i]});
    return s;
}

}  // namespace people
