#pragma once
// Playing PCM samples, reached only through here so that tests can record what would have sounded.
// Every sound plays on the calling thread: Play returns when the sound has ended.
#include <cstdint>
#include <span>
#include <vector>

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
// Puts an output in place for the whole program; nullptr restores the system's device.
void SetSoundOutput(SoundOutput* replacement);

// The system's default sound device (ALSA "default"), opened for each sound and closed after it,
// so that the idle program holds no device.
class AlsaSoundOutput final : public SoundOutput {
public:
    void Play(const PcmFormat& format, std::span<const uint8_t> samples) override;
};

// Keeps, in order, everything it was asked to play; plays nothing and returns at once.
class SoundRecorder final : public SoundOutput {
public:
    struct Sound {
        PcmFormat format;
        std::vector<uint8_t> samples;
    };

    void Play(const PcmFormat& format, std::span<const uint8_t> samples) override {
        played_.push_back({format, {samples.begin(), samples.end()}});
    }
    const std::vector<Sound>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<Sound> played_;
};

// Installs an output for the lifetime of the guard (tests).
class ScopedSoundOutput {
public:
    explicit ScopedSoundOutput(SoundOutput& s) { SetSoundOutput(&s); }
    ~ScopedSoundOutput() { SetSoundOutput(nullptr); }
    ScopedSoundOutput(const ScopedSoundOutput&) = delete;
    ScopedSoundOutput& operator=(const ScopedSoundOutput&) = delete;
};

}  // namespace platform
