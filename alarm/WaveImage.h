// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a RIFF WAVE image that lies complete in memory, as the recordings among the resources do.
#include "platform/Sound.h"

#include <cstdint>
#include <optional>
#include <span>

namespace wave {

struct Image {
    platform::PcmFormat format;
    // The sample bytes inside the image (not a copy), whole frames only.
    std::span<const uint8_t> samples;
};

// The format and samples of a PCM WAVE image (1 or 2 channels, 8 or 16 bits). Chunks other than
// "fmt " and "data" are skipped. Nothing for an image that is truncated or damaged, or whose
// samples this program cannot play.
std::optional<Image> Read(std::span<const uint8_t> image);

}  // namespace wave
