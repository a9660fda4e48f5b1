// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include "ui/Accessible.h"
#include "ui/CanvasWidget.h"
#include "ui/FocusMark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QValidator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace kit {

// Builds an element name from a name and an index: Indexed("Cell", 3) gives "Cell(3)".
std::string Indexed(const std::string& name, int index) { return name + "(" + std::to_string(index) + ")"; }

namespace {

// Gives only the horizontal flag; callers add the vertical one they need.
Qt::Alignment ToQt(Alignment a) {
    switch (a) {
        case Alignment::Left: return Qt::AlignLeft;
        case Alignment::Right: return Qt::AlignRight;
        case Alignment::Center: return Qt::AlignHCenter;
    }
    // Reached only for a value outside the enumeration; it falls back to left.
    return Qt::AlignLeft;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The code a typed key gives: its character, or the control characters that editing keys send.
int AsciiOf(const QKeyEvent* e) {
    // Editing keys give their control codes whatever text the event carries: Backspace 8, Return
    // and Enter 13, Escape 27.
    switch (e->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    const QString t = e->text();
    // Keys with no text, such as arrows or a lone Shift, give 0, which the tap takes as nothing
    // typed.
    if (t.isEmpty()) return 0;
    const char32_t c = t.toUcs4().value(0);
    // Only the first code point counts. Control characters below 32 and 127 give 0, so a Ctrl
    // combination whose text is a control character is not passed on as typed.
    return c >= 32 && c != 127 ? static_cast<int>(c) : 0;
}

// The code KeyDown reports for a key: 0 for one it does not report.
int KeyCodeOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyReturn;
        case Qt::Key_Escape: return KeyEscape;
        case Qt::Key_Space: return KeySpace;
        case Qt::Key_PageUp: return KeyPageUp;
        case Qt::Key_PageDown: return KeyPageDown;
        case Qt::Key_End: return KeyEnd;
        case Qt::Key_Home: return KeyHome;
        case Qt::Key_Left: return KeyLeft;
        case Qt::Key_Up: return KeyUp;
        case Qt::Key_Right: return KeyRight;
        case Qt::Key_Down: return KeyDown;
        default: break;
    }
    const int k = e->key();
    // Digits and letters pass through as their Qt key code, which is the ASCII code of the digit
    // or capital letter: 'a' and 'A' both report 65. Every other key reports 0.
    return (k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z) ? k : 0;
}

}  // namespace

// Watches a control's widget for the mouse and key events the window code handles.
class EventTap final : public QObject {
public:
    // The control owns this tap through tap_ and removes it before deleting its widget.
    explicit EventTap(Control& c) : control_(c) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Events of any other object are left alone.
        if (watched != control_.widget_) return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            // Mouse's result decides whether the widget still sees the event.
            case QEvent::MouseMove: return Mouse(static_cast<QMouseEvent*>(e));
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                // KeyDown hears only the keys KeyCodeOf reports; after it, a key with a character
                // still goes on to OnKeyPress.
                if (control_.KeyDown) {
                    int code = KeyCodeOf(k);
                    if (code != 0) {
                        control_.KeyDown(code, ShiftCode(k->modifiers()));
                        if (code == 0) return true;
                    }
                }
                // OnKeyPress gets the character code by reference and answers whether the widget
                // must not see the key.
                int ascii = AsciiOf(k);
                if (ascii == 0) return false;
                return control_.OnKeyPress(ascii);
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(e);
                // Releases always reach the widget; OnKeyUp gets the raw Qt key code, not a
                // KeyCodeOf code.
                control_.OnKeyUp(k->key(), ShiftCode(k->modifiers()));
                return false;
            }
            default: return false;
        }
    }

