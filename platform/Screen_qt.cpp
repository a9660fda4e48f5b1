#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
const ScreenSize* fixedSize = nullptr;
constexpr double TwipsPerPixel = 15;
}  // namespace

ScreenSize Screen() {
    if (fixedSize) return *fixedSize;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect g = s->geometry();
    return {g.width() * TwipsPerPixel, g.height() * TwipsPerPixel};
}

void SetScreen(const ScreenSize* fixed) { fixedSize = fixed; }

}  // namespace platform
