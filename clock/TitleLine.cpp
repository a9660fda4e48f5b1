// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TitleLine.h"

#include "base/TextNumber.h"
#include "calendar/KalenderModul.h"

namespace dial {

void TitleLine(int32_t heightTwips, std::string_view timeText, std::string_view dateText, std::string& caption) {
    caption.assign(timeText);
    if (heightTwips < kTitleDateHeight) return;
    caption += " - ";
    if (heightTwips < kTitleMonthNameHeight) {
        caption += dateText;
        return;
    }
    // The month name follows the day's point without a blank: "11.Dezember 2026".
    const std::string_view month = dateText.size() > 3 ? dateText.substr(3, 2) : std::string_view{};
    caption += dateText.substr(0, 3);
    caption += KalenderModul::GetMonthName(text::TextToInt16(month).value_or(0));
    caption += ' ';
    caption += dateText.substr(dateText.size() > 4 ? dateText.size() - 4 : 0);
}

}  // namespace dial