private:
    bool Mouse(QMouseEvent* e) {
        // The second press of a double click counts as a press too, so MouseDown runs for it.
        const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        // Buttons other than left, right and middle (back, forward) do nothing, here or anywhere.
        if ((press || e->type() == QEvent::MouseButtonRelease) && ButtonCode(e->button()) == 0) return true;
        const Container& parent = control_.parent_;
        // The position is taken into the container's coordinates and then into its units, the same
        // frame that Move uses, so handlers get coordinates they can compare with the control's
        // left and top.
        const QPointF inParent = control_.widget_->mapToParent(e->position());
        const double x = parent.UnitsFromPixels(inParent.x()), y = parent.UnitsFromPixels(inParent.y());
        const int shift = ShiftCode(e->modifiers());
        bool handled = false;
        if (press) {
            if (control_.MouseDown) {
                control_.MouseDown(ButtonCode(e->button()), shift, x, y);
                handled = true;
            }
            // The second press of a double click makes no second Click.
            if (control_.WantsClickFromMouse() && e->button() == Qt::LeftButton &&
                e->type() == QEvent::MouseButtonPress) {
                // The left press is remembered, so the matching release can complete a Click.
                pressed_ = true;
                handled = true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            if (control_.MouseUp) {
                control_.MouseUp(ButtonCode(e->button()), shift, x, y);
                handled = true;
            }
            if (pressed_ && e->button() == Qt::LeftButton) {
                pressed_ = false;
                // A Click only when the release lands inside the widget: pressing, dragging out
                // and releasing clears the press without a Click.
                if (control_.widget_->rect().contains(e->position().toPoint())) control_.OnMouseClick();
                handled = true;
            }
        } else if (control_.MouseMove) {
            // A move reports every button held, not the single button of a press or release.
            control_.MouseMove(ButtonsHeld(e->buttons()), shift, x, y);
            handled = true;
        }
        // A label keeps the events it handles; a native control must still see them to work. What
        // a control leaves goes on to its container, which takes no press that hit a control.
        return handled && control_.ConsumesMouse();
    }

    Control& control_;
    bool pressed_ = false;
};

// ---- Control --------------------------------------------------------------------------------

Control::Control(Container& parent, std::string name, QWidget* widget)
    : parent_(parent), name_(std::move(name)), widget_(widget), tap_(std::make_unique<EventTap>(*this)) {
    // The widget goes into the container's host widget.
    widget_->setParent(parent.Host());
    widget_->setObjectName(Q(name_));
    widget_->setFont(ToQFont(Font{}));
    widget_->installEventFilter(tap_.get());
    widget_->setMouseTracking(true);
    // The property holds a raw pointer back to this control, so code that has only the QWidget can
    // reach the control; it is valid only while the control lives, and the destructor deletes the
    // widget.
    widget_->setProperty("kvControl", QVariant::fromValue(static_cast<void*>(this)));
    widget_->show();
    // A control starts with colours of its own; a container's never leak into it.
    ApplyColours();
    FollowFocusWithMark();
}

Control::~Control() {
    // The focus mark forgets the widget and the tap comes off first, so neither is left with a
    // deleted widget.
    ForgetFocusMarkOn(widget_);
    widget_->removeEventFilter(tap_.get());
    delete widget_;
}

// Rounds to the nearest pixel, not down.
int Control::PxFromUnits(double units) const { return static_cast<int>(std::lround(parent_.PixelsFromUnits(units))); }

void Control::Move(double left, double top) { Move(left, top, width_, height_); }

// The sizes are kept in units as given, so a later Move(left, top) reuses them without rounding
// drift. Negative sizes become 0 pixels, and the geometry is set only when it differs.
void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    const QRect want(PxFromUnits(left), PxFromUnits(top), std::max(0, PxFromUnits(width)),
                     std::max(0, PxFromUnits(height)));
    if (widget_->geometry() != want) widget_->setGeometry(want);
}

// Reads back a size the widget chose for itself, in the container's units.
void Control::SetGeometryFromWidget() {
    width_ = parent_.UnitsFromPixels(widget_->width());
    height_ = parent_.UnitsFromPixels(widget_->height());
}

// isHidden reflects the control's own setting, even while a parent is hidden.
bool Control::Visible() const { return !widget_->isHidden(); }

void Control::SetVisible(bool v) {
    if (v == Visible()) return;
    widget_->setVisible(v);
}

bool Control::Enabled() const { return widget_->isEnabled(); }

void Control::SetEnabled(bool e) {
    if (e != widget_->isEnabled()) widget_->setEnabled(e);
}

