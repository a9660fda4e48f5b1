// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, Utf8Validity) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"abc", true},
        {"\xC3\xA4", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC0\x80", false},          // overlong NUL
        {"\xE0\x80\x80", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xC3", false},
        {"a\xE2\x82", false},
        {"\x80", false},
        {"\xFF", false},
        {"\xC3\x28", false},
    };
    for (const auto& [bytes, valid] : cases) EXPECT_EQ(codepage::IsValidUtf8(bytes), valid) << bytes;
}

TEST(Codepage, Windows1252Characters) {
    const std::pair<char, const char*> cases[] = {
        {'A', "A"},           {'\x80', "\xE2\x82\xAC"}, {'\x8A', "\xC5\xA0"}, {'\x96', "\xE2\x80\x93"},
        {'\x9F', "\xC5\xB8"}, {'\xA0', "\xC2\xA0"},     {'\xE4', "\xC3\xA4"}, {'\xFF', "\xC3\xBF"},
        {'\x81', "\xC2\x81"}, {'\x9D', "\xC2\x9D"},  // bytes the code page leaves free
    };
    for (const auto& [byte, utf8] : cases) {
        EXPECT_EQ(codepage::Cp1252ToUtf8(std::string(1, byte)), utf8) << int(static_cast<unsigned char>(byte));
        EXPECT_EQ(codepage::Utf8ToCp1252(utf8), std::string(1, byte)) << utf8;
    }
}

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string text = codepage::Cp1252ToUtf8(all);
    EXPECT_TRUE(codepage::IsValidUtf8(text));
    EXPECT_EQ(codepage::Utf8ToCp1252(text), all);
    EXPECT_EQ(codepage::Decode(codepage::Encode(text)), text);
}

TEST(Codepage, WhatWindows1252CannotHold) {
    EXPECT_EQ(codepage::Utf8ToCp1252("a\xCE\xA9"), std::nullopt);  // Ω
    EXPECT_EQ(codepage::Utf8ToCp1252("\xC2\x80"), std::nullopt);   // U+0080: its byte means €
    EXPECT_EQ(codepage::Utf8ToCp1252("a\xFF"), std::nullopt);      // not UTF-8
}

TEST(Codepage, StoredBytesAndTheirReading) {
    struct Case {
        const char* text;
        std::string stored;
    };
    const Case cases[] = {
        {"Kronavel", "Kronavel"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xFC\xDF"
         "e"},
        {"\xE2\x82\xAC", "\x80"},
        {"\xCE\xA9", "\xCE\xA9"},
        {"\xC3\x83\xC2\xA4", "\xC3\x83\xC2\xA4"},  // "Ã¤": its Windows-1252 bytes are the UTF-8 of "ä"
        {"\xC3\xA4\xCE\xA9", "\xC3\xA4\xCE\xA9"},  // "äΩ": one character too many for Windows-1252
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codepage::Encode(c.text), c.stored) << c.text;
        EXPECT_EQ(codepage::Decode(c.stored), c.text) << c.text;
    }
    // Bytes that are not UTF-8 are Windows-1252, even when they merely look close to it.
    EXPECT_EQ(codepage::Decode("\xC0\x80"), "\xC3\x80\xE2\x82\xAC");
    EXPECT_EQ(codepage::Decode("\xE4\xF6\xFC"), "\xC3\xA4\xC3\xB6\xC3\xBC");
}

TEST(Codepage, LetterCaseOfWindows1252Letters) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Sound", "SOUND", true},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C", true},                  // äöü ÄÖÜ
        {"\xC3\xA9\xC3\xA0\xC3\xBE", "\xC3\x89\xC3\x80\xC3\x9E", true},                  // éàþ ÉÀÞ
        {"\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF", "\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", true},  // šœžÿ ŠŒŽŸ
        {"\xC3\x97", "\xC3\xB7", false},                                                 // × and ÷ are no letters
        {"\xC3\x9F", "SS", false},
        {"Anna", "Ann", false},
        {"Ann", "Anna", false},
        {"a", "\xC3\xA1", false},
        {"\xFF", "\xFF", true},  // bytes that are not UTF-8 equal only themselves
        {"\xFF", "\xC3\xBF", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(codepage::EqualIgnoringCase(a, b), equal) << a << " / " << b;
        EXPECT_EQ(codepage::EqualIgnoringCase(b, a), equal) << b << " / " << a;
    }
}

}  // namespace
