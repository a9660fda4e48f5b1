// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The code-page layer: a text stored and read back is the text; any stored bytes read as
// well-formed UTF-8; letter case is folded the same way the comparison disregards it.
#include "base/Codepage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const std::string read = codepage::Decode(input);
    KV_FUZZ_CHECK(codepage::IsValidUtf8(read), "bytes %s read as %s", fuzz::Shown(input).c_str(),
                  fuzz::Shown(read).c_str());
    if (codepage::IsValidUtf8(input)) {
        const std::string stored = codepage::Encode(input);
        KV_FUZZ_CHECK(codepage::Decode(stored) == input, "text %s stored as %s", fuzz::Shown(input).c_str(),
                      fuzz::Shown(stored).c_str());
        if (const auto cp1252 = codepage::Utf8ToCp1252(input))
            KV_FUZZ_CHECK(codepage::Cp1252ToUtf8(*cp1252) == input, "text %s", fuzz::Shown(input).c_str());
    }
    // Two texts, cut at the first 0xFF: equal without regard to case exactly when their folded
    // forms are equal.
    const auto f = fuzz::Fields(input, 2);
    if (codepage::IsValidUtf8(f[0]) && codepage::IsValidUtf8(f[1])) {
        KV_FUZZ_CHECK(codepage::EqualIgnoringCase(f[0], f[1]) == (codepage::FoldCase(f[0]) == codepage::FoldCase(f[1])),
                      "%s and %s", fuzz::Shown(f[0]).c_str(), fuzz::Shown(f[1]).c_str());
        KV_FUZZ_CHECK(codepage::EqualIgnoringCase(f[0], f[0]), "%s", fuzz::Shown(f[0]).c_str());
    }
    return 0;
}
