// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include "platform/Clock.h"

#include <alsa/asoundlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
namespace {

// ALSA prints its complaints (no card, unknown device, ...) to stderr; a clock without a sound
// device is a normal case and must stay quiet.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaOnce() {
    static const bool silenced = [] {
        snd_lib_error_set_handler(IgnoreAlsaError);
        return true;
    }();
    (void)silenced;
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

// A buffer this long absorbs a busy moment of the machine without an underrun and still lets a
// chime start at once: playback begins as soon as it is full or the sound is drained.
constexpr unsigned kLatencyMicroseconds = 100000;
constexpr int kMaxFailuresInARow = 8;

AlsaSoundOutput systemOutput;
SoundOutput* current = &systemOutput;

}  // namespace

SoundOutput& sound() { return *current; }

void SetSoundOutput(SoundOutput* replacement) { current = replacement ? replacement : &systemOutput; }

void SparingSoundOutput::Play(const PcmFormat& format, std::span<const uint8_t> samples) {
    const uint64_t stamp = device_.DevicesStamp();
    if (absent_) {
        // Waited since it was found absent, round the counter's wrap.
        const auto waited =
            static_cast<int32_t>(static_cast<uint32_t>(clock().TickCount()) - static_cast<uint32_t>(absentSince_));
        if (stamp == absentStamp_ && waited >= 0 && waited < kRetryAfterMs) return;
    }
    absent_ = device_.Play(format, samples) == SoundDevice::Outcome::Absent;
    if (!absent_) return;
    absentSince_ = clock().TickCount();
    // The stamp from before the attempt: a device that came during it counts as a change.
    absentStamp_ = stamp;
}

uint64_t AlsaDevice::DevicesStamp() const {
    // A sound card plugged in or out adds or removes its nodes in /dev/snd (the folder itself comes
    // with the first card).
    uint64_t stamp = 0;
    struct stat folder {};
    if (stat("/dev/snd", &folder) == 0)
        stamp = static_cast<uint64_t>(folder.st_mtim.tv_sec) * 1000000000u +
                static_cast<uint64_t>(folder.st_mtim.tv_nsec) + 1;
    const char* config = std::getenv("ALSA_CONFIG_PATH");
    return stamp ^ (std::hash<std::string_view>{}(config ? config : "") * 31);
}

SoundDevice::Outcome AlsaDevice::Play(const PcmFormat& format, std::span<const uint8_t> samples) {
    snd_pcm_format_t alsaFormat;
    if (format.bitsPerSample == 8) alsaFormat = SND_PCM_FORMAT_U8;
    else if (format.bitsPerSample == 16) alsaFormat = SND_PCM_FORMAT_S16_LE;
    else return Outcome::Refused;
    if (format.channels == 0 || format.sampleRate == 0) return Outcome::Refused;
    const size_t frameBytes = format.FrameBytes();
    const snd_pcm_uframes_t frames = samples.size() / frameBytes;
    if (frames == 0) return Outcome::Played;

    SilenceAlsaOnce();
    snd_pcm_t* raw = nullptr;
    // A blocking open of a device that another program holds waits until it is free, which would
    // freeze the clock; so open without waiting (a busy device plays nothing) and then let the
    // writes and the drain block as they should.
    if (const int opened = snd_pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK); opened < 0)
        return opened == -EBUSY || opened == -EAGAIN ? Outcome::Refused : Outcome::Absent;
    PcmHandle pcm(raw);
    if (snd_pcm_nonblock(pcm.get(), 0) < 0) return Outcome::Refused;
    // Soft resampling on: a device that cannot run at the recording's rate gets it converted.
    if (snd_pcm_set_params(pcm.get(), alsaFormat, SND_PCM_ACCESS_RW_INTERLEAVED, format.channels, format.sampleRate, 1,
                           kLatencyMicroseconds) < 0)
        return Outcome::Refused;

    const uint8_t* next = samples.data();
    snd_pcm_uframes_t left = frames;
    int failuresInARow = 0;
    while (left > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm.get(), next, left);
        if (written < 0) {
            // An underrun (the machine was busy) or a suspend: pick up where we were. A device
            // that fails again and again is given up rather than held on to.
            if (++failuresInARow > kMaxFailuresInARow || snd_pcm_recover(pcm.get(), static_cast<int>(written), 1) < 0) {
                snd_pcm_drop(pcm.get());
                return Outcome::Refused;
            }
            continue;
        }
        failuresInARow = 0;
        if (written == 0) break;  // a blocking write that takes nothing will not take more
        next += static_cast<size_t>(written) * frameBytes;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    snd_pcm_drain(pcm.get());
    return Outcome::Played;
}

}  // namespace platform
