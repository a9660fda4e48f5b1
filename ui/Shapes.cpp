// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Shapes.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {

// Holds the remembered result of one Paint, in container pixels, grouped by colour so that each
// colour can be filled in a single call.
struct Windowless::Coverage {
    // The pixels of one colour as runs one pixel high, row by row and left to right.
    struct Layer {
        QColor colour;
        std::vector<QRect> runs;
    };
    // One layer for each distinct colour, in the order its first pixel was met scanning top to
    // bottom.
    std::vector<Layer> layers;
};

// Registers with the container for its whole life, so the container must outlive it.
Windowless::Windowless(Container& c, std::string name) : owner_(c), name_(std::move(name)) { owner_.Register(this); }

// Items live as long as their window, so going away needs no repaint.
Windowless::~Windowless() { owner_.Unregister(this); }

// Renders Paint into a band of 16 rows at a time and turns each row into runs of identical opaque
// pixels. For a 100 by 40 box, bands start at rows 0, 16 and 32, and only the first 8 rows of the
// last band are read.
std::unique_ptr<Windowless::Coverage> Windowless::Cover() const {
    const PixelRect b = Bounds();
    const int width = b.right - b.left + 1, height = b.bottom - b.top + 1;
    // An empty box gives an empty coverage rather than none, so PaintWithin then fills nothing.
    if (width <= 0 || height <= 0) return std::make_unique<Coverage>();
    // Painted strip by strip into a small image, so that a large ring needs no image of its size.
    constexpr int kStripRows = 16;
    QImage strip(width, kStripRows, QImage::Format_ARGB32_Premultiplied);
    struct Runs {
        QRgb colour;
        std::vector<QRect> rects;
    };
    std::vector<Runs> runs;
    for (int top = 0; top < height; top += kStripRows) {
        strip.fill(Qt::transparent);
        {
            QPainter sp(&strip);
            // Shifts the painter so that the container pixel at the box's left edge and this
            // band's top row lands on the image's first pixel.
            sp.translate(-b.left, -(b.top + top));
            Paint(sp);
        }
        for (int row = 0; row < kStripRows && top + row < height; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(row));
            for (int x = 0; x < width;) {
                const QRgb px = line[x];
                if (qAlpha(px) == 0) {
                    ++x;
                    continue;
                }
                // Only whole pixels of a colour can be filled again as they were painted.
                if (qAlpha(px) != 255) return nullptr;
                int end = x + 1;
                while (end < width && line[end] == px) ++end;
                auto it = std::find_if(runs.begin(), runs.end(), [px](const Runs& r) { return r.colour == px; });
                if (it == runs.end()) it = runs.insert(runs.end(), Runs{px, {}});
                // Runs are appended row by row, so each layer stays sorted by top. PaintWithin's
                // binary search relies on that order.
                it->rects.emplace_back(b.left + x, b.top + top + row, end - x, 1);
                x = end;
            }
        }
    }
    auto coverage = std::make_unique<Coverage>();
    for (Runs& r : runs) coverage->layers.push_back({QColor::fromRgb(r.colour), std::move(r.rects)});
    return coverage;
}

void Windowless::PaintWithin(QPainter& p, const QRegion& area) const {
    // The remembered pixels are those of a painter that draws as the window's does.
    if (!WorthRemembering() || uncoverable_ || !p.transform().isIdentity() ||
        p.testRenderHint(QPainter::Antialiasing)) {
        // Only a plain painter, with no transform and no antialiasing, draws exactly the pixels
        // that Cover recorded, so any other painter strokes the item whole.
        Paint(p);
        return;
    }
    // Built on the first call. Change discards it, so the next paint rebuilds it from the new
    // state.
    if (!coverage_) {
        coverage_ = Cover();
        if (!coverage_) {
            // Remembered so that Cover is not retried on every repaint. Change clears this flag
            // again.
            uncoverable_ = true;
            Paint(p);
            return;
        }
    }
    // The runs within the area, filled in one call per colour; a run that continues one of the row
    // above at the same columns only makes that one taller.
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    p.setPen(Qt::NoPen);
    std::vector<QRect> fill;
    std::vector<size_t> above, here;  // indices in fill of the rects that reach the row above, this row
    for (const Coverage::Layer& layer : coverage_->layers) {
        fill.clear();
        // Each rectangle of the region is merged on its own. A run that spans two of them gives
        // two rects.
        for (const QRect& a : area) {
            above.clear();
            here.clear();
            // Starts two rows above the area, so the first run found can match neither the current
            // row nor the one just below it, and it starts with nothing above.
            int row = a.top() - 2;
            const auto first = std::lower_bound(layer.runs.begin(), layer.runs.end(), a.top(),
                                                [](const QRect& run, int y) { return run.top() < y; });
            for (auto it = first; it != layer.runs.end() && it->top() <= a.bottom(); ++it) {
                const int left = std::max(it->left(), a.left()), right = std::min(it->right(), a.right());
                if (left > right) continue;
                // A run on the next row makes the finished row's rects the ones above. A gap of
                // one or more rows ends all merging.
                if (it->top() != row) {
                    if (it->top() == row + 1) above.swap(here);
                    else above.clear();
                    here.clear();
                    row = it->top();
                }
                // For example, runs at columns 5 to 8 on rows 10 and 11 become one rect spanning
                // rows 10 to 11. A run at columns 5 to 9 on row 12 starts a new rect.
                const auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
                    return fill[i].left() == left && fill[i].right() == right;
                });
                if (same != above.end()) {
                    fill[*same].setBottom(row);
                    here.push_back(*same);
                } else {
                    here.push_back(fill.size());
                    fill.emplace_back(QPoint(left, row), QPoint(right, row));
                }
            }
        }
        if (fill.empty()) continue;
        p.setBrush(layer.colour);
        p.drawRects(fill.data(), static_cast<int>(fill.size()));
    }
    // The pen and brush saved above are put back, because Paint leaves its own pen and brush set.
    p.setPen(pen);
    p.setBrush(brush);
}

