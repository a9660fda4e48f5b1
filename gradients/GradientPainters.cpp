// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradients/GradientPainters.h"

#include "ui/Controls.h"
#include "ui/Form.h"

namespace gradients {

// Boxes are drawn in list order, so where neighbouring boxes share an edge line, the later box's
// colour is left on it.
void DrawBoxes(kit::Canvas& target, const std::vector<FilledBox>& boxes) {
    for (const FilledBox& b : boxes)
        target.FilledBox(b.x1, b.y1, b.x2, b.y2, kit::Rgb(b.colour.r, b.colour.g, b.colour.b));
}

void PaintFadeAcross(kit::PictureBox& target, int32_t startRed, int32_t startGreen, int32_t startBlue, int32_t endRed,
                     int32_t endGreen, int32_t endBlue) {
    // The sizes are the target's Width and Height in its own units, the same units DrawBoxes draws
    // in.
    DrawBoxes(target, FadeAcrossBoxes(target.Width(), target.Height(), startRed, startGreen, startBlue, endRed,
                                      endGreen, endBlue));
}

void PaintFadeDown(kit::Form& target, int32_t red, int32_t green, int32_t blue, bool fromTop) {
    DrawBoxes(target, FadeDownBoxes(target.Width(), target.Height(), red, green, blue, fromTop));
}

// A month outside 1 to 12 paints the whole box black.
void PaintSeasonBackdrop(kit::PictureBox& target, int16_t month) {
    DrawBoxes(target, SeasonBackdropBoxes(target.Width(), target.Height(), month));
}

}  // namespace gradients