bool Control::SetFocus() {
    // Hidden or disabled widgets, and those that take no focus at all, are refused with false.
    if (!widget_->isVisible() || !widget_->isEnabled() || widget_->focusPolicy() == Qt::NoFocus) return false;
    QWidget* window = widget_->window();
    // The window is made active first, since in an inactive window setFocus only marks the widget
    // for when the window becomes active.
    if (!window->isActiveWindow()) window->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool Control::HasFocus() const { return widget_->hasFocus(); }

void Control::SetTabStop(bool on) {
    const Qt::FocusPolicy policy = widget_->focusPolicy();
    // Only the Tab bit changes; click focus and any other part of the policy stay.
    widget_->setFocusPolicy(on ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void Control::SetAccessibleDescription(const std::string& text) {
    const QString q = Q(text);
    // The description is set only when it differs.
    if (widget_->accessibleDescription() != q) widget_->setAccessibleDescription(q);
}

void Control::SetHeardOnEachChange() { SetAccessibleKind(widget_, AccessibleKind::ReadOut); }

void Control::SetToolTip(const std::string& text) {
    toolTip_ = text;
    widget_->setToolTip(Q(text));
    // The tool tip also becomes the accessible description, replacing one set by
    // SetAccessibleDescription, and the name is worked out again because a tool tip can stand in
    // for it.
    widget_->setAccessibleDescription(Q(text));
    UpdateAccessibleName();
}

void Control::SetAccessibleName(const std::string& text) {
    accessibleName_ = text;
    UpdateAccessibleName();
}

namespace {
// A caption made only of signs ("@", "?", "#") says nothing to a listener. Bytes beyond ASCII are
// parts of letters.
bool SaysSomething(const std::string& caption) {
    // Any letter, digit or non-ASCII byte counts, so UTF-8 letters count: "@?" says nothing and
    // "a?" says something.
    return std::any_of(caption.begin(), caption.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalnum(u);
    });
}
}  // namespace

void Control::UpdateAccessibleName() {
    // The name is an explicit accessible name first, then the shown name, then the tool tip when
    // the shown name says nothing: caption "?" with tool tip "Help" is heard as "Help".
    std::string name = accessibleName_;
    if (name.empty()) {
        name = ShownName();
        if (!SaysSomething(name) && !toolTip_.empty()) name = toolTip_;
    }
    // Setting the name tells a listening screen reader that it changed: only when it did.
    const QString q = Q(name);
    if (widget_->accessibleName() != q) {
        widget_->setAccessibleName(q);
        // The isValid check keeps a widget that never had the property, whose toInt gives 0, from
        // being taken as ReadOut.
        if (widget_->property("kvAccessibleKind").toInt() == static_cast<int>(AccessibleKind::ReadOut) &&
            widget_->property("kvAccessibleKind").isValid())
            ReadOutChanged(widget_);
    }
    // A combo box's list and text field take the focus too: they bear the box's name.
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        // A combo box has a text field only when it is editable.
        if (QLineEdit* field = combo->lineEdit(); field && field->accessibleName() != q) field->setAccessibleName(q);
        if (combo->view()->accessibleName() != q) combo->view()->setAccessibleName(q);
    }
}

void Control::SetFont(const Font& f) { widget_->setFont(ToQFont(f)); }

void Control::SetForeColor(Colour c) {
    fore_ = c;
    ApplyColours();
}

void Control::SetBackColor(Colour c) {
    back_ = c;
    // Setting a back colour also makes the control opaque.
    opaque_ = true;
    ApplyColours();
}

void Control::SetCrossPointer(bool on) {
    if (on) widget_->setCursor(Qt::CrossCursor);
    else widget_->unsetCursor();
}

void Control::ApplyColours() {
    // From the style's own colours, not the container's: a frame's caption colour must not
    // become its buttons' text colour.
    QPalette p = QApplication::palette(widget_);
    // With every resolve bit set, every role counts as the widget's own, so none comes from the
    // parent's palette.
    p.setResolveMask(~QPalette::ResolveMask{0});
    const QColor fore = ToQColor(fore_), back = ToQColor(back_);
    // A box's caption takes the fore colour; the box itself, like a text field, stays as the style
    // draws it, so a tick shows on any background.
    const bool box = qobject_cast<QAbstractButton*>(widget_) && !qobject_cast<QPushButton*>(widget_);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    if (box) {
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        p.setColor(QPalette::Text, QColor(0, 0, 0));
    } else {
        p.setColor(QPalette::Text, fore);
    }
    // A control that is not opaque keeps the style's Window, Button and Base and fills no
    // background, so its container shows through.
    if (opaque_) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Button, back);
        if (!box) p.setColor(QPalette::Base, back);
    }
    widget_->setPalette(p);
    widget_->setAutoFillBackground(opaque_);
}

