// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget behind a canvas (kit-internal).
#include "ui/Kit.h"

#include <QWidget>

namespace kit {

class Canvas;

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& owner, QWidget* parent);

    // Set when the kit must tell the owner about the next paint (a window's Paint event).
    void DetachOwner() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The surface's own mouse events: a press on a control or a frame in it is the control's,
    // even when the control leaves it; lines and shapes have no events and are the surface. Only
    // the left, right and middle buttons count. Moves and the release follow a press on the
    // surface wherever they go.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    Canvas* owner_;

private:
    bool OnSurface(const QMouseEvent* e) const;
    void Dispatch(const MouseHandler& handler, int buttons, const QMouseEvent* e);
    bool pressedOnSurface_ = false;
};

// Kit-internal helpers for mouse events.
int ButtonCode(Qt::MouseButton b);
int ButtonsHeld(Qt::MouseButtons b);
int ShiftCode(Qt::KeyboardModifiers m);

}  // namespace kit
