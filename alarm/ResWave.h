// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recordings among the program's resources, played by name.
#include <string_view>

namespace ResWave {

// Plays the recording of type "WAVE" called name ("alarm", "hchime", "mchime", "schime"; letter
// case does not matter) and returns when it has ended. An unknown name or a damaged recording
// plays nothing, and so does a machine without a sound device.
void PlayResWave(std::string_view name);

}  // namespace ResWave