// ---- Label ----------------------------------------------------------------------------------

Label::Label(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QLabel), caption_(caption) {
    auto* l = static_cast<QLabel*>(Widget());
    l->setText(Q(caption));
    // Plain text, so a caption holding markup characters is shown as written.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyColours();
    // The name is worked out now that the caption is set.
    UpdateAccessibleName();
}

void Label::SetCaption(const std::string& text) {
    // An unchanged caption sends no name change to a screen reader.
    if (text == caption_) return;
    caption_ = text;
    static_cast<QLabel*>(Widget())->setText(Q(text));
    UpdateAccessibleName();
}

// Vertical alignment is always top.
void Label::SetAlignment(Alignment a) { static_cast<QLabel*>(Widget())->setAlignment(ToQt(a) | Qt::AlignTop); }

void Label::SetTransparent(bool t) {
    opaque_ = !t;
    ApplyColours();
}

void Label::SetBorder(bool single) {
    auto* l = static_cast<QLabel*>(Widget());
    l->setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    l->setLineWidth(1);
}

void Label::SetPressable() {
    // A pressable label takes the Tab focus and is heard as a button; OnKeyPress then answers
    // Space and Enter.
    pressable_ = true;
    SetTabStop(true);
    SetAccessibleKind(Widget(), AccessibleKind::Button);
}

void Label::SetPressed(bool pressed) {
    // The label counts as a toggle from its first call, even when the state does not change.
    toggle_ = true;
    if (pressed == pressed_) return;
    pressed_ = pressed;
    // The checked-state change is sent only when something listens.
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent e(Widget(), changed);
    QAccessible::updateAccessibility(&e);
}

void Label::SetLiveReading(const std::string& unit) {
    // The name it carries is the unit and stays so; the figure joins it when a screen reader asks.
    SetAccessibleName(unit);
    SetAccessibleKind(Widget(), AccessibleKind::LiveFigure);
}

void Label::PerformClick() {
    // A disabled label, or one with no handler, ignores clicks.
    if (Click && Enabled()) Click();
}

bool Label::OnKeyPress(int& ascii) {
    // Space (32) or Enter (13) on a pressable label clicks it, and true keeps the key from the
    // widget.
    if (!pressable_ || (ascii != ' ' && ascii != 13)) return false;
    PerformClick();
    return true;
}

// ---- CommandButton --------------------------------------------------------------------------

CommandButton::CommandButton(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QPushButton), caption_(caption) {
    auto* b = static_cast<QPushButton*>(Widget());
    b->setText(Q(caption));
    // With auto-default off, the button does not become the dialog's default on Enter; Enter is
    // handled by OnKeyPress.
    b->setAutoDefault(false);
    // clicked fires for mouse, keyboard and click() alike, so every route reaches Click through
    // here.
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (Click) Click();
    });
    UpdateAccessibleName();
}

void CommandButton::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    static_cast<QPushButton*>(Widget())->setText(Q(text));
    UpdateAccessibleName();
}

void CommandButton::PerformClick() { static_cast<QPushButton*>(Widget())->click(); }

bool CommandButton::OnKeyPress(int& ascii) {
    // Only Enter is taken; Space is left to the button itself.
    if (ascii != 13) return false;
    PerformClick();
    return true;
}

void CommandButton::SetCancel(bool on) {
    // cancelKey_ is null exactly when Escape is off, so asking for the state already in force does
    // nothing.
    if (on == (cancelKey_ != nullptr)) return;
    if (!on) {
        delete cancelKey_;
        cancelKey_ = nullptr;
        return;
    }
    // The shortcut is parented to the button's widget and fires anywhere in its window.
    auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), Widget(), nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, Widget(), [this] { PerformClick(); });
    cancelKey_ = key;
}

// ---- TextBox --------------------------------------------------------------------------------

namespace {
// Limits what the user types or pastes; text set by code is not checked.
class LengthLimit final : public QValidator {
public:
    explicit LengthLimit(int n, QObject* parent) : QValidator(parent), n_(n) {}
    // The length is counted in UTF-16 units, and an input over the limit is refused whole: a paste
    // that is too long is rejected rather than cut.
    State validate(QString& input, int&) const override { return input.size() <= n_ ? Acceptable : Invalid; }

private:
    int n_;
};
}  // namespace

