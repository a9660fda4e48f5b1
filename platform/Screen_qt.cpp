// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include "base/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {
namespace {
// Set by SetScreen and not owned here: the caller keeps the size alive while it is in place.
const ScreenSize* fixedSize = nullptr;
}  // namespace

ScreenSize Screen() {
    if (fixedSize) return *fixedSize;
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen the size is zero.
    if (!s) return {};
    const QRect g = s->geometry();
    return {g.width() * double(base::TwipsPerPixel), g.height() * double(base::TwipsPerPixel)};
}

ScreenArea AvailableAreaAt(double xTwips, double yTwips) {
    if (fixedSize) return {0, 0, fixedSize->widthTwips, fixedSize->heightTwips};
    // Twips to pixels, truncated toward zero.
    const QPoint at(static_cast<int>(xTwips / base::TwipsPerPixel), static_cast<int>(yTwips / base::TwipsPerPixel));
    const QScreen* s = QGuiApplication::screenAt(at);
    if (!s) {
        // A point off every screen: the nearest screen.
        long best = -1;
        for (const QScreen* candidate : QGuiApplication::screens()) {
            const QRect g = candidate->geometry();
            // The distance along each axis from the point to the screen's rectangle, zero inside
            // it. For a point (-50, 10) and a screen at (0, 0), dx is 50, dy is 0 and d is 2500.
            const long dx = std::max({g.left() - at.x(), 0, at.x() - g.right()});
            const long dy = std::max({g.top() - at.y(), 0, at.y() - g.bottom()});
            const long d = dx * dx + dy * dy;
            // A strict comparison, so on a tie the screen listed first stays.
            if (best < 0 || d < best) {
                best = d;
                s = candidate;
            }
        }
    }
    // With no screens at all the area is zero.
    if (!s) return {};
    const QRect a = s->availableGeometry();
    const double t = base::TwipsPerPixel;
    return {a.x() * t, a.y() * t, a.width() * t, a.height() * t};
}

// Under a fixed size, AvailableAreaAt ignores the point.
void SetScreen(const ScreenSize* fixed) { fixedSize = fixed; }

}  // namespace platform
