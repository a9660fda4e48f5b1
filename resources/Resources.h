// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own resources (recordings, pictures), compiled into the executable so that a copy
// of that one file runs from any folder.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace resources {

// The bytes of the resource of the given type ("WAVE", ...) and name, both found without regard
// to letter case; nothing when there is no such resource.
std::optional<std::span<const uint8_t>> Find(std::string_view type, std::string_view name);

}  // namespace resources