TextBox::TextBox(Container& parent, std::string name, const std::string& text)
    : Control(parent, std::move(name), new QLineEdit) {
    auto* e = static_cast<QLineEdit*>(Widget());
    // A text box starts white and opaque.
    back_ = colours::White;
    opaque_ = true;
    ApplyColours();
    e->setText(Q(text));
    // textChanged fires for text set by code too, so Change runs then as well.
    QObject::connect(e, &QLineEdit::textChanged, e, [this] {
        if (Change) Change();
    });
}

std::string TextBox::Text() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TextBox::SetText(const std::string& text) {
    auto* e = static_cast<QLineEdit*>(Widget());
    const QString q = Q(text);
    // Setting the same text again raises no Change.
    if (e->text() == q) return;
    e->setText(q);
}

void TextBox::SetMaxLength(int n) {
    maxLength_ = n;
    auto* e = static_cast<QLineEdit*>(Widget());
    // The old validator is deleted; n of 0 or less leaves no limit.
    delete e->validator();
    e->setValidator(n > 0 ? new LengthLimit(n, e) : nullptr);
}

void TextBox::SetAlignment(Alignment a) { static_cast<QLineEdit*>(Widget())->setAlignment(ToQt(a) | Qt::AlignVCenter); }

void TextBox::SetLocked(bool locked) { static_cast<QLineEdit*>(Widget())->setReadOnly(locked); }

bool TextBox::OnKeyPress(int& ascii) {
    // The handler may change the code: 0 drops the key, another value is inserted in its place,
    // and the same value lets the widget type it. Turning 97 ('a') into 65 inserts 'A' and
    // swallows the original key.
    if (!KeyPress) return false;
    const int typed = ascii;
    KeyPress(ascii);
    if (ascii == 0) return true;  // dropped
    if (ascii != typed) {
        // The handler put another character in place of the typed one.
        static_cast<QLineEdit*>(Widget())->insert(QString(QChar(ascii)));
        return true;
    }
    return false;
}

void TextBox::OnKeyUp(int key, int shift) {
    if (KeyUp) KeyUp(key, shift);
}

void TextBox::Type(const std::string& text) {
    QWidget* w = Widget();
    const QString q = Q(text);
    for (const QChar ch : q) {
        // Each character becomes a press and a release sent through the tap like real keys, so
        // KeyPress, KeyUp and length limits all apply; the key code is the upper-case code, and
        // '\b' is sent as Backspace with no text, which AsciiOf turns into 8.
        const int key =
            ch == QChar('\b') ? static_cast<int>(Qt::Key_Backspace) : static_cast<int>(ch.toUpper().unicode());
        const QString t = ch == QChar('\b') ? QString() : QString(ch);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QApplication::sendEvent(w, &release);
    }
}

// ---- CheckBox -------------------------------------------------------------------------------

CheckBox::CheckBox(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QCheckBox) {
    auto* c = static_cast<QCheckBox*>(Widget());
    c->setText(Q(caption));
    // stateChanged also fires for SetValue, so Click runs when code changes the value.
    QObject::connect(c, &QCheckBox::stateChanged, c, [this] {
        if (Click) Click();
    });
    UpdateAccessibleName();
}

std::string CheckBox::ShownName() const { return static_cast<QCheckBox*>(Widget())->text().toStdString(); }

int CheckBox::Value() const { return static_cast<QCheckBox*>(Widget())->isChecked() ? 1 : 0; }

// Any nonzero value checks the box.
void CheckBox::SetValue(int v) { static_cast<QCheckBox*>(Widget())->setChecked(v != 0); }

void CheckBox::SetCaption(const std::string& text) {
    static_cast<QCheckBox*>(Widget())->setText(Q(text));
    UpdateAccessibleName();
}

void CheckBox::PerformClick() { static_cast<QCheckBox*>(Widget())->click(); }

// ---- OptionButton ---------------------------------------------------------------------------

OptionButton::OptionButton(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QRadioButton) {
    auto* r = static_cast<QRadioButton*>(Widget());
    r->setText(Q(caption));
    // Click runs only for the button that becomes selected, not for the one a group clears.
    QObject::connect(r, &QRadioButton::toggled, r, [this](bool on) {
        if (on && Click) Click();
    });
    UpdateAccessibleName();
}

std::string OptionButton::ShownName() const { return static_cast<QRadioButton*>(Widget())->text().toStdString(); }

bool OptionButton::Value() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }

