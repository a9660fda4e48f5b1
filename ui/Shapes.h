// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windowless lines and shapes: they own no window; the container that holds them paints them, in
// the order they were made, over its drawing and under its controls.
#include "ui/Canvas.h"
#include "ui/Kit.h"

#include <QRectF>

#include <memory>
#include <string>

class QPainter;
class QRect;
class QRegion;

namespace kit {

class Windowless {
public:
    virtual ~Windowless();
    Windowless(const Windowless&) = delete;
    Windowless& operator=(const Windowless&) = delete;

    const std::string& Name() const { return name_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    virtual void Paint(QPainter& p) const = 0;
    // The pixels it covers in its container, pen included.
    virtual PixelRect Bounds() const = 0;
    // Whether painting it could change a pixel of the area (in its container's pixels).
    virtual bool Touches(const QRect& area) const;
    // Paints the part of it that lies in the area (in its container's pixels), as Paint would. An
    // item whose outline costs much to stroke (a ring, a wide line) remembers the pixels it covers
    // and their colours the first time, and then only fills those within the area: a repaint of a
    // few pixels beside it no longer strokes it whole.
    void PaintWithin(QPainter& p, const QRegion& area) const;

protected:
    Windowless(Container& c, std::string name);
    // Whether stroking it costs enough for its pixels to be remembered.
    virtual bool WorthRemembering() const { return false; }
    Container& Owner() const { return owner_; }
    // Sets one property; the same value again repaints nothing.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        Change change(*this);
        field = value;
    }
    // Call around a change: repaints what it covered before and what it covers now.
    class Change {
    public:
        explicit Change(Windowless& w) : w_(w), before_(w.Bounds()), wasVisible_(w.visible_) {}
        ~Change();

    private:
        Windowless& w_;
        PixelRect before_;
        bool wasVisible_;
    };

private:
    struct Coverage;
    // Builds the coverage from Paint; nothing when Paint does not give whole pixels of one colour.
    std::unique_ptr<Coverage> Cover() const;

    Container& owner_;
    std::string name_;
    bool visible_ = true;
    // The pixels it covers, by colour, while nothing about it has changed.
    mutable std::unique_ptr<Coverage> coverage_;
    mutable bool uncoverable_ = false;
};

class LineControl final : public Windowless {
public:
    LineControl(Container& c, std::string name, Colour colour, int width);

    double X1() const { return x1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    // Moving an end to where it is already repaints nothing.
    void SetEnds(double x1, double y1, double x2, double y2);
    Colour BorderColor() const { return colour_; }
    void SetBorderColor(Colour c);

    void Paint(QPainter& p) const override;
    PixelRect Bounds() const override;
    // Only an area the pen's band crosses.
    bool Touches(const QRect& area) const override;

protected:
    // A line one pixel wide is drawn on the fast path; a wider one is stroked as an outline.
    bool WorthRemembering() const override { return width_ > 1; }

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour colour_;
    int width_;
};

class Shape final : public Windowless {
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    Shape(Container& c, std::string name, Kind kind);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, width_, height_); }

    Colour BorderColor() const { return borderColour_; }
    void SetBorderColor(Colour c);
    void SetBorderWidth(int w);

    bool Filled() const { return filled_; }
    void SetFill(bool filled, Colour c);

    void Paint(QPainter& p) const override;
    PixelRect Bounds() const override;
    // A ring leaves its inside and its outside alone: only an area its band crosses needs it.
    bool Touches(const QRect& area) const override;

protected:
    bool WorthRemembering() const override { return true; }

private:
    QRectF Outline() const;
    Kind kind_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Colour borderColour_ = colours::Black;
    int borderWidth_ = 1;
    bool filled_ = false;
    Colour fillColour_ = colours::Black;
};

}  // namespace kit
