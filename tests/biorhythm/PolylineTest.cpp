// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A polyline drawn in one go gives the pixels that its point and segments drawn one by one give.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Polyline, SamePixelsAsItsSegmentsOneByOne) {
    kit::Form f("frmBio", kit::Form::Kind::Companion, kit::ScaleMode::Twips, kit::colours::Black);
    f.Move(0, 0, 8040, 6915);
    f.Show();
    kit::PictureBox once(f, "once", kit::ScaleMode::Twips, kit::colours::Black);
    kit::PictureBox byOne(f, "byOne", kit::ScaleMode::Twips, kit::colours::Black);
    for (kit::PictureBox* p : {&once, &byOne}) {
        p->Move(0, 0, 3000, 3000);
        p->SetAutoRedraw(true);
    }
    // A wave with one point per twip, a lone point, and a line that leaves the surface.
    std::vector<kit::Canvas::Point> wave{{-300, 1500}};
    for (double x = -300; x <= 3300; x += 1) wave.push_back({x, 1500 - 1200 * std::sin(x / 400)});
    std::vector<kit::Canvas::Point> lone{{1000, 2800}};
    std::vector<kit::Canvas::Point> edge{{2900, 100}, {3400, 200}};

    for (const auto* points : {&wave, &lone, &edge}) {
        once.Polyline(*points, kit::colours::Yellow);
        byOne.PSet(points->front().x, points->front().y, kit::colours::Yellow);
        for (size_t i = 1; i < points->size(); ++i)
            byOne.Line((*points)[i - 1].x, (*points)[i - 1].y, (*points)[i].x, (*points)[i].y, kit::colours::Yellow);
    }
    const QImage a = once.Widget()->grab().toImage(), b = byOne.Widget()->grab().toImage();
    ASSERT_EQ(a.size(), QSize(200, 200));
    int lit = 0, differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            lit += a.pixel(x, y) != qRgb(0, 0, 0);
            differ += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(a.pixelColor(67, 187), QColor(255, 255, 0)) << "the lone point";
}

}  // namespace
