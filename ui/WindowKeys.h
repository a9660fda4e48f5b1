// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys that act on a whole window, wherever its focus is: Escape to put a window away, the Menu
// key (and Shift+F10, which stands in for it on keyboards without one) to open its popup menu; and
// a window that takes the focus itself while none of its controls can.
#include <functional>

namespace kit {

class Form;

enum class WindowKey {
    Escape,
    Menu,  // the Menu key or Shift+F10
};

// Runs the action when the key is pressed in the window. An open list or menu takes its Escape
// first.
void OnWindowKey(Form& window, WindowKey key, std::function<void()> action);

// Whether the window itself takes the keyboard focus (a Tab stop of its own), for a window whose
// controls are all hidden: from there its window keys still work and a screen reader hears the
// window's title. Taking it back from a window that has the focus gives the focus to its first
// control.
void SetWindowTakesFocus(Form& window, bool takes);

}  // namespace kit
