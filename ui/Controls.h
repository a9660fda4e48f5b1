// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kit's controls: real Qt widgets (so focus, editing, tooltips and screen readers work) with
// the events the window code expects:
// - a text box's Change on every change of its text, typed or set by code; KeyPress can drop a
//   typed character; KeyUp follows each key;
// - a check box's Click whenever its value changes, by the user or by code;
// - a scroll bar's Change when its value changes (setting the present value fires nothing) and
//   Scroll while its thumb is dragged; a value outside the range is refused; it is a Tab stop, and
//   its arrow and page keys move it as its arrows and its track do;
// - an option button's Click when it becomes selected;
// - a drop-down list ignores a text it does not hold.
// Each control carries its name as the widget's objectName ("Mh3d1(5)" for arrays), which tests and
// tools look for; a screen reader hears what the user sees instead (see SetAccessibleName). A press
// belongs to the control it hits: a label keeps every press, and a press a native control does not
// use (a right press on a button) goes nowhere, never to the window. Places and sizes are in the
// container's scale.
#include "ui/Canvas.h"
#include "ui/Kit.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace kit {

class EventTap;

// "Mh3d1" and 5 give "Mh3d1(5)".
std::string Indexed(const std::string& name, int index);

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    QWidget* Widget() const { return widget_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }

    // The control's own visible flag, whatever its window shows.
    bool Visible() const;
    void SetVisible(bool v);
    bool Enabled() const;
    void SetEnabled(bool e);
    // Gives the keyboard focus to the control, activating its window; false when it cannot take
    // the focus (hidden, disabled, or its window not shown).
    bool SetFocus();
    bool HasFocus() const;
    // Whether Tab stops at the control. One left out still takes the focus from the program (a
    // focus holder out of sight) and, if it takes one at all, from a click.
    void SetTabStop(bool on);

    void SetToolTip(const std::string& text);
    // What a screen reader calls the control. Without a name set here it is what the control
    // shows: its caption, or for a caption without a letter or digit (a symbol such as "@") its
    // tooltip; a changed caption is announced as changed. A control whose own text does not say
    // what it is (a check box without a caption) is given its name here.
    void SetAccessibleName(const std::string& text);
    // What a screen reader reads after the name: a fuller account of what the control shows. Without
    // one it is the tooltip.
    void SetAccessibleDescription(const std::string& text);
    // A control whose name tells what it shows at the moment (a chart's read-out): each new name
    // set is heard at once while the control has the focus.
    void SetHeardOnEachChange();
    void SetFont(const Font& f);
    Colour ForeColor() const { return fore_; }
    void SetForeColor(Colour c);
    Colour BackColor() const { return back_; }
    // Also makes the control opaque.
    void SetBackColor(Colour c);
    // Crosshair pointer over the control (or the arrow when false).
    void SetCrossPointer(bool on);

    // Mouse events in the container's scale; only the left, right and middle buttons count.
    MouseHandler MouseDown, MouseMove, MouseUp;
    // A key pressed while the control has the focus (a KeyCode; shift 1, ctrl 2, alt 4). Setting
    // the code to 0 keeps the key from the control.
    std::function<void(int& key, int shift)> KeyDown;

protected:
    Control(Container& parent, std::string name, QWidget* widget);
    virtual void ApplyColours();
    int PxFromUnits(double units) const;
    // The text the control shows that names it (a caption); empty for a control that shows a value.
    virtual std::string ShownName() const { return {}; }
    // Brings the accessible name in line with the caption, the tooltip or the name set.
    void UpdateAccessibleName();

private:
    friend class EventTap;
    Container& parent_;
    std::string name_;
    QWidget* widget_;
    std::unique_ptr<EventTap> tap_;
    std::string toolTip_, accessibleName_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;

protected:
    Colour fore_ = colours::Black;
    Colour back_ = colours::ButtonFace;
    bool opaque_ = false;
    // Events for the tap.
    virtual bool OnKeyPress(int& /*ascii*/) { return false; }
    virtual void OnKeyUp(int /*key*/, int /*shift*/) {}
    virtual bool WantsClickFromMouse() const { return false; }
    virtual bool ConsumesMouse() const { return false; }
    virtual void OnMouseClick() {}
    void SetGeometryFromWidget();
};

class Label final : public Control {
public:
    Label(Container& parent, std::string name, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    // Setting the caption it already shows does nothing.
    void SetCaption(const std::string& text);
    void SetAlignment(Alignment a);
    // Transparent labels show their container through them (the default).
    void SetTransparent(bool t);
    void SetBorder(bool single);
    // A label that acts as a button: a Tab stop, pressed with Space or Enter as with a click, heard
    // as a button by its caption.
    void SetPressable();
    // A pressable label that stands for one of several choices: pressed while its choice is the
    // one in force, heard as a toggle that is pressed or not.
    void SetPressed(bool pressed);
    bool Pressed() const { return pressed_; }
    bool IsToggle() const { return toggle_; }
    // A figure that changes from moment to moment: a screen reader reads it with its unit
    // ("43 Jahre") whenever it asks, and is not told of every change.
    void SetLiveReading(const std::string& unit);
    // Runs the click as if the user had pressed the label (keys, screen readers, tests).
    void PerformClick();

    std::function<void()> Click;

protected:
    bool WantsClickFromMouse() const override { return static_cast<bool>(Click); }
    bool ConsumesMouse() const override { return true; }
    void OnMouseClick() override { Click(); }
    bool OnKeyPress(int& ascii) override;
    std::string ShownName() const override { return caption_; }

private:
    std::string caption_;
    bool pressable_ = false;
    bool pressed_ = false;
    bool toggle_ = false;
};

class CommandButton final : public Control {
public:
    CommandButton(Container& parent, std::string name, const std::string& caption = "");
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    // Runs the click as if the user had pressed the button (tests, keyboard shortcuts).
    void PerformClick();
    // Escape, wherever the focus is in the window, presses the button.
    void SetCancel(bool on);

