// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader a short text once, as a notification of the window: for a result that
// shows away from the focus (the stopwatch's time after STOP, an alarm that rings).
#include <string>

namespace kit {

class Form;

void Announce(Form& window, const std::string& text);

}  // namespace kit
