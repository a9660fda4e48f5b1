// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From the alarm tick to the first sample handed to the sound device: PlayResWave's own work.
#include "Repeats.h"
#include "alarm/ResWave.h"
#include "tests/FakeSound.h"
#include "tests/alarm/AlsaTestConfig.h"

#include <benchmark/benchmark.h>

namespace {

// Takes the first sample and returns: what follows is the device's time, not ours.
class FirstSampleOutput final : public platform::SoundOutput {
public:
    void Play(const platform::PcmFormat&, std::span<const uint8_t> samples) override {
        uint8_t first = samples.front();
        benchmark::DoNotOptimize(first);
    }
};

void PlayResWaveToFirstSample(benchmark::State& state) {
    FirstSampleOutput output;
    platform::ScopedSoundOutput use(output);
    for (auto _ : state) ResWave::PlayResWave("alarm");
}
BENCHMARK(PlayResWaveToFirstSample)
    ->Repetitions(bench::Repeats(15))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The real ALSA player on a device that takes every sample at once: opening and setting up the
// device, handing over the whole alarm, draining and closing. The first sample reaches ALSA before
// all that is done, so this bounds its time from above.
void PlayResWaveThroughAlsaToNullDevice(benchmark::State& state) {
    AlsaTestConfig config("type null");
    for (auto _ : state) ResWave::PlayResWave("alarm");
}
BENCHMARK(PlayResWaveThroughAlsaToNullDevice)
    ->Repetitions(bench::Repeats(15))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
