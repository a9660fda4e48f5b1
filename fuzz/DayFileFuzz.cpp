// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's day files: the name built from any date stays a plain file name in the data folder,
// and names of real dates come back as their dates; a note and an alarm time of any text written
// into any existing day file read back as written (after the settings format's normalisation), the
// note untouched by the alarm's write; and the alarm time that the clock then takes from the entry
// is read without a fault, whatever the file held.
#include "alarm/AlarmLogic.h"
#include "base/Codepage.h"
#include "calendar/MonthGrid.h"
#include "fuzz/FuzzSupport.h"
#include "settings/IniText.h"

#include <cstring>

namespace {

std::string Clean(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    s = s.substr(b, e - b);
    // The reader hands back at most 2047 characters.
    size_t n = ini::kMaxValueLength;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n-- == 0) return s.substr(0, i);
    return s;
}

void CheckName(const std::string& name, const std::string& what) {
    KV_FUZZ_CHECK(name.find('/') == std::string::npos && name.find('\0') == std::string::npos, "%s gives the name %s",
                  what.c_str(), fuzz::Shown(name).c_str());
    KV_FUZZ_CHECK(name.size() > 4 && name.ends_with(".dat"), "%s gives %s", what.c_str(), fuzz::Shown(name).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    int32_t numbers[3];
    std::memcpy(numbers, data, sizeof numbers);
    const auto f = fuzz::Fields(fuzz::Bytes(data + 12, size - 12), 4);

    // Names from any numbers and any date text.
    const std::string name = KalenderModul::DayFileName(numbers[0], numbers[1], numbers[2]);
    CheckName(name, "a date of numbers");
    const int day = 1 + static_cast<int>(static_cast<uint32_t>(numbers[0]) % 31);
    const int month = 1 + static_cast<int>(static_cast<uint32_t>(numbers[1]) % 12);
    const int year = 1 + static_cast<int>(static_cast<uint32_t>(numbers[2]) % 9999);
    const std::string real = KalenderModul::DayFileName(day, month, year);
    const KalenderModul::DateTextParts back = KalenderModul::ReadDateText(real);
    if (year >= 1000)
        KV_FUZZ_CHECK(back.Day == day && back.Month == month && back.Year == year, "%d.%d.%d named %s", day, month,
                      year, real.c_str());
    CheckName(KalenderModul::DayFileNameOf(f[3]), "the date text " + fuzz::Shown(f[3]));

    // A note and an alarm time written into whatever the day file holds.
    const std::string note = codepage::Decode(f[0]), alarm = codepage::Decode(f[1]);
    const std::string_view file = f[2];
    const std::string withNote = ini::WriteValue(file, "Data", "Hinweis", note);
    const std::string entry = ini::WriteValue(withNote, "Data", "Alarm", alarm);
    const auto expect = [](const std::string& s) { return s.empty() ? std::nullopt : std::optional(s); };
    KV_FUZZ_CHECK(ini::ReadValue(entry, "Data", "Hinweis") == expect(Clean(note)), "the note %s",
                  fuzz::Shown(note).c_str());
    KV_FUZZ_CHECK(ini::ReadValue(entry, "data", "ALARM") == expect(Clean(alarm)), "the alarm %s",
                  fuzz::Shown(alarm).c_str());

    // What the clock makes of the entry's alarm time: the time, the time it rings on a day whose
    // clock skips an hour, the check of each second.
    const std::string stored = ini::ReadValue(entry, "Data", "Alarm").value_or("");
    if (const auto t = alarms::ReadAlarmTime(stored)) {
        const alarms::AlarmTime rings = alarms::AlarmOnDay(*t, [](int h, int) { return h != 2; });
        for (const int16_t h : {0, 2, 3, 23}) (void)alarms::CheckAlarm(true, {h, 30}, rings);
        (void)alarms::PressSwitchesAlarmOff(true, {12, 0}, rings);
    }
    return 0;
}
