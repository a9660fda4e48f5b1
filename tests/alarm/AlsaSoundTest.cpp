// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real ALSA player, against ALSA configurations of the test's own: no sound card is needed.
#include "alarm/ResWave.h"
#include "alarm/WaveImage.h"
#include "platform/Sound.h"
#include "resources/Resources.h"
#include "tests/alarm/AlsaTestConfig.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sends everything written to stderr (by us or by a library) into a file until Text() is asked.
class StderrCapture {
public:
    explicit StderrCapture(const std::filesystem::path& file) : file_(file) {
        fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrCapture() { Restore(); }
    std::string Text() {
        Restore();
        const auto bytes = ReadFile(file_);
        return {bytes.begin(), bytes.end()};
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::filesystem::path file_;
    int saved_ = -1;
};

TEST(AlsaSoundOutput, DefaultDeviceReceivesTheRecordingsFormatAndExactlyItsSamples) {
    struct Case {
        const char* name;
        platform::PcmFormat format;
        size_t dataBytes;
    } cases[] = {
        {"alarm", {2, 22050, 8}, 22866},
        {"hchime", {1, 22050, 16}, 29352},
        {"mchime", {2, 22050, 8}, 12600},
        {"schime", {1, 44100, 16}, 17224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file device keeps what it is given as a WAVE file, in the format the player set up,
        // and hands it on to a device that takes any format at once.
        AlsaTestConfig config("type file\n slave.pcm { type null }\n format wav\n file \"@DIR@/played.wav\"");
        ResWave::PlayResWave(c.name);

        const auto image = resources::Find("WAVE", c.name);
        ASSERT_TRUE(image);
        const std::vector<uint8_t> samples(image->end() - static_cast<std::ptrdiff_t>(c.dataBytes), image->end());
        const std::vector<uint8_t> played = ReadFile(config.Dir() / "played.wav");
        const auto heard = wave::Read(played);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->format, c.format);
        EXPECT_EQ(std::vector<uint8_t>(heard->samples.begin(), heard->samples.end()), samples);
    }
}

TEST(AlsaSoundOutput, WithoutAUsableDeviceNothingPlaysAndNothingIsPrinted) {
    const char* devices[] = {
        "",                  // no default device at all
        "type hw\n card 7",  // a sound card that is not there
        // a device that takes one channel only, while the alarm has two
        "type multi\n slaves.a.pcm { type null }\n slaves.a.channels 1\n bindings.0.slave a\n bindings.0.channel 0",
    };
    for (const char* device : devices) {
        SCOPED_TRACE(device);
        AlsaTestConfig config(device);
        StderrCapture err(config.Dir() / "stderr.txt");
        ResWave::PlayResWave("alarm");
        EXPECT_EQ(err.Text(), "");
    }
}

}  // namespace
