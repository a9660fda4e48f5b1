// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears of the kit's controls where Qt's own account does not fit them
// (kit-internal): a grid heard as a table of cells with one selected, a label that is pressed like a
// button, a running figure read with its unit without being announced at every change, and a combo
// box called by its own name and the entry it shows, and a top-level window heard as a frame with
// its title, which a screen reader reads out on demand.
class QWidget;

namespace kit {

class Control;

enum class AccessibleKind { Table, Cell, Button, LiveFigure, ComboBox, Window, ReadOut, Notification };

// Gives the widget its kind of account; an account Qt made of it before is dropped.
void SetAccessibleKind(QWidget* w, AccessibleKind kind);

// A read-out (AccessibleKind::ReadOut) has a new name: heard at once while it has the focus. A
// screen reader reads the name of a focused object again when its value changes, not when its
// name does.
void ReadOutChanged(QWidget* w);

// The kit control a widget belongs to; nullptr for any other widget.
Control* ControlOf(const QWidget* w);

}  // namespace kit