    std::function<void()> Click;

protected:
    std::string ShownName() const override { return caption_; }
    // Enter presses the focused button, as Space does.
    bool OnKeyPress(int& ascii) override;

private:
    std::string caption_;
    QObject* cancelKey_ = nullptr;
};

class TextBox final : public Control {
public:
    TextBox(Container& parent, std::string name, const std::string& text = "");

    std::string Text() const;
    void SetText(const std::string& text);
    // At most this many characters can be typed or pasted (0: no limit). Code may set more.
    void SetMaxLength(int n);
    void SetAlignment(Alignment a);
    // Locked: the text shows but cannot be edited.
    void SetLocked(bool locked);

    std::function<void()> Change;
    // A typed character (or Backspace 8, Enter 13, Escape 27); set it to 0 to drop it.
    std::function<void(int& ascii)> KeyPress;
    std::function<void(int key, int shift)> KeyUp;

    // Types a text as a user would, key by key, through KeyPress and KeyUp (tests).
    void Type(const std::string& text);

protected:
    bool OnKeyPress(int& ascii) override;
    void OnKeyUp(int key, int shift) override;

private:
    int maxLength_ = 0;
};

class CheckBox final : public Control {
public:
    CheckBox(Container& parent, std::string name, const std::string& caption = "");

    int Value() const;  // 0 unticked, 1 ticked
    // Click runs whenever the value changes, by the user or by code.
    void SetValue(int v);
    void SetCaption(const std::string& text);
    // Clicks the box as the user does.
    void PerformClick();

    std::function<void()> Click;

protected:
    std::string ShownName() const override;
};

class OptionButton final : public Control {
public:
    OptionButton(Container& parent, std::string name, const std::string& caption = "");

    bool Value() const;
    // Selecting runs Click; the other buttons of the container are cleared.
    void SetValue(bool v);
    void PerformClick();

    std::function<void()> Click;

protected:
    std::string ShownName() const override;
};

class ComboBox final : public Control {
public:
    enum class Style { Editable, List };
    ComboBox(Container& parent, std::string name, Style style, const std::string& text = "");

    void AddItem(const std::string& item);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;  // -1 without a selection
    // Selecting an entry by code runs Click when the selection changes; an index outside the list
    // is refused (false).
    bool SetListIndex(int index);
    std::string Text() const;
    // A list only takes a text it holds; otherwise it keeps its selection. Returns whether the text
    // was taken.
    bool SetText(const std::string& text);
    // Picks entry i as the user does from the drop-down list.
    void PerformPick(int index);

    // The user picked an entry, or code changed the selection.
    std::function<void()> Click;
    // The user edited the text (editable style).
    std::function<void()> Change;

private:
    Style style_;
    bool settingFromCode_ = false;
};

class ScrollBar final : public Control {
public:
    enum class Orientation { Horizontal, Vertical };
    ScrollBar(Container& parent, std::string name, Orientation o, int min, int max, int value);

    int Value() const;
    // Change runs when the value differs; a value outside Min..Max is refused (false).
    bool SetValue(int v);
    int Min() const;
    int Max() const;
    void SetSmallChange(int n);
    void SetLargeChange(int n);

    std::function<void()> Change;
    std::function<void()> Scroll;

private:
    int lastChange_;
};

class Frame final : public Control, public Container {
public:
    Frame(Container& parent, std::string name, const std::string& caption = "");
    void SetCaption(const std::string& text);

protected:
    void ApplyColours() override;
    std::string ShownName() const override;
};

class PictureBox final : public Canvas, public Control {
public:
    PictureBox(Container& parent, std::string name, ScaleMode scale = ScaleMode::Twips,
               Colour back = colours::ButtonFace);
    ~PictureBox() override;
    void SetBorder(bool single);

    // The picture box's own mouse events (its drawing surface), not the generic control ones.
    using Canvas::MouseDown;
    using Canvas::MouseMove;
    using Canvas::MouseUp;
    // Its background is the drawing surface's.
    using Canvas::BackColor;
    using Canvas::SetBackColor;
    using Control::Widget;
};

// The order in which Tab goes through the controls of one window: the first given, then the
// next, ...; controls not given keep their places after them.
void SetTabOrder(std::initializer_list<Control*> controls);

}  // namespace kit

namespace kit {

// Like controls indexed from first to last, named "Name(i)".
template <class T>
class ControlArray {
public:
    template <class... Args>
    ControlArray(Container& parent, const std::string& name, int first, int last, Args&&... args) : first_(first) {
        for (int i = first; i <= last; ++i) items_.push_back(std::make_unique<T>(parent, Indexed(name, i), args...));
    }
    T& operator[](int index) { return *items_.at(static_cast<size_t>(index - first_)); }
    const T& operator[](int index) const { return *items_.at(static_cast<size_t>(index - first_)); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace kit
