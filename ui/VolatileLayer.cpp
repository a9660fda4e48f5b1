// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VolatileLayer.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Squared distance from point p to the segment a-b.
double PointSegment2(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    // Projects p onto the line through a and b; a zero-length segment is measured from a.
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double cx = ax + t * dx - px, cy = ay + t * dy - py;
    return cx * cx + cy * cy;
}

double Cross(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool SegmentsCross(const DrawOp& a, const DrawOp& b) {
    const double d1 = Cross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1);
    const double d2 = Cross(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = Cross(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1);
    const double d4 = Cross(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    // Strict signs only, so touching or collinear segments count as not crossing; an endpoint then
    // lies on the other segment and the distances below come to 0.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double SegmentDistance(const DrawOp& a, const DrawOp& b) {
    if (SegmentsCross(a, b)) return 0.0;
    // For segments that do not cross, the nearest pair of points always includes an endpoint of
    // one of them.
    const double d = std::min(
        {PointSegment2(a.x1, a.y1, b.x1, b.y1, b.x2, b.y2), PointSegment2(a.x2, a.y2, b.x1, b.y1, b.x2, b.y2),
         PointSegment2(b.x1, b.y1, a.x1, a.y1, a.x2, a.y2), PointSegment2(b.x2, b.y2, a.x1, a.y1, a.x2, a.y2)});
    return std::sqrt(d);
}

bool RectsTouch(const PixelRect& a, const PixelRect& b) {
    // Edges are inclusive, so boxes that share one row or column touch.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

size_t VolatileLayer::KeyHash::operator()(const Key& k) const {
    size_t h = static_cast<size_t>(k.kind);
    // The key leaves the colour out, so a redraw of the same shape in a new colour finds and
    // replaces the old draw.
    for (int v : {k.x1, k.y1, k.x2, k.y2, k.width}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

PixelRect VolatileLayer::Bounds(const DrawOp& op) {
    // A pen reaches half its width beyond the geometry; one more pixel covers the rasteriser's rounding.
    const int m = op.width / 2 + 1;
    const int x2 = op.kind == DrawOp::Kind::Point ? op.x1 : op.x2;
    const int y2 = op.kind == DrawOp::Kind::Point ? op.y1 : op.y2;
    // Width 3 gives m = 2: the segment (10,10)-(20,5) spans {8, 3, 22, 12}.
    return {std::min(op.x1, x2) - m, std::min(op.y1, y2) - m, std::max(op.x1, x2) + m, std::max(op.y1, y2) + m};
}

bool VolatileLayer::Overlap(const DrawOp& a, const DrawOp& b) { return Overlap({a, Bounds(a)}, b, Bounds(b)); }

bool VolatileLayer::Overlap(const Entry& e, const DrawOp& op, const PixelRect& opBounds) {
    if (!RectsTouch(e.bounds, opBounds)) return false;
    const DrawOp& a = e.op;
    // Only two segments get the exact test; any pair with a box or point that touches by bounds
    // counts as overlapping.
    if (a.kind != DrawOp::Kind::Segment || op.kind != DrawOp::Kind::Segment) return true;
    // Two pens can share a pixel when their centre lines come closer than half of both widths,
    // plus half a pixel for the rasteriser's rounding.
    return SegmentDistance(a, op) < (a.width + op.width) / 2.0 + 0.5;
}

std::optional<PixelRect> VolatileLayer::Draw(const DrawOp& op) {
    const Key key = KeyOf(op);
    auto it = index_.find(key);
    if (it != index_.end()) {
        Entry& old = entries_[it->second];
        // Same colour with nothing live drawn over it since means every pixel already shows this
        // draw, so no repaint.
        if (old.op.colour == op.colour && old.coveredBy == 0) return std::nullopt;
        old.alive = false;
        ++dead_;
        // Earlier live draws that the old one touched were counted as covered by it when it was
        // drawn; its death takes that back. Later ones are its coverers, not covered.
        for (size_t i = 0; i < it->second; ++i)
            if (entries_[i].alive && Overlap(entries_[i], old.op, old.bounds)) --entries_[i].coveredBy;
    }
    const PixelRect bounds = Bounds(op);
    // The old entry is dead by now, so it is not counted as covered by its replacement.
    for (Entry& e : entries_)
        if (e.alive && Overlap(e, op, bounds)) ++e.coveredBy;
    entries_.push_back({op, bounds, 0, true});
    index_[key] = entries_.size() - 1;
    // Compacting only once more than 64 and over half are dead keeps the rebuild rare.
    if (dead_ > 64 && dead_ > entries_.size() / 2) Compact();
    return bounds;
}

void VolatileLayer::Clear() {
    entries_.clear();
    index_.clear();
    dead_ = 0;
}

void VolatileLayer::Compact() {
    std::vector<Entry> kept;
    kept.reserve(entries_.size() - dead_);
    index_.clear();
    // Live entries keep their order, so earlier-means-lower-index still holds and the index is
    // rebuilt to the new positions.
    for (Entry& e : entries_) {
        if (!e.alive) continue;
        index_[KeyOf(e.op)] = kept.size();
        kept.push_back(e);
    }
    entries_.swap(kept);
    dead_ = 0;
}

}  // namespace kit
