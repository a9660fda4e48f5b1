// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one number reader against the rule it documents, rebuilt here independently: an optional
// sign, digits and one decimal point with blanks between them passed over, stopping at the first
// character that cannot continue the number, 0 without a digit; the point is the decimal separator
// whatever the locale. Then the rounding to whole numbers, halves to the even neighbour.
#include "base/TextNumber.h"
#include "fuzz/FuzzSupport.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include <locale.h>

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters of the number as the rule picks them out, in the form strtod reads in the "C"
// locale; empty when there is no digit.
std::string Picked(std::string_view s) {
    std::string number;
    size_t i = 0;
    while (i < s.size() && Blank(s[i])) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool point = false, digit = false;
    for (; i < s.size(); ++i) {
        if (Blank(s[i])) continue;
        if (s[i] >= '0' && s[i] <= '9') {
            number += s[i];
            digit = true;
        } else if (s[i] == '.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    return digit ? number : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader runs under a German locale where the machine has one (a comma separates decimals
    // there); the rule's own reading is taken in the "C" locale.
    static const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    (void)german;
    const std::string_view text = fuzz::Bytes(data, size);
    const double read = text::LeadingNumber(text);
    const std::string picked = Picked(text);
    const double expected = picked.empty() ? 0.0 : strtod_l(picked.c_str(), nullptr, c);
    KV_FUZZ_CHECK(read == expected || (std::isnan(read) && std::isnan(expected)), "%s read as %.17g, not %.17g",
                  fuzz::Shown(text).c_str(), read, expected);

    const double rounded = text::RoundHalfEven(read);
    if (std::isfinite(read)) {
        KV_FUZZ_CHECK(std::nearbyint(rounded) == rounded, "%.17g rounds to %.17g", read, rounded);
        KV_FUZZ_CHECK(std::fabs(rounded - read) <= 0.5, "%.17g rounds to %.17g", read, rounded);
        if (std::fabs(rounded - read) == 0.5) KV_FUZZ_CHECK(std::fmod(rounded, 2.0) == 0.0, "%.17g to odd", read);
    }
    if (const auto v = text::ToInt16(read)) KV_FUZZ_CHECK(*v == rounded, "%.17g as %d", read, *v);
    else KV_FUZZ_CHECK(!(rounded >= -32768.0 && rounded <= 32767.0), "%.17g refused", read);
    return 0;
}
