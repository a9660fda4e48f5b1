// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextNumber.h"

#include <gtest/gtest.h>

namespace {

struct LeadingCase {
    const char* text;
    double value;
};

// Blanks are skipped even between digits, so "1 2 3" gives 123. Reading stops at the first other
// character, which means a second point or an exponent. Text with no digit, even a lone sign or
// point, gives 0.
TEST(TextNumber, LeadingNumericPart) {
    const LeadingCase cases[] = {
        {"", 0},      {"abc", 0},    {"-", 0},       {".", 0},       {"42", 42},
        {"  7  ", 7}, {"18:30", 18}, {"9:30", 9},    {"1 2 3", 123}, {"-12.5x", -12.5},
        {"+3", 3},    {".5", 0.5},   {"1.2.3", 1.2}, {"07", 7},      {"1e3", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Only exact halves go to the even neighbour, negatives too; anything off the half rounds to the
// nearer integer.
TEST(TextNumber, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {37.5, 38}, {22.5, 22}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3},
    };
    for (auto [in, out] : cases) EXPECT_EQ(text::RoundHalfEven(in), out) << in;
}

// Text is rounded half to even before the range check, so 32767.4 fits; unreadable text gives 0
// rather than failing.
TEST(TextNumber, SixteenBitRangeFailsOutside) {
    EXPECT_EQ(text::TextToInt16("32767"), 32767);
    EXPECT_EQ(text::TextToInt16("-32768"), -32768);
    EXPECT_EQ(text::TextToInt16("32767.4"), 32767);
    EXPECT_FALSE(text::TextToInt16("32767.5").has_value());  // rounds to 32768
    EXPECT_FALSE(text::TextToInt16("40000").has_value());
    EXPECT_FALSE(text::TextToInt16("-32769").has_value());
    EXPECT_FALSE(text::TextToInt16(std::string(400, '9')).has_value());
    EXPECT_EQ(text::TextToInt16("zz"), 0);
}

}  // namespace