void OptionButton::SetValue(bool v) {
    auto* r = static_cast<QRadioButton*>(Widget());
    if (v == r->isChecked()) return;
    if (v) {
        r->setChecked(true);
        return;
    }
    // Clearing the selected button: Qt keeps one button of a group selected unless told not to.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}

void OptionButton::PerformClick() { static_cast<QRadioButton*>(Widget())->click(); }

// ---- ComboBox -------------------------------------------------------------------------------

ComboBox::ComboBox(Container& parent, std::string name, Style style, const std::string& text)
    : Control(parent, std::move(name), new QComboBox), style_(style) {
    auto* c = static_cast<QComboBox*>(Widget());
    c->setEditable(style == Style::Editable);
    // Typed text is never added to the list as an entry.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (style == Style::Editable) {
        // The text is what the user typed: no completion from the list, and no entry chosen
        // because the text matches one when the typing ends (Enter, leaving the box). An entry is
        // chosen only by picking it.
        c->setCompleter(nullptr);
        // All of the text field's returnPressed and editingFinished connections to the box are
        // dropped, so ending the typing picks nothing.
        QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    }
    c->setMaxVisibleItems(12);
    SetAccessibleKind(c, AccessibleKind::ComboBox);
    if (style == Style::Editable) c->setEditText(Q(text));
    // activated comes from a user pick or PerformPick; index changes from SetListIndex and SetText
    // reach Click through the flag below. Changes made by AddItem or Clear raise no Click.
    QObject::connect(c, &QComboBox::activated, c, [this] {
        if (Click) Click();
    });
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this] {
        if (settingFromCode_ && Click) Click();
    });
    // The entry shown is the one selected in the list, closed as well as open: a screen reader
    // finds the box's value there, its name being the box's own.
    QObject::connect(c, &QComboBox::currentIndexChanged, c,
                     [c](int index) { c->view()->setCurrentIndex(c->model()->index(index, c->modelColumn())); });
    if (style == Style::Editable) {
        QObject::connect(c, &QComboBox::editTextChanged, c, [this] {
            // Text set by SetText raises no Change.
            if (!settingFromCode_ && Change) Change();
        });
    }
}

void ComboBox::AddItem(const std::string& item) {
    auto* c = static_cast<QComboBox*>(Widget());
    // An editable box keeps its text when the first entry arrives.
    const QString text = c->currentText();
    const bool keep = style_ == Style::Editable;
    settingFromCode_ = false;
    c->addItem(Q(item));
    // An editable box keeps its typed text with no entry chosen; a list box would otherwise select
    // its first entry on its own, so that is undone and nothing is chosen until picked.
    if (keep) {
        c->setCurrentIndex(-1);
        c->setEditText(text);
    } else if (c->count() == 1) {
        c->setCurrentIndex(-1);
    }
}

void ComboBox::Clear() { static_cast<QComboBox*>(Widget())->clear(); }

int ComboBox::ListCount() const { return static_cast<QComboBox*>(Widget())->count(); }

std::string ComboBox::List(int index) const { return static_cast<QComboBox*>(Widget())->itemText(index).toStdString(); }

int ComboBox::ListIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

bool ComboBox::SetListIndex(int index) {
    auto* c = static_cast<QComboBox*>(Widget());
    // -1 is allowed and clears the selection; other indices out of range return false.
    if (index < -1 || index >= c->count()) return false;
    // The flag is set only around the call, so this index change runs Click.
    settingFromCode_ = true;
    c->setCurrentIndex(index);
    settingFromCode_ = false;
    return true;
}

std::string ComboBox::Text() const { return static_cast<QComboBox*>(Widget())->currentText().toStdString(); }

