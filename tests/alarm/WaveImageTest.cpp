// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/WaveImage.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Append32(Bytes& b, uint32_t v) {
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, v);
}

struct Chunk {
    std::string id;
    Bytes body;
};

Bytes FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t extra = 0) {
    Bytes b(16 + extra, 0);
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    Put16(b, 0, tag);
    Put16(b, 2, channels);
    Put32(b, 4, rate);
    Put32(b, 8, rate * block);
    Put16(b, 12, block);
    Put16(b, 14, bits);
    return b;
}

// A RIFF WAVE image of the given chunks, each odd-sized one followed by its pad byte.
Bytes Riff(const std::vector<Chunk>& chunks) {
    Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        b.insert(b.end(), c.id.begin(), c.id.end());
        Append32(b, static_cast<uint32_t>(c.body.size()));
        b.insert(b.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2) b.push_back(0);
    }
    Put32(b, 4, static_cast<uint32_t>(b.size() - 8));
    return b;
}

Bytes Ramp(uint8_t first, size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(first + i);
    return b;
}

Bytes AsBytes(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

bool Inside(std::span<const uint8_t> part, const Bytes& whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// ----------------------------------------------------------------------------- the recordings

struct Recording {
    const char* name;
    platform::PcmFormat format;
    size_t dataBytes;
    size_t imageBytes;
};

const Recording kRecordings[] = {
    {"ALARM", {2, 22050, 8}, 22866, 22912},
    {"HCHIME", {1, 22050, 16}, 29352, 33448},
    {"MCHIME", {2, 22050, 8}, 12600, 12644},
    {"SCHIME", {1, 44100, 16}, 17224, 21320},
};

// Sample n of an image as a fraction of full scale.
double Level(const wave::Image& w, size_t n) {
    if (w.format.bitsPerSample == 8) return (w.samples[n] - 128) / 128.0;
    return static_cast<int16_t>(w.samples[2 * n] | w.samples[2 * n + 1] << 8) / 32768.0;
}

TEST(Recordings, HaveTheirFormatSizesAndAGentleShape) {
    for (const Recording& r : kRecordings) {
        SCOPED_TRACE(r.name);
        const auto image = resources::Find("WAVE", r.name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), r.imageBytes);
        const auto wave = wave::Read(*image);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->format, r.format);
        EXPECT_EQ(wave->samples.size(), r.dataBytes);

        // Heard every second or every minute: clearly audible, never clipped or startling, and no
        // click where the sound starts or stops.
        const size_t count = wave->samples.size() / (wave->format.bitsPerSample / 8);
        double peak = 0;
        for (size_t n = 0; n < count; ++n) peak = std::max(peak, std::abs(Level(*wave, n)));
        EXPECT_GT(peak, 0.15);
        EXPECT_LT(peak, 0.75);
        for (size_t n : {size_t{0}, size_t{1}, count - 2, count - 1}) EXPECT_LT(std::abs(Level(*wave, n)), 0.01) << n;
    }
}

// ----------------------------------------------------------------------------- layouts it reads

