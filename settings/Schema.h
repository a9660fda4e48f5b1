// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every section and key the program reads or writes, in one table: which file and section it lives
// in, what a missing or empty one means, what it holds, and who reads and who writes it. Every read
// and write names its key from here; the test command checks that the manual page lists exactly
// these keys (tests/settings/SchemaTest.cpp).
#include "settings/Commands.h"

#include <span>
#include <string>
#include <string_view>

namespace settings {

// The section named after the program, whose name is also the title of its message boxes.
inline constexpr std::string_view kTitleSection = "Orlo's Kronavel";

// A Key only describes: every member is a flag or a view of a string literal, so each entry below
// is a constant expression. Of the shown helpers, Read and Write use only section and name,
// PerPerson uses section, and Numbered uses name.
struct Key {
    // Which file a key lives in. Only kDayNote and kDayAlarm set it to Day; every other entry
    // leaves it out and keeps the default.
    enum class File {
        Settings,  // Kronavel.ini
        Day,       // a day file, Data/DD-MM-YYYY.dat
    };
    // Defaults to Settings, so an entry names its file only when it lives in a day file.
    File file = File::Settings;
    // The section's name; empty for a key of the section that each stored person has, named after
    // the person (people::FindPerson gives it).
    std::string_view section;
    // The key's name; for a numbered key, the part before its number (User1, User2, ...).
    std::string_view name;
    // Set only on kUser in this table. The stored name is then a prefix, and the key as it appears
    // in a file is what Numbered gives.
    bool numbered = false;
    // Prose for people to read, not a value. It is not handed to Read, whose fallback is the def
    // argument the caller passes.
    std::string_view missing;  // what the program takes when the key is missing or empty
    // Plain descriptive text of the value's meaning. Nothing in this header parses it or compares
    // it with a value.
    std::string_view holds;
    // Names readers as Class::Method, with the helper in parentheses where one is listed. It is
    // descriptive text only.
    std::string_view readBy;
    // Written the same way as readBy. Some entries also add a condition, such as "only where the
    // file held it" or "for a new person".
    std::string_view writtenBy;

