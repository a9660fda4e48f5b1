// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up and shutdown: one copy only, the paths, the settings applied to every window, the
// clock shown (minimised when the desktop session started it), and the settings written back when
// the clock window closes.
#include <cstdint>
#include <string>

namespace kit {
class Form;
}
namespace platform {
struct Notification;
}

namespace AppModul {

// The command line's text; "WinStart" when the desktop session started the program.
inline std::string StartArg;

// Reminders also go to the desktop as notifications where the settings file switches them on
// (Benachrichtigungen=1); NotificationsStored: the file held the key.
inline bool NotificationsOn = false;
inline bool NotificationsStored = false;

// A reminder that comes due (the alarm rings, a day's note is shown) told to the desktop, unless
// the user switched that off.
void Remind(const platform::Notification& n);

// The program's entry once the single-copy check has passed and the paths are fixed: loads the
// settings into the windows, shows the clock and minimises it for an autostart.
void StartProgram(const std::string& commandLine);

// Applies the settings file to every window.
void LoadSettings();

// Places a window without a stored place.
void CenterWindow(kit::Form& window);

// The clock window's close step: writes the settings back in their fixed order and ends the
// program at once, without any other window's close step.
void Shutdown();

// What the close step stores, in one replace of the settings file, without ending the program.
void StoreSettings();

// The end of a session stores what a close stores: SIGTERM and SIGHUP, announced on the
// descriptor of platform::WatchEndSignals (ignored when it is -1), run the close step, and the
// desktop session manager's requests to save (before a logout) store the settings.
void AnswerSessionEnd(int endSignals);

// The end of the display is the end of a session: when the X server goes away (the session
// crashed, a remote display dropped), the toolkit ends the program at once with status 1 from
// inside its event loop. From this call until LeftTheEventLoop, such an end first stores what a
// close stores and says in one line on stderr why the program ended.
void StoreWhenTheDisplayGoes();
void LeftTheEventLoop();

// Watches the settings file, the data folder and the day the calendar shows for changes made
// elsewhere (a sync tool, an editor): the age calculator's list of people and the calendar's note
// and alarm time follow them.
void WatchFiles();

// Removes the temporary copies of the settings file and the day files that a write cut short (the
// program killed inside it) left in the settings folder: only for the copy that holds the folder's
// lock, so that no other copy is writing them.
void RemoveLeftovers();

// Forgets all start-up state (tests run several start-ups in one process).
void ResetForTests();

}  // namespace AppModul
