// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradients/GradientBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using base::Rgb;
using gradients::FilledBox;

// The age calculator's picture box, 3150 x 2580 twips: step 12, so boxes 24 wide after the first.
TEST(PaintFadeAcross, PictureBoxFromRedToBlue) {
    // From red (160, 0, 0) to blue (0, 0, 160): the first box has zero width, and box k from 2 on
    // spans 24 (k - 2) to 24 (k - 1) with red 161 - k until it reaches 0; for example box 133
    // spans 3144 to 3168, red 28.
    const auto boxes = gradients::FadeAcrossBoxes(3150, 2580, 160, 0, 0, 0, 0, 160);
    ASSERT_EQ(boxes.size(), 256u);
    EXPECT_EQ(boxes[0], (FilledBox{0, 0, 0, 2580, {160, 0, 0}}));
    struct Case {
        int k;
        FilledBox box;
    };  // k counts from 1
    const Case cases[] = {
        {2, {0, 0, 24, 2580, {159, 0, 160}}},       {3, {24, 0, 48, 2580, {158, 0, 160}}},
        {133, {3144, 0, 3168, 2580, {28, 0, 160}}},  // the visible width ends within this box
        {160, {3792, 0, 3816, 2580, {1, 0, 160}}},  {161, {3816, 0, 3840, 2580, {0, 0, 160}}},
        {256, {6096, 0, 6120, 2580, {0, 0, 160}}},
    };
    for (const auto& c : cases) EXPECT_EQ(boxes[c.k - 1], c.box) << "box " << c.k;
}

TEST(PaintFadeAcross, ChannelsAreCountedInSixteenBitsAndShownWithinAByte) {
    // Red starts above a byte and counts down into it; green is clipped to 16 bits and stays
    // bright; blue starts below its end and takes the end from the second box on.
    const auto boxes = gradients::FadeAcrossBoxes(2550, 100, 300, 70000, -5, 0, 0, 40);
    ASSERT_EQ(boxes.size(), 256u);
    // Red 300 and green 70000 are shown as 255, and blue -5 as 0.
    EXPECT_EQ(boxes[0].colour, (Rgb{255, 255, 0}));
    // Red drops one per box from 300, so index 45 gives 300 - 45 = 255, the first value that fits
    // a byte, and index 255 gives 45.
    EXPECT_EQ(boxes[45].colour, (Rgb{255, 255, 40}));  // red 255
    EXPECT_EQ(boxes[46].colour, (Rgb{254, 255, 40}));
    EXPECT_EQ(boxes[255].colour, (Rgb{45, 255, 40}));
}