    // True for the five birth keys, whose section is kEachPerson, an empty view. Read and Write
    // pass key.section unchanged, so for such a key they name an empty section.
    bool PerPerson() const { return section.empty(); }
    // A numbered key's name with its number: "User3".
    std::string Numbered(int n) const { return std::string(name) + std::to_string(n); }
};

// [Orlo's Kronavel]
inline constexpr Key kNotifications{
    .section = kTitleSection,
    .name = "Benachrichtigungen",
    .missing = "0",
    .holds = "1: the alarm and the day's note are also sent as desktop notifications; 0: they are not",
    .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
    .writtenBy = "AppModul::StoreSettings (ShutdownWrites), only where the file held it"};
// Has the same name as kPositionWinStart but lives in the title section, with a different reader
// and writer. Keys are told apart by section and name together.
inline constexpr Key kTitleWinStart{
    .section = kTitleSection,
    .name = "WinStart",
    .missing = "0",
    .holds = "1 or 0: the box \"beim WinStart\" ticked; a start with the argument WinStart is minimised when 1",
    .readBy = "AppModul::StartProgram",
    .writtenBy = "Opti::Check1_Click"};

// [Sound]
inline constexpr Key kSecondsChime{.section = "Sound",
                                   .name = "Sekunden",
                                   .missing = "1, and Minuten and Stunden are read only when Sekunden is there",
                                   .holds = "1 or 0: the chime at every new second",
                                   .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                   .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Its fallback depends on Sekunden: 1 when Sekunden is absent, else 0. A file holding Sekunden=1
// and no Minuten therefore gets no minute chime.
inline constexpr Key kMinutesChime{.section = "Sound",
                                   .name = "Minuten",
                                   .missing = "1 without Sekunden, else 0",
                                   .holds = "1 or 0: the chime at every new minute",
                                   .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                   .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Follows the same rule as Minuten. With Sekunden absent, both Minuten and Stunden fall back to 1.
inline constexpr Key kHoursChime{.section = "Sound",
                                 .name = "Stunden",
                                 .missing = "1 without Sekunden, else 0",
                                 .holds = "1 or 0: the chime at every new hour",
                                 .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                 .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};

// [Position]
inline constexpr Key kClockTop{
    .section = "Position",
    .name = "Top",
    .missing =
        "the clock 4455 twips high, in the middle of the upper part of the screen; Left and Height are read "
        "only when Top is there",
    .holds = "the clock window's top edge in twips (15 to a pixel)",
    .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
    .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Read only when Top is present. If Top is missing, Left is ignored and the default placement
// applies.
inline constexpr Key kClockLeft{.section = "Position",
                                .name = "Left",
                                .missing = "as for Top",
                                .holds = "the clock window's left edge in twips",
                                .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Only the height is stored, since the width follows it. Like Left, it is ignored unless Top is
// present.
inline constexpr Key kClockHeight{.section = "Position",
                                  .name = "Height",
                                  .missing = "as for Top",
                                  .holds = "the clock window's height in twips; the width follows it",
                                  .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                  .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// The only Position flag whose fallback is 1: a missing entry shows the controls.
inline constexpr Key kControlsShown{.section = "Position",
                                    .name = "Controls",
                                    .missing = "1",
                                    .holds = "1 or 0: the buttons and the alarm switch under the dial shown",
                                    .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                    .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Its presence decides whether AgeCalc is read at all. If Options is missing, AgeCalc is taken as
// 0 whatever the file holds.
inline constexpr Key kOptionsShown{.section = "Position",
                                   .name = "Options",
                                   .missing = "0, and AgeCalc is read only when Options is there",
                                   .holds = "1 or 0: the options window open at the start",
                                   .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                   .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Read only when Options is present, as kOptionsShown's missing text says.
inline constexpr Key kAgeCalcShown{.section = "Position",
                                   .name = "AgeCalc",
                                   .missing = "0",
                                   .holds = "1 or 0: the age calculator open at the start",
                                   .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                   .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// A start-up flag like the two above, but read regardless of Options.
inline constexpr Key kCalendarShown{.section = "Position",
                                    .name = "Kalender",
                                    .missing = "0",
                                    .holds = "1 or 0: the calendar open at the start",
                                    .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                    .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};
// Unlike the title section's WinStart, this one is read by Opti::Load and written at shutdown.
inline constexpr Key kPositionWinStart{
    .section = "Position",
    .name = "WinStart",
    .missing = "0",
    .holds = "1 or 0: the box \"beim WinStart\" ticked; when 1, the options window writes the autostart entry anew",
    .readBy = "Opti::Load",
    .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};

// [Kalender]
inline constexpr Key kWeekStart{.section = "Kalender",
                                .name = "Startday",
                                .missing = "1",
                                .holds = "1: the calendar's weeks start on Monday; 0: on Sunday",
                                .readBy = "Kalender::Load",
                                .writtenBy = "AppModul::StoreSettings (ShutdownWrites)"};

// [Bio]
inline constexpr Key kChartTop{.section = "Bio",
                               .name = "Top",
                               .missing = "the chart centred on the screen; Left is read only when Top is there",
                               .holds = "the biorhythm chart's top edge in twips",
                               .readBy = "frmBio::Load",
                               .writtenBy = "frmBio::Command1_Click (its close)"};
// Has the same name as Position's Left; the "Bio" section keeps the two apart. Like Position's
// Left, it is read only when Top is there.
inline constexpr Key kChartLeft{.section = "Bio",
                                .name = "Left",
                                .missing = "as for Top",
                                .holds = "the biorhythm chart's left edge in twips",
                                .readBy = "frmBio::Load",
                                .writtenBy = "frmBio::Command1_Click (its close)"};

// [AgeCalc]
inline constexpr Key kUserCount{.section = "AgeCalc",
                                .name = "Users",
                                .missing = "no people stored; User1.. and LastUser are read only when Users is there",
                                .holds = "how many people are stored",
                                .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                                .writtenBy = "frmErgebnis::Command1_Click (people::Store), for a new person"};
// Numbered(3) gives "User3". The entries are read only when Users is present, per kUserCount.
inline constexpr Key kUser{.section = "AgeCalc",
                           .name = "User",
                           .numbered = true,
                           .missing = "an empty entry in the name list",
                           .holds = "the stored people's names, in the order they were stored",
                           .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
                           .writtenBy = "frmErgebnis::Command1_Click (people::Store), for a new person"};
// The only entry with two writers: the store of a person, and the shutdown writes.
inline constexpr Key kLastUser{
    .section = "AgeCalc",
    .name = "LastUser",
    .missing = "the name box empty",
    .holds = "the person the age calculator shows at the start",
    .readBy = "AppModul::LoadSettings (ReadStartupSettings)",
    .writtenBy = "frmErgebnis::Command1_Click (people::Store); AppModul::StoreSettings (ShutdownWrites)"};

// A section per stored person, named after the person: no name in the table.
inline constexpr std::string_view kEachPerson = {};
// Shared by all five per-person entries, so their readBy texts cannot drift apart.
inline constexpr std::string_view kPersonReaders =
    "AppModul::LoadSettings (people::FindPerson); frmErgebnis, when a name is picked or stored";
// The single writer of every per-person key, shared in the same way.
inline constexpr std::string_view kPersonWriter = "frmErgebnis::Command1_Click (people::Store)";
// section is kEachPerson (empty), so PerPerson() returns true. The same holds for the four entries
// that follow.
inline constexpr Key kBirthDay{.section = kEachPerson,
                               .name = "Day",
                               .missing = "an empty field",
                               .holds = "the person's day of birth as typed",
                               .readBy = kPersonReaders,
                               .writtenBy = kPersonWriter};
// A per-person key, kept as typed, with an empty field as its fallback.
inline constexpr Key kBirthMonth{.section = kEachPerson,
                                 .name = "Month",
                                 .missing = "an empty field",
                                 .holds = "the month of birth as typed",
                                 .readBy = kPersonReaders,
                                 .writtenBy = kPersonWriter};
// Same shape as Month: an empty section and the shared reader and writer texts.
inline constexpr Key kBirthYear{.section = kEachPerson,
                                .name = "Year",
                                .missing = "an empty field",
                                .holds = "the year of birth as typed",
                                .readBy = kPersonReaders,
                                .writtenBy = kPersonWriter};
// Same shape as the other birth keys.
inline constexpr Key kBirthHour{.section = kEachPerson,
                                .name = "Hour",
                                .missing = "an empty field",
                                .holds = "the hour of birth as typed",
                                .readBy = kPersonReaders,
                                .writtenBy = kPersonWriter};
// The stored name is "Min", not "Minute". Code that builds names must use name as it stands.
inline constexpr Key kBirthMinute{.section = kEachPerson,
                                  .name = "Min",
                                  .missing = "an empty field",
                                  .holds = "the minute of birth as typed",
                                  .readBy = kPersonReaders,
                                  .writtenBy = kPersonWriter};

// A day file's [Data].
inline constexpr Key kDayNote{
    .file = Key::File::Day,
    .section = "Data",
    .name = "Hinweis",
    .missing = "no note",
    .holds = "the day's note",
    .readBy = "KalenderModul::ReadDayNote (the calendar's note box; the note of the day at start-up and midnight)",
    .writtenBy = "Kalender, at every change of the note box (an empty box deletes the file)"};
// Shares [Data] in the day file with Hinweis. It is read by both the calendar and the clock
// window.
inline constexpr Key kDayAlarm{.file = Key::File::Day,
                               .section = "Data",
                               .name = "Alarm",
                               .missing = "no alarm time",
                               .holds = "the day's alarm time, HH:MM",
                               .readBy = "Kalender::LoadDayEntry; frmClock (today's alarm at start-up and midnight)",
                               .writtenBy = "Kalender, at every change of the alarm time box"};

// Lists all 26 Key objects defined above, in definition order. A key added above reaches AllKeys
// only once it is added here too. Pointers refer to the inline constexpr objects themselves, so
// there is one address per key.
inline constexpr const Key* kAllKeys[] = {
    &kNotifications, &kTitleWinStart, &kSecondsChime, &kMinutesChime, &kHoursChime,    &kClockTop,         &kClockLeft,
    &kClockHeight,   &kControlsShown, &kOptionsShown, &kAgeCalcShown, &kCalendarShown, &kPositionWinStart, &kWeekStart,
    &kChartTop,      &kChartLeft,     &kUserCount,    &kUser,         &kLastUser,      &kBirthDay,         &kBirthMonth,
    &kBirthYear,     &kBirthHour,     &kBirthMinute,  &kDayNote,      &kDayAlarm,
};

// Every key of the table.
inline std::span<const Key* const> AllKeys() { return kAllKeys; }

// One key's value in a file, as Commands::ReadIni gives it (`def` when it is missing or empty).
inline std::string Read(const Key& key, const std::string& file, std::string_view def = "") {
    // Only key.section and key.name reach ReadIni. For a numbered key, name is the bare prefix
    // such as User, so the full name must come from Numbered instead.
    return Commands::ReadIni(key.section, key.name, file, def);
}
// Sets one key in a file, as Commands::WriteIni does; true when the file holds it afterwards.
inline bool Write(const Key& key, std::string_view value, const std::string& file,
                  Commands::SaveKind kind = Commands::SaveKind::Settings) {
    // kind defaults to Settings regardless of key.file, so a day-file key written without an
    // explicit kind is passed SaveKind::Settings.
    return Commands::WriteIni(key.section, key.name, value, file, kind);
}

}  // namespace settings
