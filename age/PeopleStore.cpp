#include "age/PeopleStore.h"

#include "settings/Codepage.h"

#include <limits>

namespace people {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool IsSpecial(char c) { return c == '[' || c == ']' || c == '='; }

// The file gives the name back unchanged as a section name and as a value.
bool Plain(std::string_view name) {
    if (name.empty() || name.front() == '%' || IsBlank(name.front()) || IsBlank(name.back())) return false;
    for (const char c : name) {
        if (IsControl(static_cast<unsigned char>(c)) || IsSpecial(c)) return false;
    }
    return true;
}

bool Escaped(char c) { return IsControl(static_cast<unsigned char>(c)) || IsSpecial(c) || c == ' ' || c == '%'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string StoredName(std::string_view typed) {
    if (typed.empty() || Plain(typed)) return std::string(typed);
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

std::string TypedName(std::string_view stored) {
    if (!stored.starts_with('%')) return std::string(stored);
    std::string typed;
    for (size_t i = 1; i < stored.size(); ++i) {
        if (stored[i] != '%') {
            typed += stored[i];
            continue;
        }
        const int high = i + 2 < stored.size() ? HexValue(stored[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(stored[i + 2]) : -1;
        if (low < 0) return std::string(stored);
        typed += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // A plain name is never stored in this form: the text was a name of its own.
    if (typed.empty() || Plain(typed)) return std::string(stored);
    return typed;
}

bool SamePerson(std::string_view a, std::string_view b) { return codepage::EqualIgnoringCase(a, b); }

std::optional<Storing> Store(std::string_view name, const std::vector<std::string>& listed, int16_t userCount,
                             const std::array<std::string, 5>& birthFields) {
    if (name.empty() || name == kNamePlaceholder) return std::nullopt;
    const std::string stored = StoredName(name);
    Storing s;
    s.newCount = userCount;
    s.writes.push_back({"AgeCalc", "LastUser", stored});
    bool known = false;
    for (const std::string& entry : listed) known = known || SamePerson(entry, name);
    if (!known && userCount < std::numeric_limits<int16_t>::max()) {
        s.newPerson = true;
        s.newCount = static_cast<int16_t>(userCount + 1);
        s.writes.push_back({"AgeCalc", "Users", std::to_string(s.newCount)});
        s.writes.push_back({"AgeCalc", "User" + std::to_string(s.newCount), stored});
    }
    for (size_t i = 0; i < kBirthKeys.size(); ++i) s.writes.push_back({stored, std::string(kBirthKeys[i]), birthFields[i]});
    return s;
}

}  // namespace people
