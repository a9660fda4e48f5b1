// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse as the window system delivers it: presses, releases and moves at a point of a
// top-level window, which Qt hands to whatever control lies under that point. Points are in pixels
// of the widget given, which may be a control inside the window.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing_support {

inline QWindow* WindowOf(QWidget* w) { return w->window()->windowHandle(); }
inline QPoint InWindow(QWidget* w, QPoint at) { return w->mapTo(w->window(), at); }

inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(WindowOf(w), button, {}, InWindow(w, at));
    QCoreApplication::processEvents();
}
inline void Click(QWidget* w) { Click(w, w->rect().center()); }

inline void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(WindowOf(w), button, {}, InWindow(w, at));
}
inline void Release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(WindowOf(w), button, {}, InWindow(w, at));
}
// A move, with the buttons that an earlier Press holds down.
inline void MoveTo(QWidget* w, QPoint at) {
    QTest::mouseMove(WindowOf(w), InWindow(w, at));
    QCoreApplication::processEvents();
}

}  // namespace testing_support
