// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing PCM samples, reached only through here so that tests can record what would have sounded.
// Every sound plays on the calling thread: Play returns when the sound has ended.
#include <cstdint>
#include <span>

namespace platform {

struct PcmFormat {
    uint16_t channels = 1;        // 1 or 2, interleaved
    uint32_t sampleRate = 22050;  // frames per second
    uint16_t bitsPerSample = 16;  // 8: unsigned; 16: signed little-endian

    uint32_t FrameBytes() const { return static_cast<uint32_t>(channels) * (bitsPerSample / 8u); }

    friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the interleaved samples and returns when they have been heard. A device that is
    // missing or cannot take the format plays nothing; nothing is reported.
    virtual void Play(const PcmFormat& format, std::span<const uint8_t> samples) = 0;
};

// The output in use: the system's default sound device unless a test has put another in place.
SoundOutput& sound();
// Puts an output in place for the whole program; nullptr restores the system's device. Tests put
// a SoundRecorder, or a FakeSoundDevice behind a SparingSoundOutput, in place (tests/FakeSound.h).
void SetSoundOutput(SoundOutput* replacement);

// A sound device as the program meets it: there and playing, not there at all, or there but
// unable to play this sound now (busy with another program, or not taking the format).
class SoundDevice {
public:
    enum class Outcome { Played, Absent, Refused };
    virtual ~SoundDevice() = default;
    // Plays the sound and returns when it has been heard; says what became of it.
    virtual Outcome Play(const PcmFormat& format, std::span<const uint8_t> samples) = 0;
    // A value that changes when devices come or go (or the configuration naming them changes).
    virtual uint64_t DevicesStamp() const = 0;
};

// The system's default sound device (ALSA "default"), opened for each sound and closed after it,
// so that the idle program holds no device.
class AlsaDevice final : public SoundDevice {
public:
    Outcome Play(const PcmFormat& format, std::span<const uint8_t> samples) override;
    // The sound cards' device folder and the ALSA configuration the environment names.
    uint64_t DevicesStamp() const override;
};

// Plays on a device, sparing it the search for a device that is not there: once the device was
// found absent, sounds are dropped without a try until the devices change or kRetryAfterMs have
// passed, so that a headset plugged in later is heard at the latest at the first sound after that.
// Looking for ALSA's default device reads its whole configuration, which a seconds chime would
// otherwise do every second on a machine without sound.
class SparingSoundOutput final : public SoundOutput {
public:
    static constexpr int32_t kRetryAfterMs = 30000;
    explicit SparingSoundOutput(SoundDevice& device) : device_(device) {}
    void Play(const PcmFormat& format, std::span<const uint8_t> samples) override;

private:
    SoundDevice& device_;
    bool absent_ = false;
    int32_t absentSince_ = 0;  // platform::clock().TickCount() when it was found absent
    uint64_t absentStamp_ = 0;
};

// The system's default sound device, spared as above: what sound() gives unless a test has put
// another output in place.
class AlsaSoundOutput final : public SoundOutput {
public:
    void Play(const PcmFormat& format, std::span<const uint8_t> samples) override { output_.Play(format, samples); }

private:
    AlsaDevice device_;
    SparingSoundOutput output_{device_};
};

}  // namespace platform
