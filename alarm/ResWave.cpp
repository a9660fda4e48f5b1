// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ResWave.h"

#include "alarm/WaveImage.h"
#include "platform/Sound.h"
#include "resources/Resources.h"

namespace ResWave {

void PlayResWave(std::string_view name) {
    const auto bytes = resources::Find("WAVE", name);
    if (!bytes) return;
    // The samples span points into the resource bytes, so nothing is copied; a data chunk shorter
    // than one frame gives empty samples and is skipped.
    const auto wave = wave::Read(*bytes);
    if (!wave || wave->samples.empty()) return;
    platform::sound().Play(wave->format, wave->samples);
}

}  // namespace ResWave