// The age calculator window, 4365 twips high: step 69.
TEST(PaintFadeDown, FromTheTopFadesRedToBlack) {
    // 4365 / 63 rounds to a step of 69; red drops 4 per stripe, so stripe 40 has 160 - 4 × 39 = 4
    // and stripe 41 reaches 0. The last stripe ends at 4347, leaving 18 twips unpainted.
    const auto boxes = gradients::FadeDownBoxes(3480, 4365, 160, 0, 0, true);
    ASSERT_EQ(boxes.size(), 63u);
    struct Case {
        int k;
        FilledBox box;
    };
    const Case cases[] = {
        {1, {0, 0, 3480, 69, {160, 0, 0}}},     {2, {0, 69, 3480, 138, {156, 0, 0}}},
        {40, {0, 2691, 3480, 2760, {4, 0, 0}}}, {41, {0, 2760, 3480, 2829, {0, 0, 0}}},
        {63, {0, 4278, 3480, 4347, {0, 0, 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(boxes[c.k - 1], c.box) << "stripe " << c.k;
}

TEST(PaintFadeDown, FromTheBottomStartsOneStepAboveTheEdge) {
    // Stripe i covers 4365 - 69 (i + 1) to 4365 - 69 i; each channel drops 4 per stripe and stops
    // at 0, so blue 3 is already 0 in the second stripe.
    const auto boxes = gradients::FadeDownBoxes(3480, 4365, 10, 200, 3, false);
    ASSERT_EQ(boxes.size(), 63u);
    EXPECT_EQ(boxes[0], (FilledBox{0, 4296, 3480, 4365, {10, 200, 3}}));
    EXPECT_EQ(boxes[1], (FilledBox{0, 4227, 3480, 4296, {6, 196, 0}}));
    EXPECT_EQ(boxes[3], (FilledBox{0, 4089, 3480, 4158, {0, 188, 0}}));
    EXPECT_EQ(boxes[62], (FilledBox{0, 18, 3480, 87, {0, 0, 0}}));
}

TEST(PaintFadeDown, LowTargetsGetStepZero) {
    // The step is the height over 63, rounded with halves to even: 31.5 gives 0.5, so 0; 94.5
    // gives 1.5, so 2; 32 gives about 0.51, so 1.
    const std::pair<double, int> cases[] = {{31, 0}, {31.5, 0}, {32, 1}, {94.5, 2}};  // 94.5 / 63 = 1.5
    for (auto [height, step] : cases) {
        const auto boxes = gradients::FadeDownBoxes(600, height, 160, 0, 0, true);
        ASSERT_EQ(boxes.size(), 63u);
        EXPECT_EQ(boxes[0], (FilledBox{0, 0, 600, step, {160, 0, 0}})) << height;
        EXPECT_EQ(boxes[62].y1, 62 * step) << height;
    }
}

// The calendar's month header, 495 twips high: step 2, bands 1.4 x 2 = 2.8 apart, rounded.
TEST(PaintSeasonBackdrop, HeaderBandsAndWinterColours) {
    // Winter runs from (255, 255, 0) to (0, 0, 220): red and green drop one per band, and blue
    // takes its end from the second band on. Bands are one twip high and reach 765, far below the
    // 495-twip height.
    const auto boxes = gradients::SeasonBackdropBoxes(4000, 495, 12);
    ASSERT_EQ(boxes.size(), 256u);
    EXPECT_EQ(boxes[0], (FilledBox{0, 0, 4000, 1, {255, 255, 0}}));
    EXPECT_EQ(boxes[1], (FilledBox{0, 3, 4000, 4, {254, 254, 220}}));
    EXPECT_EQ(boxes[2].y1, 6);
    EXPECT_EQ(boxes[3].y1, 9);
    EXPECT_EQ(boxes[255], (FilledBox{0, 765, 4000, 766, {0, 0, 220}}));
}

TEST(PaintSeasonBackdrop, SeasonColoursByMonth) {
    struct Case {
        int16_t month;
        Rgb first, second, last;
    };
    // March to May end at spring green, June to August at red, September to November start at
    // (255, 200, 0) and end at (200, 120, 100), and December to February at winter blue.
    const Case cases[] = {
        {3, {255, 255, 0}, {254, 254, 0}, {0, 200, 0}},        {5, {255, 255, 0}, {254, 254, 0}, {0, 200, 0}},
        {6, {255, 255, 0}, {255, 254, 0}, {255, 0, 0}},  // red stays at its end value
        {8, {255, 255, 0}, {255, 254, 0}, {255, 0, 0}},        {9, {255, 200, 0}, {254, 199, 100}, {200, 120, 100}},
        {11, {255, 200, 0}, {254, 199, 100}, {200, 120, 100}}, {1, {255, 255, 0}, {254, 254, 220}, {0, 0, 220}},
        {2, {255, 255, 0}, {254, 254, 220}, {0, 0, 220}},
    };
    for (const auto& c : cases) {
        const auto boxes = gradients::SeasonBackdropBoxes(3000, 495, c.month);
        ASSERT_EQ(boxes.size(), 256u);
        EXPECT_EQ(boxes[0].colour, c.first) << "month " << c.month;
        EXPECT_EQ(boxes[1].colour, c.second) << "month " << c.month;
        EXPECT_EQ(boxes[255].colour, c.last) << "month " << c.month;
    }
}

TEST(PaintSeasonBackdrop, NoMonthPaintsBlack) {
    // Any month outside 1 to 12 paints every band black.
    for (int16_t month : {0, 13, -1}) {
        const auto boxes = gradients::SeasonBackdropBoxes(3000, 495, month);
        ASSERT_EQ(boxes.size(), 256u);
        for (const auto& box : boxes) ASSERT_EQ(box.colour, (Rgb{0, 0, 0})) << "month " << month;
    }
}

TEST(Gradients, BrokenSizesGiveEmptyBoxesAtTheOrigin) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Sizes that are not finite give boxes of zero size at the origin, but the colours are still
    // counted: the last across box has the end colour, and a spring backdrop band keeps its
    // one-twip height.
    EXPECT_EQ(gradients::FadeAcrossBoxes(nan, inf, 160, 0, 0, 0, 0, 160).back(), (FilledBox{0, 0, 0, 0, {0, 0, 160}}));
    EXPECT_EQ(gradients::FadeDownBoxes(inf, nan, 160, 0, 0, false).front(), (FilledBox{0, 0, 0, 0, {160, 0, 0}}));
    EXPECT_EQ(gradients::SeasonBackdropBoxes(nan, nan, 4).back(), (FilledBox{0, 0, 0, 1, {0, 200, 0}}));
}

TEST(Gradients, HugeSizesDoNotOverflow) {
    const auto boxes = gradients::FadeAcrossBoxes(1e300, 1e300, 160, 0, 0, 0, 0, 160);
    ASSERT_EQ(boxes.size(), 256u);
    // Every box after the zero-width first keeps a positive width, so box edges do not wrap around
    // even at 1e300 twips.
    for (size_t i = 1; i < boxes.size(); ++i) ASSERT_GT(boxes[i].x2, boxes[i].x1) << i;
}

}  // namespace
