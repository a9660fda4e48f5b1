// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of compiled-in resources; its definition is generated at build time from the files
// listed in resources/CMakeLists.txt.
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

struct Entry {
    std::string_view type;
    std::string_view name;
    std::span<const uint8_t> bytes;
};

std::span<const Entry> Table();

}  // namespace resources
