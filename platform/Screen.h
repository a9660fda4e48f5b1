// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of the primary screen in twips.

namespace platform {

struct ScreenSize {
    double widthTwips = 0;
    double heightTwips = 0;
};

ScreenSize Screen();
// Puts a fixed screen size in place (tests); nullptr gives the real screen back.
void SetScreen(const ScreenSize* fixed);

}  // namespace platform
