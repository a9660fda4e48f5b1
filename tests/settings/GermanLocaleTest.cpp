// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader under a German desktop's locale, with Qt started: Qt puts the environment's
// locale in force, in which a decimal comma is the separator of the C library's own conversions.
#include "base/TextNumber.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <clocale>

#include <gtest/gtest.h>

namespace {

TEST(GermanLocale, APointIsTheDecimalSeparator) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "the locale de_DE.UTF-8 is missing or not in force (tools/install-deps.sh test makes it)";
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"2.7", 2.7}, {"-0.5x", -0.5}, {" 7 . 5", 7.5}, {"+.25", 0.25}, {"1.2.3", 1.2}, {"1,5", 1},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(text::LeadingNumber(text), value) << text;
    EXPECT_EQ(text::TextToInt16("2.7"), 3);
    EXPECT_EQ(text::TextToInt16("32767.5"), std::nullopt);
}

TEST(GermanLocale, ABirthDayTypedWithAPointReadsWhole) {
    kit::Form f("frmErgebnis", kit::Form::Kind::Companion, kit::ScaleMode::Twips, kit::colours::Black);
    kit::TextBox day(f, "Text1");
    day.Type("7.5");
    EXPECT_DOUBLE_EQ(text::LeadingNumber(day.Text()), 7.5);
}

}  // namespace
