// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/WaveImage.h"

#include <cstring>

namespace wave {
namespace {

constexpr size_t kChunkHeader = 8;
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 192000;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
bool Is(const uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

std::optional<platform::PcmFormat> ReadFormat(std::span<const uint8_t> fmt) {
    if (fmt.size() < 16) return std::nullopt;
    const uint16_t tag = U16(&fmt[0]);
    platform::PcmFormat f;
    f.channels = U16(&fmt[2]);
    f.sampleRate = U32(&fmt[4]);
    f.bitsPerSample = U16(&fmt[14]);
    // Byte rate and block align are derived values; we compute our own from the three above.
    if (tag != 1) return std::nullopt;  // PCM only
    if (f.channels < 1 || f.channels > 2) return std::nullopt;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return std::nullopt;
    if (f.sampleRate < kMinRate || f.sampleRate > kMaxRate) return std::nullopt;
    return f;
}

}  // namespace

std::optional<Image> Read(std::span<const uint8_t> image) {
    if (image.size() < 12 || !Is(&image[0], "RIFF") || !Is(&image[8], "WAVE")) return std::nullopt;
    // The RIFF size says how much follows; an image shorter than that was cut off. Bytes beyond it
    // are not part of the sound and are ignored.
    const uint64_t riffEnd = uint64_t{U32(&image[4])} + kChunkHeader;
    if (riffEnd < 12 || riffEnd > image.size()) return std::nullopt;
    const size_t end = static_cast<size_t>(riffEnd);

    std::optional<platform::PcmFormat> format;
    std::optional<std::span<const uint8_t>> data;
    size_t pos = 12;
    // Every chunk is walked, also those after the samples: an image with a damaged chunk anywhere
    // is damaged. Fewer than a chunk header's bytes at the end are slack, not a chunk.
    while (end - pos >= kChunkHeader) {
        const uint8_t* header = &image[pos];
        const uint32_t size = U32(header + 4);
        pos += kChunkHeader;
        if (size > end - pos) return std::nullopt;  // a chunk that runs past the end
        const std::span<const uint8_t> body = image.subspan(pos, size);
        if (Is(header, "fmt ") && !format) {
            format = ReadFormat(body);
            if (!format) return std::nullopt;
        } else if (Is(header, "data") && !data) {
            data = body;
        }
        // Chunks start on even offsets: an odd-sized chunk is followed by a pad byte. The last
        // chunk of an image may lack it, so do not step past the end.
        pos += size;
        if (size % 2 != 0 && pos < end) ++pos;
    }
    if (!format || !data) return std::nullopt;
    const size_t wholeFrames = data->size() / format->FrameBytes() * format->FrameBytes();
    return Image{*format, data->first(wholeFrames)};
}

}  // namespace wave
