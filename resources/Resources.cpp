// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Resources.h"

#include "resources/ResourceTable.h"

#include <cctype>

namespace resources {
namespace {
// Each byte goes to toupper as unsigned char, so bytes above 127 do not reach it as negative
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// A linear scan in table order; the first entry whose type and name both match is returned.
std::optional<std::span<const uint8_t>> Find(std::string_view type, std::string_view name) {
    for (const Entry& e : Table())
        if (SameIgnoringCase(e.type, type) && SameIgnoringCase(e.name, name)) return e.bytes;
    return std::nullopt;
}

}  // namespace resources
