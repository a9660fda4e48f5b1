// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form.h"

#include "platform/WindowManager.h"
#include "ui/Accessible.h"
#include "ui/CanvasWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {

class FormWidget final : public CanvasWidget {
public:
    FormWidget(Form& form) : CanvasWidget(form, nullptr), form_(&form) {}
    void DetachForm() {
        form_ = nullptr;
        DetachOwner();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        CanvasWidget::resizeEvent(e);
        if (form_) form_->OnResized();
    }
    void moveEvent(QMoveEvent* e) override {
        CanvasWidget::moveEvent(e);
        Form::Placed();
        if (form_) form_->OnMovedOrShown();
    }
    void showEvent(QShowEvent* e) override {
        CanvasWidget::showEvent(e);
        Form::Placed();
        if (form_) form_->OnMovedOrShown();
    }
    void hideEvent(QHideEvent* e) override {
        CanvasWidget::hideEvent(e);
        Form::Placed();
    }
    void paintEvent(QPaintEvent* e) override {
        CanvasWidget::paintEvent(e);
        // The first paints of a window the window manager has just framed (or mapped for a
        // minimise asked before) are the one sign of it some window managers give. What follows
        // from it may resize the window, which must not happen inside a paint: it is done after.
        if (form_ && form_->AwaitsWindowManager() && !checkQueued_) {
            checkQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                checkQueued_ = false;
                if (form_) form_->OnMovedOrShown();
            });
        }
    }
    void changeEvent(QEvent* e) override {
        CanvasWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && form_ && isActiveWindow()) form_->OnActivated();
        if (e->type() != QEvent::WindowStateChange) return;
        Form::Placed();
        if (form_) form_->OnWindowStateChanged();
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (form_) form_->OnCloseRequest();
    }

private:
    Form* form_;
    bool checkQueued_ = false;
};

