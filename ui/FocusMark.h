// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark around the control that has the keyboard focus (kit-internal). The styles' own focus
// frames are thin dotted lines in the text colour, lost on the windows' black and dark blue; this
// mark is a yellow ring edged in black just outside the control, which shows on every background
// the windows have. It follows the focus by itself; a grid is marked at its current cell.
class QWidget;

namespace kit {

// Starts following the focus (once; the first control does it).
void FollowFocusWithMark();
// The part of the focused control to mark has moved (a grid's current cell).
void RefreshFocusMark();
// A widget about to go: the mark lets go of it first.
void ForgetFocusMarkOn(QWidget* w);
// What the mark frames now, nullptr when it shows nowhere.
QWidget* FocusMarkTarget();
// The ring's width in pixels outside the control.
constexpr int kFocusRingWidth = 3;

}  // namespace kit
