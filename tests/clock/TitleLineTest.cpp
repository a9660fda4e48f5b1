// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TitleLine.h"

#include <gtest/gtest.h>

namespace {

using namespace dial;

TEST(TitleLine, FormByWindowHeight) {
    struct Case {
        int32_t height;
        const char* date;
        const char* caption;
    };
    const Case cases[] = {
        {2639, "11.12.2026", "18:05:32"},
        {2640, "11.12.2026", "18:05:32 - 11.12.2026"},
        {3329, "11.12.2026", "18:05:32 - 11.12.2026"},
        {3330, "11.12.2026", "18:05:32 - 11.Dezember 2026"},
        {4365, "05.03.2026", "18:05:32 - 05.M\xC3\xA4rz 2026"},
        {1830, "05.03.2026", "18:05:32"},
    };
    // One caption for all rows, as the window keeps it: each call must replace, not append.
    std::string caption = "Orlo's Pendolux";
    for (const auto& c : cases) {
        TitleLine(c.height, "18:05:32", c.date, caption);
        EXPECT_EQ(caption, c.caption) << c.height << " " << c.date;
    }
}

}  // namespace
