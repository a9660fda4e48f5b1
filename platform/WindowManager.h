// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Requests to the window manager that the toolkit does not make itself.

#include <cstdint>

namespace platform {

// Asks the window manager for the frame it would give a top-level window (the window system's id
// of it), as a client may do before its window is mapped. The answer is a property the toolkit
// reads; the request matters for what it does on the way: a window manager that is waiting for the
// display to say something more before it handles the requests it has already read, as one started
// together with the program can be, wakes up and maps the window. Does nothing where the display
// is no X11 display.
void AskFrameExtents(std::uintptr_t window);

}  // namespace platform