void Windowless::SetVisible(bool v) { Assign(visible_, v); }

// The bounds count their right and bottom pixels, as QRect built from two corners does.
bool Windowless::Touches(const QRect& area) const {
    const PixelRect b = Bounds();
    return area.intersects(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
}

// Runs after the fields changed. An item that stays visible in the same box repaints that box
// once. Otherwise the old box is repainted if it was visible and the new one if it is now; an item
// hidden both before and after repaints nothing.
Windowless::Change::~Change() {
    w_.coverage_.reset();
    w_.uncoverable_ = false;
    const PixelRect after = w_.Bounds();
    if (wasVisible_ && w_.visible_ && before_.left == after.left && before_.top == after.top &&
        before_.right == after.right && before_.bottom == after.bottom) {
        w_.owner_.Invalidate(after);  // same place, new look
        return;
    }
    if (wasVisible_) w_.owner_.Invalidate(before_);
    if (w_.visible_) w_.owner_.Invalidate(after);
}

// ---- LineControl ---------------------------------------------------------------------------

LineControl::LineControl(Container& c, std::string name, Colour colour, int width)
    : Windowless(c, std::move(name)), colour_(colour), width_(width) {}

void LineControl::SetEnds(double x1, double y1, double x2, double y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    // Made before the ends change, so it records the old bounds; its destructor repaints when the
    // function returns.
    Change change(*this);
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void LineControl::SetBorderColor(Colour c) { Assign(colour_, c); }

void LineControl::Paint(QPainter& p) const {
    QPen pen(ToQColor(colour_));
    pen.setWidth(width_);
    // Wider lines get round ends, and a one-pixel line keeps square ends.
    pen.setCapStyle(width_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setPen(pen);
    const Container& c = Owner();
    p.drawLine(QPointF(c.PixelsFromUnits(x1_), c.PixelsFromUnits(y1_)),
               QPointF(c.PixelsFromUnits(x2_), c.PixelsFromUnits(y2_)));
}

bool LineControl::Touches(const QRect& area) const {
    const Container& c = Owner();
    // Widens the area by half the pen plus two pixels. The extra one on the right and bottom
    // reaches past QRect's inclusive last pixel.
    const double m = width_ / 2.0 + 2;
    const double l = area.left() - m, t = area.top() - m, r = area.right() + 1 + m, b = area.bottom() + 1 + m;
    double x0 = c.PixelsFromUnits(x1_), y0 = c.PixelsFromUnits(y1_);
    const double dx = c.PixelsFromUnits(x2_) - x0, dy = c.PixelsFromUnits(y2_) - y0;
    // Clips the segment to the widened area; any part left means the pen reaches into it.
    double from = 0, to = 1;
    // Each call narrows the part of the segment, from 0 to 1, that lies inside one edge. p of zero
    // means parallel to that edge: kept only if it is on the inside. For a 1-pixel line from (0,0)
    // to (10,0) and an area starting at x 20, l is 17.5, so from becomes 1.75, which exceeds to,
    // and the result is false.
    const auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double u = q / p;
        if (p < 0) from = std::max(from, u);
        else to = std::min(to, u);
        return from <= to;
    };
    return clip(-dx, x0 - l) && clip(dx, r - x0) && clip(-dy, y0 - t) && clip(dy, b - y0);
}

PixelRect LineControl::Bounds() const {
    const Container& c = Owner();
    // Integer division: a 3-pixel pen gives a margin of 1 + 2 = 3 pixels.
    const int m = width_ / 2 + 2;
    const double ax = c.PixelsFromUnits(x1_), ay = c.PixelsFromUnits(y1_);
    const double bx = c.PixelsFromUnits(x2_), by = c.PixelsFromUnits(y2_);
    // Rounded outward so that fractional ends stay inside the box.
    return {static_cast<int>(std::floor(std::min(ax, bx))) - m, static_cast<int>(std::floor(std::min(ay, by))) - m,
            static_cast<int>(std::ceil(std::max(ax, bx))) + m, static_cast<int>(std::ceil(std::max(ay, by))) + m};
}

// ---- Shape ----------------------------------------------------------------------------------

Shape::Shape(Container& c, std::string name, Kind kind) : Windowless(c, std::move(name)), kind_(kind) {}

void Shape::Move(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Records the old bounds before the fields change.
    Change change(*this);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void Shape::SetBorderColor(Colour c) { Assign(borderColour_, c); }

void Shape::SetBorderWidth(int w) { Assign(borderWidth_, w); }

void Shape::SetFill(bool filled, Colour c) {
    if (filled == filled_ && c == fillColour_) return;
    Change change(*this);
    filled_ = filled;
    fillColour_ = c;
}

// Square kinds are centred in their box with the shorter side. A 100 by 60 box at the origin gives
// a square from x 20 to 80.
QRectF Shape::Outline() const {
    const Container& c = Owner();
    QRectF box(c.PixelsFromUnits(left_), c.PixelsFromUnits(top_), c.PixelsFromUnits(width_),
               c.PixelsFromUnits(height_));
    const bool square = kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundedSquare;
    if (square) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    return box;
}

bool Shape::Touches(const QRect& area) const {
    if (!Windowless::Touches(area)) return false;
    // Every filled shape, and any unfilled kind other than an ellipse, is taken to touch anything
    // within its bounds.
    if (filled_ || (kind_ != Kind::Oval && kind_ != Kind::Circle)) return true;
    // The band between the pen's inner and outer edge, with two pixels to spare for the rasteriser.
    const QRectF box = Outline();
    const QPointF c = box.center();
    const double l = area.left() - c.x(), t = area.top() - c.y(), r = area.right() + 1.0 - c.x(),
                 b = area.bottom() + 1.0 - c.y();
    // Shrinks the radii by the pen width plus two pixels. If all four corners of the area lie
    // inside this ellipse, which is convex, the whole area lies in the untouched hole.
    const double innerX = box.width() / 2 - borderWidth_ - 2, innerY = box.height() / 2 - borderWidth_ - 2;
    if (innerX > 0 && innerY > 0) {
        const auto inside = [&](double x, double y) {
            const double u = x / innerX, v = y / innerY;
            return u * u + v * v < 1.0;
        };
        if (inside(l, t) && inside(r, t) && inside(l, b) && inside(r, b)) return false;
    }
    // Outside: the area's point nearest the centre, in the ellipse's own scale, lies beyond it.
    const double outerX = box.width() / 2 + 2, outerY = box.height() / 2 + 2;
    // Clamping zero into the area's span gives the area's point nearest the centre. If that point
    // lies outside the enlarged ellipse, so does the whole area.
    const double nx = std::clamp(0.0, l, r) / outerX, ny = std::clamp(0.0, t, b) / outerY;
    return nx * nx + ny * ny <= 1.0;
}

void Shape::Paint(QPainter& p) const {
    const QRectF box = Outline();
    // The border lies inside the shape's box, as wide as the pen.
    const double inset = borderWidth_ / 2.0;
    // With a 1-pixel pen, inset is 0.5 and the rect shrinks by 0.5 on the top and left and by 1.5
    // on the right and bottom.
    const QRectF inner = box.adjusted(inset, inset, -inset - 1, -inset - 1);
    QPen pen(ToQColor(borderColour_));
    pen.setWidth(borderWidth_);
    p.setPen(pen);
    p.setBrush(filled_ ? QBrush(ToQColor(fillColour_)) : Qt::NoBrush);
    switch (kind_) {
        case Kind::Rectangle:
        case Kind::Square: p.drawRect(inner); break;
        case Kind::Oval:
        case Kind::Circle: p.drawEllipse(inner); break;
        case Kind::RoundedRectangle:
        case Kind::RoundedSquare: {
            // The corner radius is a sixth of the inner rect's shorter side.
            const double r = std::min(inner.width(), inner.height()) / 6;
            p.drawRoundedRect(inner, r, r);
            break;
        }
    }
}

PixelRect Shape::Bounds() const {
    const Container& c = Owner();
    const double l = c.PixelsFromUnits(left_), t = c.PixelsFromUnits(top_);
    const double r = l + c.PixelsFromUnits(width_), b = t + c.PixelsFromUnits(height_);
    // Uses the full box, not the square Outline, so a square shape's bounds can be wider than what
    // it paints. Adds one pixel each side beyond the rounded box.
    return {static_cast<int>(std::floor(l)) - 1, static_cast<int>(std::floor(t)) - 1,
            static_cast<int>(std::ceil(r)) + 1, static_cast<int>(std::ceil(b)) + 1};
}

}  // namespace kit
