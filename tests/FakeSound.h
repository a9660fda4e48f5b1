// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound outputs and devices of a test's own: they keep what they were asked to play and play
// nothing.
#include "platform/Sound.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A device of the test's own: it answers as the test says, counts the attempts to play on it and
// keeps what it played.
class FakeSoundDevice final : public SoundDevice {
public:
    Outcome Play(const PcmFormat&, std::span<const uint8_t> samples) override {
        ++attempts_;
        if (answer_ == Outcome::Played) played_.emplace_back(samples.begin(), samples.end());
        return answer_;
    }
    uint64_t DevicesStamp() const override { return stamp_; }

    // What the device answers from now on. A change the system notices (a card plugged in or out)
    // changes the devices' stamp; an unnoticed one (a sound server started later) does not.
    void Answer(Outcome answer, bool noticed) {
        answer_ = answer;
        if (noticed) ++stamp_;
    }
    int Attempts() const { return attempts_; }
    size_t PlayedCount() const { return played_.size(); }

private:
    Outcome answer_ = Outcome::Absent;
    uint64_t stamp_ = 0;
    int attempts_ = 0;
    std::vector<std::vector<uint8_t>> played_;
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

// Installs an output for the lifetime of the guard.
class ScopedSoundOutput {
public:
    explicit ScopedSoundOutput(SoundOutput& s) { SetSoundOutput(&s); }
    ~ScopedSoundOutput() { SetSoundOutput(nullptr); }
    ScopedSoundOutput(const ScopedSoundOutput&) = delete;
    ScopedSoundOutput& operator=(const ScopedSoundOutput&) = delete;
};

}  // namespace platform