bool ComboBox::SetText(const std::string& text) {
    auto* c = static_cast<QComboBox*>(Widget());
    if (style_ == Style::List) {
        // A list box takes only an exact, case-sensitive entry; text not in the list returns
        // false.
        const int i = c->findText(Q(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i < 0) return false;
        return SetListIndex(i);
    }
    settingFromCode_ = true;
    c->setEditText(Q(text));
    settingFromCode_ = false;
    return true;
}

void ComboBox::PerformPick(int index) {
    auto* c = static_cast<QComboBox*>(Widget());
    if (index < 0 || index >= c->count()) return;
    // The flag is clear, so the index change runs no Click; the activated signal then runs it
    // once, as a user pick would.
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// ---- ScrollBar ------------------------------------------------------------------------------

ScrollBar::ScrollBar(Container& parent, std::string name, Orientation o, int min, int max, int value)
    : Control(parent, std::move(name), new QScrollBar(o == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical)),
      lastChange_(value) {
    auto* s = static_cast<QScrollBar*>(Widget());
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setFocusPolicy(Qt::TabFocus);
    // While the thumb is dragged, each value raises Scroll; Change waits for the release. Other
    // changes raise Change once for each new value.
    QObject::connect(s, &QScrollBar::valueChanged, s, [this, s](int v) {
        if (s->isSliderDown()) {
            if (Scroll) Scroll();
            return;
        }
        if (v == lastChange_) return;
        lastChange_ = v;
        if (Change) Change();
    });
    // Dragging from 10 to 15 and back to 10 raises no Change on release.
    QObject::connect(s, &QScrollBar::sliderReleased, s, [this, s] {
        if (s->value() == lastChange_) return;
        lastChange_ = s->value();
        if (Change) Change();
    });
}

int ScrollBar::Value() const { return static_cast<QScrollBar*>(Widget())->value(); }

bool ScrollBar::SetValue(int v) {
    auto* s = static_cast<QScrollBar*>(Widget());
    // Values out of range are refused with false, not clamped.
    if (v < s->minimum() || v > s->maximum()) return false;
    s->setValue(v);
    return true;
}

int ScrollBar::Min() const { return static_cast<QScrollBar*>(Widget())->minimum(); }
int ScrollBar::Max() const { return static_cast<QScrollBar*>(Widget())->maximum(); }
void ScrollBar::SetSmallChange(int n) { static_cast<QScrollBar*>(Widget())->setSingleStep(n); }
void ScrollBar::SetLargeChange(int n) { static_cast<QScrollBar*>(Widget())->setPageStep(n); }

// ---- Frame ----------------------------------------------------------------------------------

Frame::Frame(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QGroupBox), Container(Widget(), ScaleMode::Twips) {
    static_cast<QGroupBox*>(Widget())->setTitle(Q(caption));
    ApplyColours();
    UpdateAccessibleName();
}

void Frame::SetCaption(const std::string& text) {
    static_cast<QGroupBox*>(Widget())->setTitle(Q(text));
    UpdateAccessibleName();
}

std::string Frame::ShownName() const { return static_cast<QGroupBox*>(Widget())->title().toStdString(); }

void Frame::ApplyColours() {
    // The base sets the whole palette first; the caption colour is then set again on it.
    Control::ApplyColours();
    // The caption of a group box is drawn in the window-text colour.
    QPalette p = Widget()->palette();
    p.setColor(QPalette::WindowText, ToQColor(fore_));
    Widget()->setPalette(p);
}

// ---- PictureBox -----------------------------------------------------------------------------

namespace {
class PictureWidget final : public CanvasWidget {
public:
    PictureWidget(Canvas& owner) : CanvasWidget(owner, nullptr) {}
    bool border = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        CanvasWidget::paintEvent(e);
        // Nothing more is drawn without a border, or when no canvas owns the widget.
        if (!border || !owner_) return;
        QPainter p(this);
        // Grey top and left edges with white bottom and right ones draw a sunken frame.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(width() - 1, 1, width() - 1, height() - 1);
        p.drawLine(1, height() - 1, width() - 1, height() - 1);
    }
};
}  // namespace

PictureBox::PictureBox(Container& parent, std::string name, ScaleMode scale, Colour back)
    : Canvas(scale, back), Control(parent, std::move(name), new PictureWidget(*this)) {
    // The canvas draws on the picture widget from here on.
    AttachWidget(static_cast<CanvasWidget*>(Widget()));
}

// The canvas lets go of the widget before ~Control deletes it.
PictureBox::~PictureBox() { DetachWidget(); }

void PictureBox::SetBorder(bool single) {
    static_cast<PictureWidget*>(Widget())->border = single;
    Widget()->update();
}

// Chains consecutive pairs: {a, b, c} sets a before b and b before c; a list of one or none
// changes nothing.
void SetTabOrder(std::initializer_list<Control*> controls) {
    const Control* before = nullptr;
    for (const Control* c : controls) {
        if (before) QWidget::setTabOrder(before->Widget(), c->Widget());
        before = c;
    }
}

}  // namespace kit
