// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms kit: windows and controls with the behaviour the window code expects, on Qt Widgets.
//
// Units: a form's outer Left, Top, Width and Height are twips (15 to a logical pixel); inside, a
// container measures in its scale, twips or pixels. Colours are written &H00BBGGRR as the window
// code has them: Rgb(r, g, b) builds one.
#include "base/Units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class QWidget;
class QColor;
class QFont;

namespace kit {

using base::TwipsPerPixel;

using Colour = uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace colours {
constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour LightGrey = Rgb(192, 192, 192);
constexpr Colour ButtonFace = Rgb(212, 208, 200);
constexpr Colour Yellow = Rgb(255, 255, 0);
constexpr Colour Green = Rgb(0, 255, 0);
constexpr Colour Cyan = Rgb(0, 255, 255);
constexpr Colour Blue = Rgb(0, 0, 255);
}  // namespace colours

enum class ScaleMode { Twips, Pixels };

inline double UnitsPerPixel(ScaleMode m) { return m == ScaleMode::Twips ? TwipsPerPixel : 1.0; }

struct Font {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Alignment { Left, Right, Center };

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Keys as KeyDown reports them: letters and digits by their capital character, and these.
enum KeyCode {
    KeyReturn = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};
enum ShiftState { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Mouse events carry the button (or, for moves, the buttons held), the shift state (1 shift,
// 2 ctrl, 4 alt) and the place in the container's scale.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Raises a window's event: runs its handler, when one is wired.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
    if (event) event(std::forward<Args>(args)...);
}

// Widget helpers shared by the kit's sources.
QColor ToQColor(Colour c);
QFont ToQFont(const Font& f);

}  // namespace kit
