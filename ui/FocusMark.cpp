// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusMark.h"

#include "ui/Accessible.h"
#include "ui/CellGrid.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHintReturnMask>
#include <QStyleOption>

namespace kit {
namespace {

// The frame lies above its control and its neighbours, a ring wide and no wider: inside the ring
// it lets everything through, pointer and paint alike.
class RingStyle final : public QProxyStyle {
public:
    RingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_FocusFrameHMargin || m == PM_FocusFrameVMargin) return kFocusRingWidth;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (h == SH_FocusFrame_AboveWidget) return 1;
        if (h == SH_FocusFrame_Mask && o) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(r)) {
                const int k = kFocusRingWidth;
                mask->region = QRegion(o->rect) - QRegion(o->rect.adjusted(k, k, -k, -k));
            }
            return 1;
        }
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

class Ring final : public QFocusFrame {
public:
    Ring() : QFocusFrame(nullptr) { setStyle(&Style()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        // Black outside, so that it shows on the light grey; yellow inside, on black and dark blue.
        p.fillRect(r, QColor(0, 0, 0));
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(255, 230, 0));
    }

private:
    static RingStyle& Style() {
        static RingStyle* style = new RingStyle;  // lives as long as the program: frames keep a pointer to it
        return *style;
    }
};

QPointer<Ring>& TheRing() {
    static QPointer<Ring> ring;
    return ring;
}

// What to frame for the widget with the focus: a kit control itself, a grid its current cell.
QWidget* MarkTargetFor(QWidget* focused) {
    if (!focused || focused->isWindow()) return nullptr;
    Control* control = ControlOf(focused);
    if (!control) return nullptr;
    if (const auto* grid = dynamic_cast<const CellGrid*>(control))
        if (QWidget* cell = grid->CurrentCellWidget()) return cell;
    return focused;
}

void Follow(QWidget* focused) {
    QWidget* target = MarkTargetFor(focused);
    QPointer<Ring>& ring = TheRing();
    if (!target) {
        if (ring) ring->setWidget(nullptr);
        return;
    }
    // The ring belongs to the window it marks in and goes with it.
    if (!ring) ring = new Ring;
    ring->setWidget(target);
}

}  // namespace

void FollowFocusWithMark() {
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { Follow(now); });
        return true;
    }();
    (void)following;
}

void RefreshFocusMark() { Follow(QApplication::focusWidget()); }

void ForgetFocusMarkOn(QWidget* w) {
    const QPointer<Ring>& ring = TheRing();
    if (ring && ring->widget() == w) ring->setWidget(nullptr);
}

QWidget* FocusMarkTarget() {
    const QPointer<Ring>& ring = TheRing();
    return ring && ring->isVisible() ? ring->widget() : nullptr;
}

}  // namespace kit
