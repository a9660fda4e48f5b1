// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ALSA configuration of a test's own, in a fresh temporary folder, in force for the lifetime of
// the object. ALSA reads its configuration files anew whenever ALSA_CONFIG_PATH names other files,
// so several of these may follow one another in one process.
#include "tests/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

class AlsaTestConfig {
public:
    // pcmDefault: the body of the default device's definition, e.g. "type null", in which @DIR@
    // stands for the folder; empty for a configuration without a default device.
    explicit AlsaTestConfig(std::string_view pcmDefault) : dir_(folder_.path()) {
        std::string body(pcmDefault);
        for (size_t at; (at = body.find("@DIR@")) != std::string::npos;) body.replace(at, 5, dir_.string());
        const std::filesystem::path conf = dir_ / "asound.conf";
        std::ofstream(conf) << (body.empty() ? std::string("pcm.other {\n type null\n}\n")
                                             : "pcm.!default {\n " + body + "\n}\n");
        if (const char* old = std::getenv("ALSA_CONFIG_PATH")) previous_ = old;
        setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
    }
    ~AlsaTestConfig() {
        if (previous_) setenv("ALSA_CONFIG_PATH", previous_->c_str(), 1);
        else unsetenv("ALSA_CONFIG_PATH");
    }
    AlsaTestConfig(const AlsaTestConfig&) = delete;
    AlsaTestConfig& operator=(const AlsaTestConfig&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

private:
    testing_support::TempDir folder_;
    std::filesystem::path dir_;
    std::optional<std::string> previous_;
};
