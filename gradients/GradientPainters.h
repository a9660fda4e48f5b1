// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gradient painters: they shade a window or picture box with the boxes of
// gradients/GradientBoxes.h. The surfaces keep their drawing, so each gradient is painted once per
// occasion, not at every repaint.
#include "gradients/GradientBoxes.h"

#include <vector>

namespace kit {
class Canvas;
class Form;
class PictureBox;
}  // namespace kit

namespace gradients {

// Draws the boxes in order, in the surface's own units.
void DrawBoxes(kit::Canvas& target, const std::vector<FilledBox>& boxes);

// The gradients, sized by the target's outer width and height.
void PaintFadeAcross(kit::PictureBox& target, int32_t startRed, int32_t startGreen, int32_t startBlue, int32_t endRed,
                     int32_t endGreen, int32_t endBlue);
void PaintFadeDown(kit::Form& target, int32_t red, int32_t green, int32_t blue, bool fromTop);
void PaintSeasonBackdrop(kit::PictureBox& target, int16_t month);

}  // namespace gradients
