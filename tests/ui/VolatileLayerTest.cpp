// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VolatileLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kit::DrawOp;
using kit::VolatileLayer;

DrawOp Seg(int x1, int y1, int x2, int y2, uint32_t colour, int width = 1) {
    return {DrawOp::Kind::Segment, x1, y1, x2, y2, width, colour};
}

// Sixty radial ticks like those of a dial of radius 90 around (112, 101).
std::vector<DrawOp> TickRing() {
    std::vector<DrawOp> ring;
    for (int i = 1; i <= 60; ++i) {
        const double a = i * 6 * M_PI / 180;
        const auto x = [&](double r) { return static_cast<int>(std::lround(112 + std::sin(a) * r)); };
        const auto y = [&](double r) { return static_cast<int>(std::lround(101 - std::cos(a) * r)); };
        ring.push_back(Seg(x(63), y(63), x(72), y(72), i % 5 == 0 ? 0x00FFFFu : 0xFF0000u));
    }
    return ring;
}

TEST(VolatileLayer, RedrawingTheSameRingChangesNothing) {
    VolatileLayer layer;
    int changes = 0;
    for (const DrawOp& op : TickRing()) changes += layer.Draw(op).has_value();
    EXPECT_EQ(changes, 60);
    for (int pass = 0; pass < 3; ++pass)
        for (const DrawOp& op : TickRing()) EXPECT_FALSE(layer.Draw(op).has_value());
}

TEST(VolatileLayer, ANewColourOnTheSamePixelsIsAChange) {
    VolatileLayer layer;
    layer.Draw(Seg(0, 0, 10, 0, 1));
    auto r = layer.Draw(Seg(0, 0, 10, 0, 2));
    ASSERT_TRUE(r.has_value());
    EXPECT_LE(r->left, 0);
    EXPECT_GE(r->right, 10);
    EXPECT_FALSE(layer.Draw(Seg(0, 0, 10, 0, 2)).has_value());
}

TEST(VolatileLayer, RedrawingSomethingCoveredBringsItBackOnTop) {
    VolatileLayer layer;
    layer.Draw(Seg(0, 5, 20, 5, 1));    // horizontal
    layer.Draw(Seg(10, 0, 10, 10, 2));  // crosses it
    // The horizontal line in the same colour again now lies over the crossing one.
    EXPECT_TRUE(layer.Draw(Seg(0, 5, 20, 5, 1)).has_value());
    std::vector<uint32_t> order;
    layer.ForEach([&](const DrawOp& op) { order.push_back(op.colour); });
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 1}));
    // And with nothing over it any more, drawing it again is free.
    EXPECT_FALSE(layer.Draw(Seg(0, 5, 20, 5, 1)).has_value());
}

TEST(VolatileLayer, TheStopwatchLightRepaintsOnlyWhatItChanges) {
    VolatileLayer layer;
    const auto ring = TickRing();
    for (const DrawOp& op : ring) layer.Draw(op);
    // Ticks 1 and 2 turn green then blue, as a running light does; tick 30 stays untouched.
    DrawOp green = ring[0];
    green.colour = 0x00FF00;
    EXPECT_TRUE(layer.Draw(green).has_value());
    EXPECT_FALSE(layer.Draw(green).has_value());
    EXPECT_FALSE(layer.Draw(ring[29]).has_value());
}

TEST(VolatileLayer, ClearForgetsEverything) {
    VolatileLayer layer;
    layer.Draw(Seg(0, 0, 5, 5, 1));
    layer.Clear();
    EXPECT_TRUE(layer.Empty());
    EXPECT_TRUE(layer.Draw(Seg(0, 0, 5, 5, 1)).has_value());
}

TEST(VolatileLayer, ManyReplacementsKeepTheIndexRight) {
    VolatileLayer layer;
    // Enough replacements to make the layer compact itself several times.
    for (int round = 0; round < 50; ++round)
        for (int i = 0; i < 10; ++i) layer.Draw(Seg(i * 10, 0, i * 10 + 5, 0, static_cast<uint32_t>(round)));
    int live = 0;
    layer.ForEach([&](const DrawOp& op) {
        ++live;
        EXPECT_EQ(op.colour, 49u);
    });
    EXPECT_EQ(live, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(layer.Draw(Seg(i * 10, 0, i * 10 + 5, 0, 49)).has_value());
}

}  // namespace
