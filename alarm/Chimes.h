// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chime check of the 50 ms timer: which chimes a tick plays, in which order, and what it
// remembers for the next tick. Runs all day twenty times a second, so it allocates nothing.
#include <array>
#include <cstdint>
#include <string_view>

#include "alarm/AlarmLogic.h"
#include "alarm/TimeText.h"

namespace alarms {

// What the previous check saw.
struct ChimeMemory {
    int16_t LastSecond = 0;
    int16_t LastMinute = 0;
    int16_t LastHour12 = 0;
    friend bool operator==(const ChimeMemory&, const ChimeMemory&) = default;

    // The memory as if a check had just seen `now`: filled so at start-up, the first check then
    // sounds nothing unless the time has moved on.
    static ChimeMemory Of(const NowTime& now) { return {now.NowSecond, now.NowMinute, now.NowHour12}; }
};

// The options window's chime boxes chkS, chkM and chkH: ticked or not.
struct ChimeBoxes {
    bool Seconds = true;
    bool Minutes = true;
    bool Hours = true;
};

// The alarm as the chime check sees it.
struct ChimeAlarm {
    bool AlarmRinging = false;  // the last alarm check played the alarm
    AlarmTime Time;             // the last accepted alarm time
    HourMinute Now;             // hour and minute of the time text at this tick
};

// The recordings to play, in order: "schime", then "mchime", then "hchime".
struct ChimeSounds {
    std::array<std::string_view, 3> Names{};
    uint8_t Count = 0;
    const std::string_view* begin() const { return Names.data(); }
    const std::string_view* end() const { return Names.data() + Count; }
    bool empty() const { return Count == 0; }
};

struct ChimeStep {
    ChimeSounds Sounds;
    // Always the values of `now`, also when the alarm's minute silenced the chimes: a chime that
    // falls into it is dropped, not made up afterwards.
    ChimeMemory Memory;
};

// `now` holds NowSecond, NowMinute and NowHour12 as the hands timer last wrote them.
ChimeStep CheckChimes(const NowTime& now, const ChimeMemory& last, const ChimeBoxes& boxes, const ChimeAlarm& alarm);

}  // namespace alarms
