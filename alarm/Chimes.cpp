// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/Chimes.h"

namespace alarms {

ChimeStep CheckChimes(const NowTime& now, const ChimeMemory& last, const ChimeBoxes& boxes, const ChimeAlarm& alarm) {
    ChimeStep step;
    step.Memory = ChimeMemory::Of(now);
    // The alarm plays once a second for its whole minute; chimes would only cut into it.
    if (alarm.AlarmRinging && InAlarmMinute(alarm.Now, alarm.Time)) return step;

    auto add = [&step](std::string_view name) { step.Sounds.Names[step.Sounds.Count++] = name; };
    if (last.LastSecond != now.NowSecond && boxes.Seconds) add("schime");
    if (last.LastMinute != now.NowMinute && boxes.Minutes) add("mchime");
    if (last.LastHour12 != now.NowHour12 && boxes.Hours) add("hchime");
    return step;
}

}  // namespace alarms
