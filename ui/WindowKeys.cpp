// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowKeys.h"

#include "ui/Form.h"

#include <QShortcut>
#include <QWidget>

namespace kit {

void OnWindowKey(Form& window, WindowKey key, std::function<void()> action) {
    QWidget* w = window.Host();
    // Each connect keeps its own copy of the action, so the same action can be bound twice for
    // Menu.
    const auto bind = [w, &action](const QKeySequence& sequence) {
        // Parented to the window, so it is deleted with it; WindowShortcut makes it fire wherever
        // the focus is inside the window.
        auto* shortcut = new QShortcut(sequence, w, nullptr, nullptr, Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, w, action);
    };
    switch (key) {
        case WindowKey::Escape: bind(QKeySequence(Qt::Key_Escape)); break;
        case WindowKey::Menu:
            bind(QKeySequence(Qt::Key_Menu));
            bind(QKeySequence(Qt::SHIFT | Qt::Key_F10));
            break;
    }
}

void SetWindowTakesFocus(Form& window, bool takes) {
    QWidget* w = window.Host();
    const Qt::FocusPolicy wanted = takes ? Qt::StrongFocus : Qt::NoFocus;
    // Unchanged policy returns early, so repeated calls never move the focus.
    if (w->focusPolicy() == wanted) return;
    const bool had = w->hasFocus();
    w->setFocusPolicy(wanted);
    // Only an active window with no focused widget gets the focus, so a focused control keeps it.
    if (takes && w->isActiveWindow() && !w->focusWidget()) w->setFocus(Qt::OtherFocusReason);
    // Passes the focus on along the focus chain.
    if (!takes && had) w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

}  // namespace kit
