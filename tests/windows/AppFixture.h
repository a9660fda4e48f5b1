// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole program in one test: its own settings folder, a fake clock, a sound recorder, a fixed
// 1920 x 1080 screen, timers that only the test fires, and no message box or menu that would wait
// for a user.
#include "alarm/WaveImage.h"
#include "app/AppModul.h"
#include "app/Forms.h"
#include "clock/frmClock.h"
#include "options/Opti.h"
#include "platform/Screen.h"
#include "resources/Resources.h"
#include "tests/FakeClock.h"
#include "tests/FakeSound.h"
#include "tests/TempDir.h"
#include "ui/Dialogs.h"
#include "ui/Menu.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Timer::SetManual(true);
        platform::SetScreen(&screen_);
        setenv("KRONAVEL_HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        kit::Menu::SetPresenter([this](kit::Menu& m) { popups.push_back(m.Name()); });
        kit::SetMessagePresenter([this](const kit::MessageRequest& r) {
            messages.push_back(r.prompt);
            return kit::Answer::No;
        });
    }

    void TearDown() override {
        AppModul::ResetForTests();
        platform::SetScreen(nullptr);
        kit::Menu::SetPresenter({});
        kit::SetMessagePresenter({});
        unsetenv("KRONAVEL_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }

    // Starts the program at the given moment with the given settings file (none when empty).
    void Start(const platform::LocalTime& at, const std::string& ini = "", const std::string& args = "") {
        clock.Set(at);
        if (!ini.empty()) testing_support::WriteFile(home / "Kronavel.ini", ini);
        AppModul::StartProgram(args);
    }

    std::string Ini() const { return testing_support::ReadFile(home / "Kronavel.ini"); }

    // The names of the recordings played so far, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& s : sounds.Played()) {
            std::string name = "?";
            for (const char* candidate : {"alarm", "hchime", "mchime", "schime"}) {
                const auto image = wave::Read(*resources::Find("WAVE", candidate));
                if (image &&
                    std::equal(s.samples.begin(), s.samples.end(), image->samples.begin(), image->samples.end()))
                    name = candidate;
            }
            names.push_back(name);
        }
        return names;
    }

    // One second of the clock's life: the hands, then the chimes, then the alarm check.
    void TickTo(const platform::LocalTime& t) {
        clock.Set(t);
        frmClock& c = Forms::Clock();
        c.Timer1.Fire();
        c.Timer5.Fire();
        c.Timer2.Fire();
    }

    testing_support::TempDir home;
    platform::FakeClock clock;
    platform::ScopedClock useClock{clock};
    platform::SoundRecorder sounds;
    platform::ScopedSoundOutput useSounds{sounds};
    std::vector<std::string> popups;
    std::vector<std::string> messages;

private:
    platform::ScreenSize screen_{28800, 16200};
};
