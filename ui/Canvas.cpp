// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Canvas.h"

#include "ui/CanvasWidget.h"
#include "ui/Shapes.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kit {

// The colour's red, green and blue parts become an opaque QColor; nothing of the Colour beyond
// those three channels reaches Qt.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The pixel size is worked out from the points at a fixed 96 per inch rather than from the screen,
// and is at least one pixel. For example, 8 points gives 8 × 96 / 72 = 10.67, which rounds to 11
// pixels.
QFont ToQFont(const Font& f) {
    QFont q(QString::fromStdString(f.family));
    // Sizes in points at 96 dots per inch, the scale the twips assume, whatever the display says.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    // For this one family only, the font is given a sans-serif style hint, which Qt uses when it
    // matches the request to a face.
    if (f.family == "MS Sans Serif") q.setStyleHint(QFont::SansSerif);
    return q;
}

// Only a single left, right or middle button maps to a kit code. Any other button gives 0, which
// the mouse handlers treat as a press to ignore.
int ButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}

// Every held button is ORed into one mask; for example, left and right held together give
// LeftButton | RightButton.
int ButtonsHeld(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

// Shift counts 1, Control 2 and Alt 4; for example, Shift with Alt gives 5.
int ShiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// ---- Container ------------------------------------------------------------------------------

void Container::Register(Windowless* item) { items_.push_back(item); }

// Erases every entry equal to the item; an item that was never registered changes nothing.
void Container::Unregister(Windowless* item) { std::erase(items_, item); }

// Without a host nothing is repainted. The rectangle is built from its two corners, so both the
// right and the bottom edge are included.
void Container::Invalidate(const PixelRect& r) {
    if (host_) host_->update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

// Items are painted in registration order, so a later one lands on top. An item is painted once at
// most, as soon as any rectangle of the region touches it, even if several do.
void Container::PaintItems(QPainter& p, const QRegion& area) const {
    for (const Windowless* item : items_) {
        if (!item->Visible()) continue;
        for (const QRect& r : area) {
            if (item->Touches(r)) {
                item->PaintWithin(p, area);
                break;
            }
        }
    }
}

// ---- Canvas ---------------------------------------------------------------------------------

Canvas::Canvas(ScaleMode scale, Colour back)
    : Container(nullptr, scale), backColor_(back), pending_(std::make_unique<QRegion>()) {}

// The area goes into pending_ before Qt is asked, so UpdateNow and PaintPending can see it until
// PaintAll subtracts what it has painted.
void Canvas::Invalidate(const PixelRect& r) {
    *pending_ += QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    Container::Invalidate(r);
}

// The widget can outlive the canvas; once detached, its events and paints no longer reach this
// object.
Canvas::~Canvas() {
    if (widget_) widget_->DetachOwner();
}

// Mouse tracking lets MouseMove fire with no button held. The widget is marked opaque because
// PaintAll fills every dirty area with the back colour itself.
void Canvas::AttachWidget(CanvasWidget* w) {
    widget_ = w;
    SetHost(w);
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::DetachWidget() {
    if (widget_) widget_->DetachOwner();
    widget_ = nullptr;
    SetHost(nullptr);
}

// Setting the colour it already has keeps the drawing; any other colour wipes the kept drawing,
// since the image is refilled and the kept draws dropped.
void Canvas::SetBackColor(Colour c) {
    if (c == backColor_) return;
    backColor_ = c;
    kept_.clear();
    if (image_) image_->fill(ToQColor(c));
    if (widget_) widget_->update();
}

// A switch in either direction wipes the loose drawing and counts it as a wipe. Turning the
// setting off also throws away the kept drawing and shrinks the kept extent back to one pixel.
void Canvas::SetAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    ++wipeCount_;
    volatile_.Clear();
    if (!on) {
        image_.reset();
        kept_.clear();
        keptWidth_ = keptHeight_ = 1;
    }
    if (widget_) widget_->update();
}

// Both sizes are 0 while no widget is attached.
double Canvas::ScaleWidth() const { return widget_ ? UnitsFromPixels(widget_->width()) : 0.0; }
double Canvas::ScaleHeight() const { return widget_ ? UnitsFromPixels(widget_->height()) : 0.0; }

namespace {
// Rounds to the nearest whole pixel.
int Px(const Canvas& c, double units) { return static_cast<int>(std::lround(c.PixelsFromUnits(units))); }
}  // namespace

void Canvas::Line(double x1, double y1, double x2, double y2, Colour c) {
    Draw({DrawOp::Kind::Segment, Px(*this, x1), Px(*this, y1), Px(*this, x2), Px(*this, y2), drawWidth_, c});
}

// Width 1 is passed because a box is filled and ignores pen width.
void Canvas::FilledBox(double x1, double y1, double x2, double y2, Colour c) {
    Draw({DrawOp::Kind::Box, Px(*this, x1), Px(*this, y1), Px(*this, x2), Px(*this, y2), 1, c});
}

void Canvas::PSet(double x, double y, Colour c) {
    Draw({DrawOp::Kind::Point, Px(*this, x), Px(*this, y), 0, 0, drawWidth_, c});
}

void Canvas::Polyline(const std::vector<Point>& points, Colour c) {
    if (points.empty()) return;
    // Whole pixels, as Line places its ends; points that fall on the pixel before add nothing.
    std::vector<QPoint> px;
    px.reserve(points.size());
    for (const Point& p : points) {
        const QPoint q(Px(*this, p.x), Px(*this, p.y));
        if (px.empty() || px.back() != q) px.push_back(q);
    }
    // When the drawing is not kept, or all points round to one pixel, each point goes through Draw
    // on its own, so the loose layer or the kept list records every step. The first point rounds
    // to px[0].
    if (!autoRedraw_ || px.size() == 1) {
        PSet(points.front().x, points.front().y, c);
        for (size_t i = 1; i < px.size(); ++i)
            Draw({DrawOp::Kind::Segment, px[i - 1].x(), px[i - 1].y(), px[i].x(), px[i].y(), drawWidth_, c});
        return;
    }
    // Kept drawing of a polyline goes straight into the image, which is created if needed, rather
    // than into the kept list, and it uses one Qt call.
    EnsureImage();
    QPainter painter(image_.get());
    QPen pen(ToQColor(c));
    pen.setWidth(drawWidth_);
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawPolyline(px.data(), static_cast<int>(px.size()));
    PixelRect bounds{px[0].x(), px[0].y(), px[0].x(), px[0].y()};
    for (const QPoint& q : px) {
        bounds.left = std::min(bounds.left, q.x());
        bounds.top = std::min(bounds.top, q.y());
        bounds.right = std::max(bounds.right, q.x());
        bounds.bottom = std::max(bounds.bottom, q.y());
    }
    // A margin of the pen width covers the caps beyond the ends. For example, width 3 from (10,10)
    // to (20,5) repaints (7,2)–(23,13).
    const int margin = drawWidth_;
    Invalidate({bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin});
}

// Kept drawing with no image yet is stored as a draw with the largest surface size so far until
// 4096 are held. The next draw calls EnsureImage, which replays them into an image and empties the
// list. Loose drawing repaints only the area the layer reports.
void Canvas::Draw(const DrawOp& op) {
    if (autoRedraw_) {
        if (!image_ && kept_.size() < kMaxKeptDraws) {
            GrowKeptExtent();
            kept_.push_back({op, keptWidth_, keptHeight_});
        } else {
            EnsureImage();
            QPainter p(image_.get());
            PaintOp(p, op);
        }
        Invalidate(VolatileLayer::Bounds(op));
        return;
    }
    if (auto r = volatile_.Draw(op)) Invalidate(*r);
}

void Canvas::PaintOp(QPainter& p, const DrawOp& op) const {
    const QColor colour = ToQColor(op.colour);
    switch (op.kind) {
        case DrawOp::Kind::Segment: {
            QPen pen(colour);
            pen.setWidth(op.width);
            pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(op.x1, op.y1, op.x2, op.y2);
            break;
        }
        case DrawOp::Kind::Box:
            // Normalizing lets the corners come in any order.
            p.fillRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized(), colour);
            break;
        case DrawOp::Kind::Point: {
            const int w = op.width;
            // A w-by-w square around the point: w = 3 at (10,10) covers 9–11, and w = 4 covers
            // 9–12.
            p.fillRect(QRect(op.x1 - (w - 1) / 2, op.y1 - (w - 1) / 2, w, w), colour);
            break;
        }
    }
}

QSize Canvas::SurfaceSize() const { return widget_ ? widget_->size().expandedTo(QSize(1, 1)) : QSize(1, 1); }

// The extent only grows, so a surface that shrinks and grows again still shows what was drawn
// while it was large.
void Canvas::GrowKeptExtent() {
    const QSize size = SurfaceSize();
    keptWidth_ = std::max(keptWidth_, size.width());
    keptHeight_ = std::max(keptHeight_, size.height());
}

void Canvas::EnsureImage() {
    const QSize want = SurfaceSize().expandedTo(QSize(keptWidth_, keptHeight_));
    // An image that already holds the wanted size is left untouched.
    if (image_ && image_->width() >= want.width() && image_->height() >= want.height()) return;
    // The kept drawing grows with the surface and never loses what it holds.
    const QSize size = image_ ? want.expandedTo(image_->size()) : want;
    auto grown = std::make_unique<QImage>(size, QImage::Format_RGB32);
    grown->fill(ToQColor(backColor_));
    if (image_) {
        QPainter p(grown.get());
        p.drawImage(0, 0, *image_);
    } else if (!kept_.empty()) {
        QPainter p(grown.get());
        PaintKept(p, grown->rect());
        kept_.clear();
        kept_.shrink_to_fit();
    }
    image_ = std::move(grown);
}

void Canvas::PaintKept(QPainter& p, const QRect& area) const {
    for (const KeptDraw& k : kept_) {
        const PixelRect b = VolatileLayer::Bounds(k.op);
        const QRect bounds(QPoint(b.left, b.top), QPoint(b.right, b.bottom));
        if (!area.intersects(bounds)) continue;
        const QRect surface(0, 0, k.width, k.height);
        // A draw that fits the surface of its time is painted as is; otherwise it is clipped to
        // that surface, as an image of that size would have cut it.
        if (surface.contains(bounds)) {
            PaintOp(p, k.op);
            continue;
        }
        p.save();
        p.setClipRect(surface, Qt::IntersectClip);
        PaintOp(p, k.op);
        p.restore();
    }
}

// Counts as a wipe and clears the loose drawing as well as the kept drawing.
void Canvas::Cls() {
    ++wipeCount_;
    volatile_.Clear();
    kept_.clear();
    if (image_) image_->fill(ToQColor(backColor_));
    if (widget_) widget_->update();
}

void Canvas::Refresh() {
    if (!widget_) return;
    WipeVolatile();
    // Scheduled, not painted here: Refresh runs from resize handlers, and a window manager that
    // resizes the window while Qt paints it would otherwise have it painted inside its own paint.
    widget_->update();
}

void Canvas::UpdateNow() {
    if (!widget_ || !widget_->isVisible() || pending_->isEmpty()) return;
    // What lies outside the surface or under a control is never painted by this surface's paint
    // event; kept, it would send the next tick and every one after it into a paint for nothing.
    // Whatever the paint below leaves undone is still in Qt's own update and is painted soon.
    const QRegion todo = *pending_ & widget_->rect();
    *pending_ = QRegion();
    // Stops here when all pending area lay outside the widget.
    if (todo.isEmpty()) return;
    // Inside a paint, repaint would paint re-entrantly, so the area is only scheduled.
    if (widget_->paintingActive()) widget_->update(todo);
    else widget_->repaint(todo);
}

bool Canvas::PaintPending() const { return !pending_->isEmpty(); }

// The count rises even when there is nothing loose to wipe, so drawing made before this call
// counts as stale.
void Canvas::WipeVolatile() {
    ++wipeCount_;
    if (volatile_.Empty()) return;
    volatile_.Clear();
    if (widget_) widget_->update();
}

// A resize wipes the loose drawing. Kept drawing grows its image, or its kept extent if there is
// no image yet.
void Canvas::HostResized() {
    WipeVolatile();
    if (!autoRedraw_) return;
    if (image_) EnsureImage();
    else GrowKeptExtent();
}

void Canvas::PaintAll(QPainter& p, const QRegion& region) {
    ++paintCount_;
    *pending_ -= region;
    const QRect dirty = region.boundingRect();
    // The whole bounding rectangle is filled; the painter's clip keeps this within the region.
    p.fillRect(dirty, ToQColor(backColor_));
    if (autoRedraw_ && image_) {
        p.drawImage(dirty.topLeft(), *image_, dirty);
    } else if (autoRedraw_) {
        PaintKept(p, dirty);
    } else {
        volatile_.ForEach([&](const DrawOp& op) {
            const PixelRect b = VolatileLayer::Bounds(op);
            if (region.intersects(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)))) PaintOp(p, op);
        });
    }
    PaintItems(p, region);
    if (Paint && widget_) {
        // The window's own Paint handler draws after the kit has painted, outside the paint event,
        // so that what it draws is painted in turn.
        QTimer::singleShot(0, widget_, [this] {
            // Paint is checked again because it may have been cleared before the timer fires. The
            // timer is tied to the widget, so it is dropped along with the widget.
            if (Paint) Paint();
        });
    }
}

