// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Requests to the window manager that the toolkit does not make itself, and what the window
// manager reports of a window's state. Each does nothing (or knows nothing) where the display is
// no X11 display.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Asks the window manager for the frame it would give a top-level window (the window system's id
// of it), as a client may do before its window is mapped. The answer is a property the toolkit
// reads; the request matters for what it does on the way: a window manager that is waiting for the
// display to say something more before it handles the requests it has already read, as one started
// together with the program can be, wakes up and maps the window.
void AskFrameExtents(std::uintptr_t window);

// The main window's wishes: a title bar with a close box and no minimise or maximise box, a window
// the user may move, resize, minimise (from the window manager's menu, keys or task bar) and
// close, but not maximise. Written before the window is mapped.
void AskForMainWindowFrame(std::uintptr_t window);

// A window that belongs to the main window: out of the task bar and the pager. Written before the
// window is mapped.
void KeepOutOfTaskBar(std::uintptr_t window);

// Whether the window manager has the window minimised (WM_STATE Iconic); nothing where the display
// is no X11 display or the window manager has not taken the window on yet.
std::optional<bool> Iconic(std::uintptr_t window);

// Calls `changed` with the window's id whenever the window manager changes a window's WM_STATE.
// False where the display is no X11 display: there the toolkit's own account of the state is all
// there is.
bool WatchWindowManagerStates(std::function<void(std::uintptr_t window)> changed);

}  // namespace platform
