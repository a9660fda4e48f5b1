// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Containers and drawing surfaces of the kit.
//
// A container (form, frame, picture box) holds controls placed in its scale and the windowless
// lines and shapes that it paints itself. A canvas (form, picture box) is also a drawing surface:
// it either keeps its drawing in a backing image (AutoRedraw) or draws onto the screen, where the
// next full repaint wipes the drawing.
#include "ui/Kit.h"
#include "ui/VolatileLayer.h"

#include <memory>
#include <vector>

class QPainter;
class QRect;
class QSize;
class QImage;
class QRegion;

namespace kit {

class Windowless;
class CanvasWidget;

class Container {
public:
    virtual ~Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    QWidget* Host() const { return host_; }
    double PixelsFromUnits(double units) const { return units / UnitsPerPixel(scale_); }
    double UnitsFromPixels(double px) const { return px * UnitsPerPixel(scale_); }

    // Windowless items paint in the order they were made: a later one lies on top.
    void Register(Windowless* item);
    void Unregister(Windowless* item);
    // Repaints the pixels of an area given in this container's pixels.
    virtual void Invalidate(const PixelRect& r);
    // Paints the items that touch the area (in this container's pixels).
    void PaintItems(QPainter& p, const QRegion& area) const;

protected:
    Container(QWidget* host, ScaleMode scale) : host_(host), scale_(scale) {}
    void SetHost(QWidget* host) { host_ = host; }

private:
    QWidget* host_;
    ScaleMode scale_;
    std::vector<Windowless*> items_;
};

class Canvas : public Container {
public:
    ~Canvas() override;

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour c);

    // Keeping the drawing: on, every draw goes into a backing image that repaints restore.
    void SetAutoRedraw(bool on);

    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }

    // Drawing, in the canvas's scale. A box includes both corners; a box of zero width or height
    // still covers one line of pixels.
    void Line(double x1, double y1, double x2, double y2, Colour c);
    void FilledBox(double x1, double y1, double x2, double y2, Colour c);
    void PSet(double x, double y, Colour c);
    // A polyline in one go: the first point set on its own, each further point ending a segment
    // from the one before, as PSet and Line would draw them, in a single drawing call however many
    // thousands of segments it has.
    struct Point {
        double x = 0, y = 0;
    };
    void Polyline(const std::vector<Point>& points, Colour c);
    // Wipes the drawing (background colour only).
    void Cls();
    // Wipes the drawing that is not kept and repaints the whole surface at the next paint.
    void Refresh();
    // Paints what has changed and is not painted yet, now, keeping the loose drawing: for the
    // moment before something holds the thread (a sound), so that the screen shows the state it
    // plays to. Nothing pending, nothing painted.
    void UpdateNow();
    // Whether something asked to be repainted and is not painted yet.
    bool PaintPending() const;
    // Counts the wipes of the loose drawing: drawing made under one count is on the screen for as
    // long as the count stays.
    long WipeCount() const { return wipeCount_; }

    // The inner size in the canvas's scale.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Number of times the surface has been painted (tests count repaints).
    long PaintCount() const { return paintCount_; }

    // Called by the canvas widget.
    void PaintAll(QPainter& p, const QRegion& dirty);
    void Invalidate(const PixelRect& r) override;
    void HostResized();
    void WipeVolatile();

    MouseHandler MouseDown, MouseMove, MouseUp;
    std::function<void()> Paint;

protected:
    Canvas(ScaleMode scale, Colour back);
    void AttachWidget(CanvasWidget* w);
    // The widget is about to go: forget it.
    void DetachWidget();
    CanvasWidget* Widget() const { return widget_; }

private:
    void Draw(const DrawOp& op);
    void PaintOp(QPainter& p, const DrawOp& op) const;
    // The surface's size in pixels, never less than one by one.
    QSize SurfaceSize() const;
    // Draws kept as draws show within the largest size the surface has had, as an image would.
    void GrowKeptExtent();
    // Turns the kept drawing into the backing image (or grows the image with the surface).
    void EnsureImage();
    // Paints the kept draws in order, each within the surface as large as it was when drawn.
    void PaintKept(QPainter& p, const QRect& area) const;

    CanvasWidget* widget_ = nullptr;
    Colour backColor_;
    bool autoRedraw_ = false;
    int drawWidth_ = 1;
    VolatileLayer volatile_;
    // Kept drawing: a backdrop of a few hundred boxes is kept as those boxes, not as an image of
    // the whole surface; a surface drawn on more than that (a chart's curves) keeps an image.
    struct KeptDraw {
        DrawOp op;
        int width, height;  // the surface in pixels when it was drawn: nothing beyond shows
    };
    static constexpr size_t kMaxKeptDraws = 4096;
    std::vector<KeptDraw> kept_;
    int keptWidth_ = 1, keptHeight_ = 1;  // the largest the surface has been while kept so
    std::unique_ptr<QImage> image_;
    long paintCount_ = 0;
    long wipeCount_ = 0;
    std::unique_ptr<QRegion> pending_;  // asked to repaint, not painted yet
};

}  // namespace kit
