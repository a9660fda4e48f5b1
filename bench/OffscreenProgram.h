// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program for a benchmark, on Qt's offscreen platform: a settings folder of its own, the
// fake clock at a given moment, a fixed 1920 x 1080 screen, timers that only the benchmark runs.
#include "app/AppModul.h"
#include "platform/Screen.h"
#include "tests/FakeClock.h"
#include "tests/TempDir.h"
#include "ui/Timer.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

class OffscreenProgram {
public:
    explicit OffscreenProgram(const platform::LocalTime& at) : Clock(at), use_(Clock) {
        platform::SetScreen(&screen_);
        kit::Timer::SetManual(true);
        setenv("KRONAVEL_HOME", home_.path().c_str(), 1);
        AppModul::StartProgram("");
    }
    ~OffscreenProgram() {
        AppModul::ResetForTests();
        platform::SetScreen(nullptr);
        unsetenv("KRONAVEL_HOME");
    }
    OffscreenProgram(const OffscreenProgram&) = delete;
    OffscreenProgram& operator=(const OffscreenProgram&) = delete;

    platform::FakeClock Clock;

private:
    testing_support::TempDir home_;
    platform::ScopedClock use_;
    const platform::ScreenSize screen_{28800, 16200};
};