TEST(WaveRead, SkipsOtherChunksAndFindsTheSamplesInPlace) {
    const Bytes samples = Ramp(1, 8);
    const Bytes odd = Ramp(100, 5);
    struct Case {
        const char* what;
        Bytes image;
    } cases[] = {
        {"plain", Riff({{"fmt ", FmtBody(1, 2, 22050, 8)}, {"data", samples}})},
        {"LIST of odd size first", Riff({{"LIST", odd}, {"fmt ", FmtBody(1, 2, 22050, 8)}, {"data", samples}})},
        {"zero-filled PAD before the samples",
         Riff({{"fmt ", FmtBody(1, 2, 22050, 8)}, {"PAD ", Bytes(4044, 0)}, {"data", samples}})},
        {"fmt with extension field, odd chunks around the samples",
         Riff({{"fmt ", FmtBody(1, 2, 22050, 8, 2)}, {"junk", Ramp(7, 3)}, {"data", samples}, {"LIST", odd}})},
        {"samples before the format", Riff({{"data", samples}, {"fmt ", FmtBody(1, 2, 22050, 8)}})},
        {"bytes after the RIFF end",
         [&] {
             Bytes b = Riff({{"fmt ", FmtBody(1, 2, 22050, 8)}, {"data", samples}});
             b.insert(b.end(), {0xde, 0xad, 0xbe, 0xef, 0xff, 0xff, 0xff, 0xff, 0});
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wave = wave::Read(c.image);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->format, (platform::PcmFormat{2, 22050, 8}));
        EXPECT_EQ(AsBytes(wave->samples), samples);
        EXPECT_TRUE(Inside(wave->samples, c.image));
    }
}

TEST(WaveRead, LastOddChunkMayLackItsPadByte) {
    Bytes image = Riff({{"fmt ", FmtBody(1, 1, 8000, 8)}, {"data", Ramp(1, 5)}});
    image.pop_back();
    Put32(image, 4, static_cast<uint32_t>(image.size() - 8));
    const auto wave = wave::Read(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(AsBytes(wave->samples), Ramp(1, 5));
}

TEST(WaveRead, PlaysWholeFramesOnly) {
    // 16-bit stereo: 4 bytes a frame, so the last 2 of 10 bytes are half a frame.
    const Bytes image = Riff({{"fmt ", FmtBody(1, 2, 44100, 16)}, {"data", Ramp(1, 10)}});
    const auto wave = wave::Read(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(AsBytes(wave->samples), Ramp(1, 8));
}

// ----------------------------------------------------------------------------- damaged images

// Offsets in the image below: 4 RIFF size, 8 "WAVE", 12 "fmt ", 16 its size, 20 format tag,
// 22 channels, 24 rate, 34 bits, 36 "LIST", 40 its size, 48 "data", 52 its size, 56 samples,
// 64 "cue ", 68 its size, 72 its body, 76 end.
Bytes GoodImage() {
    return Riff(
        {{"fmt ", FmtBody(1, 2, 22050, 16)}, {"LIST", Ramp(1, 3)}, {"data", Ramp(10, 8)}, {"cue ", Ramp(0, 4)}});
}

TEST(WaveRead, DamagedImagesGiveNothing) {
    struct Case {
        const char* what;
        size_t at;       // where to write
        uint32_t value;  // written as 32 bits, or 16 bits when wide is false
        bool wide;
    } corruptions[] = {
        {"not RIFF", 0, 0x58464952 /* RIFX */, true},
        {"not WAVE", 8, 0x20495641 /* AVI  */, true},
        {"RIFF size below its own header", 4, 3, true},
        {"RIFF size past the end", 4, 69, true},
        {"RIFF size at the limit", 4, 0xffffffff, true},
        {"fmt too short", 16, 14, true},
        {"no fmt", 12, 0x20786d66 /* fmx  */, true},
        {"float samples", 20, 3, false},
        {"extensible format", 20, 0xfffe, false},
        {"no channels", 22, 0, false},
        {"three channels", 22, 3, false},
        {"rate zero", 24, 0, true},
        {"rate absurd", 24, 10000000, true},
        {"12-bit samples", 34, 12, false},
        {"24-bit samples", 34, 24, false},
        {"LIST past the end", 40, 0xfffffff0, true},
        {"no data", 48, 0x20746164 /* dat  */, true},
        {"data one byte longer than the image", 52, 9, true},
        {"data size at the limit", 52, 0xffffffff, true},
        {"chunk after the samples past the end", 68, 5, true},
    };
    ASSERT_TRUE(wave::Read(GoodImage()));
    for (const Case& c : corruptions) {
        SCOPED_TRACE(c.what);
        Bytes image = GoodImage();
        if (c.wide) Put32(image, c.at, c.value);
        else Put16(image, c.at, static_cast<uint16_t>(c.value));
        EXPECT_FALSE(wave::Read(image));
    }
}

TEST(WaveRead, TruncatedImagesGiveNothing) {
    // Each cut once as it comes (the RIFF size then claims more than is there) and once with the
    // RIFF size mended to the cut, so that the chunk that runs past the end must be noticed.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{11}, size_t{12}, size_t{19}, size_t{30}, size_t{43}, size_t{47},
                       size_t{52}, size_t{55}, size_t{60}, size_t{63}, size_t{72}, size_t{75}}) {
        for (bool mended : {false, true}) {
            SCOPED_TRACE("cut at " + std::to_string(cut) + (mended ? ", RIFF size mended" : ""));
            Bytes image = GoodImage();
            image.resize(cut);
            if (mended && cut >= 8) Put32(image, 4, static_cast<uint32_t>(cut - 8));
            EXPECT_FALSE(wave::Read(image));
        }
    }
}

}  // namespace
