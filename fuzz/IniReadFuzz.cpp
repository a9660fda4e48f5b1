// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings-file reader over any bytes: asked for any section and key it answers without a
// crash, and what it hands back is a value as the program stores values: well-formed UTF-8, one
// line, no blanks at its ends, at most the longest length a value is read with.
#include "base/Codepage.h"
#include "fuzz/FuzzSupport.h"
#include "settings/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto f = fuzz::Fields(fuzz::Bytes(data, size), 3);
    const std::string_view section = f[0], key = f[1], file = f[2];
    const std::optional<std::string> value = ini::ReadValue(file, section, key);
    if (!value) return 0;
    KV_FUZZ_CHECK(!value->empty(), "an empty value reads as none");
    KV_FUZZ_CHECK(codepage::IsValidUtf8(*value), "value %s", fuzz::Shown(*value).c_str());
    KV_FUZZ_CHECK(value->find_first_of("\r\n") == std::string::npos, "value %s", fuzz::Shown(*value).c_str());
    KV_FUZZ_CHECK(value->front() != ' ' && value->front() != '\t' && value->back() != ' ' && value->back() != '\t',
                  "value %s", fuzz::Shown(*value).c_str());
    size_t characters = 0;
    for (const char c : *value) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    KV_FUZZ_CHECK(characters <= ini::kMaxValueLength, "%zu characters", characters);
    // The file parsed once for many reads answers as the single read does.
    KV_FUZZ_CHECK(ini::Document(std::string(file)).Read(section, key) == value, "document and single read differ");
    return 0;
}
