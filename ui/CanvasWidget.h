#pragma once
// The Qt widget behind a canvas (kit-internal).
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
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    Canvas* owner_;
};

// Kit-internal helpers for mouse events.
int ButtonCode(Qt::MouseButton b);
int ButtonsHeld(Qt::MouseButtons b);
int ShiftCode(Qt::KeyboardModifiers m);

}  // namespace kit
