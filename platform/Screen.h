// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of the primary screen, and the area windows may take on the screen at a point, in twips.

namespace platform {

struct ScreenSize {
    double widthTwips = 0;
    double heightTwips = 0;
};

ScreenSize Screen();

struct ScreenArea {
    double left = 0, top = 0, width = 0, height = 0;
};
// The available area (panels and docks left out) of the screen that holds the point, or of the
// nearest screen to it; under a fixed screen size, the whole of that size.
ScreenArea AvailableAreaAt(double xTwips, double yTwips);
// Puts a fixed screen size in place (tests); nullptr gives the real screen back.
void SetScreen(const ScreenSize* fixed);

}  // namespace platform
