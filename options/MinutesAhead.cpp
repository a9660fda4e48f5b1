// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/MinutesAhead.h"

#include "alarm/AlarmLogic.h"

namespace options {

std::string_view MinutesUnit(int32_t n) { return n < 2 ? "Minute" : "Minuten"; }

MinutesAheadTexts MinutesAheadOf(int32_t n, std::string_view timeText) {
    return {std::to_string(n), MinutesUnit(n), alarms::MinutesAhead(timeText, n)};
}

}  // namespace options
