// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gradients drawn onto surfaces that keep their drawing.
#include "gradients/GradientPainters.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QColor Pixel(QWidget* w, int x, int y) { return w->grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); }

TEST(GradientPainter, FadeAcrossFillsThePictureBoxStripeByStripe) {
    kit::Form f("frmErgebnis", kit::Form::Kind::Companion, kit::ScaleMode::Twips, kit::Rgb(128, 0, 0));
    f.Move(0, 0, 3480, 4365);
    f.Show();
    kit::PictureBox pic(f, "Picture1");
    pic.Move(120, 1215, 3150, 2580);
    pic.SetAutoRedraw(true);
    gradients::PaintFadeAcross(pic, 160, 0, 0, 0, 0, 160);
    pic.Refresh();
    // Stripes are 24 twips wide; box k (from 2) spans 24 (k - 2) to 24 (k - 1) twips, red 161 - k.
    EXPECT_EQ(Pixel(pic.Widget(), 41, 50), QColor(134, 0, 160));  // box 27
    // Boxes 95 and 96 both reach pixel 150 (2250 twips) with their corners; the later one shows.
    EXPECT_EQ(Pixel(pic.Widget(), 150, 100), QColor(65, 0, 160));
    // Kept drawing: a repaint shows it again.
    pic.Refresh();
    EXPECT_EQ(Pixel(pic.Widget(), 41, 50), QColor(134, 0, 160));
}

TEST(GradientPainter, FadeDownAndTheWinterBackdrop) {
    kit::Form f("frmErgebnis", kit::Form::Kind::Companion, kit::ScaleMode::Twips, kit::Rgb(128, 0, 0));
    f.Move(0, 0, 3480, 4365);
    f.SetAutoRedraw(true);
    f.Show();
    gradients::PaintFadeDown(f, 160, 0, 0, true);
    f.Refresh();
    // Stripes of 69 twips from the top: stripe 2 (69..138 twips, pixels 5..9) has red 156.
    EXPECT_EQ(Pixel(f.Host(), 10, 7), QColor(156, 0, 0));
    EXPECT_EQ(Pixel(f.Host(), 10, 280), QColor(0, 0, 0)) << "black from stripe 41 on";

    kit::PictureBox header(f, "Picture2");
    header.Move(120, 120, 3075, 495);
    header.SetAutoRedraw(true);
    gradients::PaintSeasonBackdrop(header, 12);
    header.Refresh();
    // Bands one twip high, three twips apart, a step towards winter blue each: bands 0 to 2 fall
    // on the top row of pixels and 3 to 7 on the next; on each row the last one shows.
    EXPECT_EQ(Pixel(header.Widget(), 50, 0), QColor(253, 253, 220));
    EXPECT_EQ(Pixel(header.Widget(), 50, 1), QColor(248, 248, 220));
}

}  // namespace
