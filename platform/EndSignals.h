// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a session as the system announces it: SIGTERM (a logout, a shutdown, `kill`) and
// SIGHUP (the terminal or session went away) end the program the way closing its window does, with
// what the close stores. The signals are turned into something the event loop can wait for.
namespace platform {

// From now on SIGTERM and SIGHUP no longer end the process by themselves: each one that arrives
// makes the returned descriptor readable. -1 when that cannot be set up (the signals then end the
// process as before).
int WatchEndSignals();

// Takes what the signals left on the descriptor, so that it waits for the next one.
void ClearEndSignals(int fd);

}  // namespace platform