// ---- CanvasWidget ---------------------------------------------------------------------------

CanvasWidget::CanvasWidget(Canvas& owner, QWidget* parent) : QWidget(parent), owner_(&owner) {}

void CanvasWidget::paintEvent(QPaintEvent* e) {
    // After DetachOwner the widget paints nothing.
    if (!owner_) return;
    // The painter of a paint event is clipped to the event's region already.
    QPainter p(this);
    owner_->PaintAll(p, e->region());
}

void CanvasWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (owner_) owner_->HostResized();
}

void CanvasWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Being shown wipes the loose drawing, as a full repaint would.
    if (owner_) owner_->WipeVolatile();
}

// No child widget under the point means the point is on the surface itself.
bool CanvasWidget::OnSurface(const QMouseEvent* e) const { return childAt(e->position().toPoint()) == nullptr; }

void CanvasWidget::Dispatch(const MouseHandler& handler, int buttons, const QMouseEvent* e) {
    if (!handler) return;
    const QPointF pos = e->position();
    // The position is converted from pixels into the canvas's units before the handler sees it.
    handler(buttons, ShiftCode(e->modifiers()), owner_->UnitsFromPixels(pos.x()), owner_->UnitsFromPixels(pos.y()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    const int button = ButtonCode(e->button());
    if (!owner_ || button == 0 || !OnSurface(e)) return;
    pressedOnSurface_ = true;
    Dispatch(owner_->MouseDown, button, e);
}

// The second click of a double click reaches MouseDown as another press.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
    const int button = ButtonCode(e->button());
    const bool ours = pressedOnSurface_;
    // The flag is read before it is cleared, and it is cleared only once no button is held.
    // Releasing one of two held buttons therefore still leaves later moves and releases following
    // the press.
    if (ButtonsHeld(e->buttons()) == 0) pressedOnSurface_ = false;
    if (!owner_ || button == 0 || !ours) return;
    Dispatch(owner_->MouseUp, button, e);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!owner_) return;
    const int held = ButtonsHeld(e->buttons());
    // With a button held, moves count only after a press on the surface, wherever they go. With no
    // button held, they count only over the surface, not over a child.
    if (held != 0 ? !pressedOnSurface_ : !OnSurface(e)) return;
    Dispatch(owner_->MouseMove, held, e);
}

}  // namespace kit
