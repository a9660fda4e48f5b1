// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock window's caption: the time, with the date as the window grows tall enough for it.
#include <cstdint>
#include <string>
#include <string_view>

namespace dial {

// Twips of window height from which the caption carries the date, and the date with the month
// name.
inline constexpr int32_t kTitleDateHeight = 2640;
inline constexpr int32_t kTitleMonthNameHeight = 3330;

// Writes the caption into `caption`, reusing its buffer so that the 25 ms tick does not allocate:
// below 2640 twips the time text alone; up to 3330 "time - DD.MM.YYYY"; from 3330 up
// "time - DD.Monthname YYYY".
void TitleLine(int32_t heightTwips, std::string_view timeText, std::string_view dateText, std::string& caption);

}  // namespace dial
