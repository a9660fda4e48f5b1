// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAVE reader over any bytes: no crash, and an image it accepts is one the player can hand to
// the sound device as it stands: a format it plays, and whole frames that lie inside the image.
#include "alarm/WaveImage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<wave::Image> image = wave::Read({data, size});
    if (!image) return 0;
    const platform::PcmFormat& f = image->format;
    KV_FUZZ_CHECK(f.channels == 1 || f.channels == 2, "%u channels", f.channels);
    KV_FUZZ_CHECK(f.bitsPerSample == 8 || f.bitsPerSample == 16, "%u bits", f.bitsPerSample);
    KV_FUZZ_CHECK(f.sampleRate > 0, "rate 0");
    KV_FUZZ_CHECK(image->samples.size() % f.FrameBytes() == 0, "%zu bytes in frames of %u", image->samples.size(),
                  f.FrameBytes());
    const uint8_t* begin = image->samples.data();
    KV_FUZZ_CHECK(image->samples.empty() || (begin >= data && begin + image->samples.size() <= data + size),
                  "samples outside the image");
    return 0;
}
