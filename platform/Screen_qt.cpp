// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include "base/Units.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
const ScreenSize* fixedSize = nullptr;
}  // namespace

ScreenSize Screen() {
    if (fixedSize) return *fixedSize;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect g = s->geometry();
    return {g.width() * double(base::TwipsPerPixel), g.height() * double(base::TwipsPerPixel)};
}

void SetScreen(const ScreenSize* fixed) { fixedSize = fixed; }

}  // namespace platform
