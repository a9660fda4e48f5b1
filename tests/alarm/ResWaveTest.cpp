// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/ResWave.h"

#include "resources/Resources.h"
#include "tests/FakeSound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The recordings end with their samples, so these are the image's last data-size bytes.
std::vector<uint8_t> DataChunk(const char* name, size_t dataBytes) {
    // A missing resource, or one shorter than the expected sample size, yields an empty vector, so
    // the comparison fails instead of reading before the image's start.
    const auto image = resources::Find("WAVE", name);
    if (!image || image->size() < dataBytes) return {};
    return {image->end() - static_cast<std::ptrdiff_t>(dataBytes), image->end()};
}

// Each case pairs a name as asked, in any letter case, with the upper-case resource it must play,
// that recording's format and the byte size of its samples.
TEST(PlayResWave, PlaysTheNamedRecordingWhateverTheLetterCase) {
    struct Case {
        const char* asked;
        const char* resource;
        platform::PcmFormat format;
        size_t dataBytes;
    } cases[] = {
        {"alarm", "ALARM", {2, 22050, 8}, 22866},    {"ALARM", "ALARM", {2, 22050, 8}, 22866},
        {"hchime", "HCHIME", {1, 22050, 16}, 29352}, {"mChime", "MCHIME", {2, 22050, 8}, 12600},
        {"schime", "SCHIME", {1, 44100, 16}, 17224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // A fresh recorder, in force only for this iteration, so Played() holds just this one
        // call.
        platform::SoundRecorder recorder;
        platform::ScopedSoundOutput use(recorder);
        ResWave::PlayResWave(c.asked);
        ASSERT_EQ(recorder.Played().size(), 1u);
        EXPECT_EQ(recorder.Played()[0].format, c.format);
        EXPECT_EQ(recorder.Played()[0].samples, DataChunk(c.resource, c.dataBytes));
    }
}

TEST(PlayResWave, UnknownNamesPlayNothing) {
    platform::SoundRecorder recorder;
    platform::ScopedSoundOutput use(recorder);
    // Names that only resemble a recording (extension, trailing space, prefix, the resource type
    // itself) must not match.
    for (const char* name : {"", "alarm.wav", "alarm ", "alar", "chime", "WAVE"}) ResWave::PlayResWave(name);
    EXPECT_TRUE(recorder.Played().empty());
}

}  // namespace
