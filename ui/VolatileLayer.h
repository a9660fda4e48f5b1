// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing that a surface does not keep: lines, points and filled boxes drawn straight onto a
// window, wiped by the next full repaint. The clock draws its sixty minute ticks this way every
// 25 ms; redrawing what is already on the screen must cost no repaint, so the layer remembers what
// it shows and reports a change only when a draw would alter a pixel.
//
// Plain data, no Qt: the kit turns the reported rectangles into repaints.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kit {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};

struct DrawOp {
    enum class Kind : uint8_t { Segment, Box, Point };
    Kind kind = Kind::Segment;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // pixels; a box spans both corners, a point uses x1/y1
    int width = 1;                       // pen width in pixels
    uint32_t colour = 0;                 // &H00BBGGRR
};

class VolatileLayer {
public:
    // Adds a draw on top of what is there. Returns the pixel area to repaint, or nothing when the
    // same draw is already the topmost thing on those pixels.
    std::optional<PixelRect> Draw(const DrawOp& op);

    // Forgets everything (a full repaint wipes the drawing).
    void Clear();

    // The live draws in painting order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_)
            if (e.alive) f(e.op);
    }

    bool Empty() const { return index_.empty(); }

    static PixelRect Bounds(const DrawOp& op);
    static bool Overlap(const DrawOp& a, const DrawOp& b);

private:
    struct Entry {
        DrawOp op;
        PixelRect bounds;   // Bounds(op), kept: every later draw is checked against it
        int coveredBy = 0;  // live later draws that touch this one
        bool alive = true;
    };
    // Overlap, with both draws' bounds known.
    static bool Overlap(const Entry& e, const DrawOp& op, const PixelRect& opBounds);
    struct Key {
        DrawOp::Kind kind;
        int x1, y1, x2, y2, width;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    static Key KeyOf(const DrawOp& op) { return {op.kind, op.x1, op.y1, op.x2, op.y2, op.width}; }
    void Compact();

    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, KeyHash> index_;
    size_t dead_ = 0;
};

}  // namespace kit
