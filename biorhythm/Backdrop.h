// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture behind the biorhythm window's controls, 600 x 520 pixels from its top-left corner: a
// night-blue shade, lighter at the top. Drawn by the window when it is made; plain boxes here.
#include "gradients/GradientBoxes.h"

#include <vector>

namespace bio {

inline constexpr int kBackdropWidthPx = 600;
inline constexpr int kBackdropHeightPx = 520;

// Filled boxes in twips (15 to a pixel), in drawing order.
std::vector<gradients::FilledBox> BackdropBoxes();

}  // namespace bio