namespace {
int PxFromTwips(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// The screen's size decides where windows go as much as their own places do.
void CountScreenChanges() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    auto* app = qGuiApp;
    if (!app) return;
    const auto watch = [](QScreen* screen) {
        if (!screen) return;
        QObject::connect(screen, &QScreen::geometryChanged, [] { Form::Placed(); });
        // A panel that comes or goes changes where the companions fit.
        QObject::connect(screen, &QScreen::availableGeometryChanged, [] { Form::Placed(); });
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    QObject::connect(app, &QGuiApplication::screenAdded, watch);
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, [] { Form::Placed(); });
}

// Every form, so that what the window manager reports of a window reaches its form.
std::vector<Form*>& AllForms() {
    static std::vector<Form*> forms;
    return forms;
}

bool WindowSystemReportsFrames() {
    // The offscreen platform has no window manager: keep the assumed frame there, so that tests
    // see the same outer sizes as a desktop does.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}
}  // namespace

Form::Form(std::string name, Kind kind, ScaleMode scale, Colour back)
    : Canvas(scale, back),
      name_(std::move(name)),
      kind_(kind),
      widget_(new FormWidget(*this)),
      frame_(kind == Kind::Main ? AssumedMainFrame : FrameMargins{}),
      tracksRealFrame_(kind == Kind::Main && WindowSystemReportsFrames()) {
    AttachWidget(widget_);
    widget_->setObjectName(QString::fromStdString(name_));
    SetAccessibleKind(widget_, AccessibleKind::Window);
    if (kind == Kind::Main) {
        widget_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    } else {
        // A dialog of the clock's, not a tool window: some window managers hide the tool windows of
        // every program but the active one, and the companions stay beside the clock.
        widget_->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
    frameReported_ = !tracksRealFrame_;
    CountScreenChanges();
    static const bool watching =
        WindowSystemReportsFrames() && platform::WatchWindowManagerStates([](std::uintptr_t w) {
            for (Form* f : AllForms())
                if (f->widget_->internalWinId() == w) f->OnWindowManagerState();
        });
    wmReportsStates_ = watching;
    if (kind == Kind::Main && !mainForm_) mainForm_ = this;
    AllForms().push_back(this);
    Placed();
}

void Form::Placed() { ++placements_; }

Form::~Form() {
    std::erase(AllForms(), this);
    if (focusKeeper_ == this) focusKeeper_ = nullptr;
    if (mainForm_ == this) mainForm_ = nullptr;
    widget_->DetachForm();
    DetachWidget();
    delete widget_;
}

double Form::Left() const {
    if (WindowState() == State::Minimized) return normalLeft_;
    return widget_->pos().x() * static_cast<double>(TwipsPerPixel);
}

double Form::Top() const {
    if (WindowState() == State::Minimized) return normalTop_;
    return widget_->pos().y() * static_cast<double>(TwipsPerPixel);
}

double Form::Width() const {
    if (WindowState() == State::Minimized) return normalWidth_;
    return (widget_->width() + frame_.left + frame_.right) * static_cast<double>(TwipsPerPixel);
}

double Form::Height() const {
    if (WindowState() == State::Minimized) return normalHeight_;
    return (widget_->height() + frame_.top + frame_.bottom) * static_cast<double>(TwipsPerPixel);
}

int Form::ClientWidthPx() const { return widget_->width(); }
int Form::ClientHeightPx() const { return widget_->height(); }

void Form::Move(double leftTwips, double topTwips) {
    const QPoint want(PxFromTwips(leftTwips), PxFromTwips(topTwips));
    if (widget_->pos() != want) {
        widget_->move(want);
        Placed();
    }
    RememberNormalPlace();
}

void Form::Move(double leftTwips, double topTwips, double widthTwips, double heightTwips) {
    Move(leftTwips, topTwips);
    Resize_(widthTwips, heightTwips);
}

void Form::Resize_(double widthTwips, double heightTwips) {
    wantedWidth_ = widthTwips;
    wantedHeight_ = heightTwips;
    ApplySize(widthTwips, heightTwips);
}

void Form::ApplySize(double widthTwips, double heightTwips) {
    // A maximised or full-screen window has the size the window manager gave it.
    if (widget_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const int w = std::max(0, PxFromTwips(widthTwips) - frame_.left - frame_.right);
    const int h = std::max(0, PxFromTwips(heightTwips) - frame_.top - frame_.bottom);
    if (widget_->width() != w || widget_->height() != h) widget_->resize(w, h);
    // A hidden window gets no resize event from Qt until it is shown; the window code expects its
    // Resize at once.
    OnResized();
}

void Form::OnResized() {
    RememberNormalPlace();
    const int w = widget_->width(), h = widget_->height();
    if (w == dispatchedW_ && h == dispatchedH_) return;
    dispatchedW_ = w;
    dispatchedH_ = h;
    Placed();
    HostResized();
    if (Resize) Resize();
}

void Form::OnMovedOrShown() {
    CheckFrame();
    RememberNormalPlace();
    MinimiseWhenTakenOn();
    ShowCompanionsWhenTakenOn();
}

void Form::OnWindowStateChanged() {
    // The clock is square and its companions dock to its size: a maximise (from the window
    // manager's menu or keys, which not every one takes back from the hints) is undone, and until
    // then the size is the window manager's, not forced back.
    const Qt::WindowStates big = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (widget_->windowState() & big) {
        QTimer::singleShot(0, widget_, [this, big] {
            if (widget_->windowState() & big) widget_->setWindowState(widget_->windowState() & ~big);
        });
    }
    OnMovedOrShown();
    if (WindowStateChanged) WindowStateChanged();
}

bool Form::AwaitsWindowManager() const {
    if (!frameReported_ || minimisePending_) return true;
    if (this != mainForm_) return false;
    return std::ranges::any_of(AllForms(), [](const Form* f) { return f->showPending_; });
}

void Form::ShowCompanionsWhenTakenOn() {
    // A minimised start shows them when the user restores the clock.
    if (this != mainForm_ || minimisePending_ || !widget_->isVisible() || !TakenOn()) return;
    for (Form* f : AllForms()) {
        if (!f->showPending_) continue;
        f->showPending_ = false;
        f->Show();
    }
}

bool Form::TakenOn() const {
    if (!WindowSystemReportsFrames()) return true;
    const QWindow* window = widget_->windowHandle();
    return window && window->isExposed();
}

void Form::MinimiseWhenTakenOn() {
    if (!minimisePending_ || !widget_->isVisible() || !TakenOn()) return;
    minimisePending_ = false;
    // Not from inside the paint or move that told of the mapping.
    QTimer::singleShot(0, widget_, [this] {
        if (WindowState() != State::Minimized) widget_->setWindowState(widget_->windowState() | Qt::WindowMinimized);
    });
}

void Form::CheckFrame() {
    if (frameReported_ || !widget_->isVisible()) return;
    QWindow* window = widget_->windowHandle();
    if (!window) return;
    const QMargins m = window->frameMargins();
    // A window with a title bar always has a frame once the window manager has taken it; all
    // zero means it has not done so yet.
    if (m.isNull()) return;
    frameReported_ = true;
    const FrameMargins real{m.left(), m.top(), m.right(), m.bottom()};
    if (real == frame_) return;
    frame_ = real;
    Placed();
    // Keep the outer size that was asked for under the assumed frame.
    if (wantedHeight_ > 0) ApplySize(wantedWidth_, wantedHeight_);
}

void Form::RememberNormalPlace() {
    if (WindowState() == State::Minimized) return;
    normalLeft_ = widget_->pos().x() * static_cast<double>(TwipsPerPixel);
    normalTop_ = widget_->pos().y() * static_cast<double>(TwipsPerPixel);
    normalWidth_ = (widget_->width() + frame_.left + frame_.right) * static_cast<double>(TwipsPerPixel);
    normalHeight_ = (widget_->height() + frame_.top + frame_.bottom) * static_cast<double>(TwipsPerPixel);
}

void Form::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    widget_->setWindowTitle(QString::fromStdString(text));
}

void Form::SetAccessibleName(const std::string& text) { widget_->setAccessibleName(QString::fromStdString(text)); }

std::string Form::AccessibleName() const {
    const QString name = widget_->accessibleName();
    return (name.isEmpty() ? widget_->windowTitle() : name).toStdString();
}

void Form::Show() {
    if (widget_->isVisible()) return;
    if (WindowSystemReportsFrames() && kind_ == Kind::Companion && mainForm_ && mainForm_ != this) {
        // The main window is on the screen first, so that the window manager knows whose the
        // companion is when it maps it (companions mapped before or together with their main
        // window were minimised by some); they follow once the main window is on the screen.
        if (!mainForm_->widget_->isVisible() || !mainForm_->TakenOn()) {
            showPending_ = true;
            return;
        }
        widget_->winId();
        widget_->windowHandle()->setTransientParent(mainForm_->widget_->windowHandle());
        platform::KeepOutOfTaskBar(widget_->winId());
    }
    if (WindowSystemReportsFrames() && kind_ == Kind::Main) platform::AskForMainWindowFrame(widget_->winId());
    // A window the window manager minimised together with its main window, then hidden, would be
    // mapped minimised again: shown is shown on the screen.
    if (widget_->windowState() & Qt::WindowMinimized)
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->show();
    ShowCompanionsWhenTakenOn();
    if (WindowSystemReportsFrames() && !wakingWindowManager_) WakeWindowManagerUntilTakenOn(kFirstWakeDelayMs);
}

// A window manager started together with the program (a session's autostart) can read the map
// request while it is still starting and then sleep on the display until something else happens,
// leaving the window unmapped for good on a quiet desktop. A request about the window, asked
// again at growing intervals until the window is on the screen, wakes it; to a window manager
// that is only slow, it is one more answer to give.
void Form::WakeWindowManagerUntilTakenOn(int delayMs) {
    wakingWindowManager_ = true;
    QTimer::singleShot(delayMs, widget_, [this, delayMs] {
        // A minimised window was taken on first: the kit minimises only a mapped window.
        if (!widget_->isVisible() || TakenOn() || WindowState() == State::Minimized) {
            wakingWindowManager_ = false;
            return;
        }
        platform::AskFrameExtents(widget_->winId());
        WakeWindowManagerUntilTakenOn(std::min(2 * delayMs, kLastWakeDelayMs));
    });
}

void Form::Hide() {
    showPending_ = false;
    if (widget_->isHidden()) return;
    widget_->hide();
}

void Form::Activate() { widget_->activateWindow(); }

void Form::KeepFocusWhileOthersShow() {
    focusKeeper_ = this;
    Activate();
    // Long enough for a window manager to map what was shown with it, short enough that a
    // window the user picks soon after keeps the focus.
    QTimer::singleShot(kKeepFocusMs, widget_, [this] {
        if (focusKeeper_ == this) focusKeeper_ = nullptr;
    });
}

void Form::OnActivated() {
    // Some window managers give a window they map the focus, or pass it on to a window that
    // belongs to the activated one, whatever was asked for.
    if (focusKeeper_ && focusKeeper_ != this) focusKeeper_->Activate();
}

void Form::ShowInactive() {
    // The window manager is told that no user action asked for the window, so it leaves the focus
    // where it is.
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    Show();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

bool Form::Visible() const { return widget_->isVisible() || showPending_; }

Form::State Form::WindowState() const {
    // Where the window manager reports it, minimised is what it says, not what was asked of it: a
    // window manager may refuse, and the window is on the screen then.
    if (wmReportsStates_ && widget_->internalWinId()) return iconic_ ? State::Minimized : State::Normal;
    return widget_->windowState() & Qt::WindowMinimized ? State::Minimized : State::Normal;
}

void Form::OnWindowManagerState() {
    const std::optional<bool> iconic = platform::Iconic(widget_->internalWinId());
    if (!iconic || *iconic == iconic_) return;
    if (*iconic) RememberNormalPlace();
    iconic_ = *iconic;
    Placed();
    OnWindowStateChanged();
}

void Form::SetWindowState(State s) {
    if (s == State::Normal) minimisePending_ = false;
    if (s == WindowState()) return;
    if (s == State::Minimized) {
        RememberNormalPlace();
        if (widget_->isVisible() && !TakenOn()) {
            minimisePending_ = true;
            return;
        }
        // A request the window manager refused leaves the toolkit believing the window minimised,
        // and it would not ask again.
        if (widget_->windowState() & Qt::WindowMinimized)
            widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
        widget_->setWindowState(widget_->windowState() | Qt::WindowMinimized);
    } else {
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    }
}

void Form::OnCloseRequest() {
    if (QueryClose) {
        QueryClose();
        return;
    }
    Hide();
}

}  // namespace kit
