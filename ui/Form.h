// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window: the clock with its title bar, or a companion without one that stays out of
// the task bar. Left, Top, Width and Height are the outer frame in twips; until the window system
// reports the real frame, the form assumes a fixed one, so outer and inner sizes always agree.
#include "ui/Canvas.h"

#include <cstdint>
#include <string>

namespace kit {

class FormWidget;

struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels
    bool operator==(const FrameMargins&) const = default;
};

class Form : public Canvas {
public:
    enum class Kind {
        Main,       // title bar with a close box only, sizable, in the task bar
        Companion,  // no title bar, fixed size, not in the task bar
    };
    enum class State { Normal, Minimized };

    // The frame assumed for a window with a title bar until the window system reports its own.
    static constexpr FrameMargins AssumedMainFrame{4, 27, 4, 4};

    Form(std::string name, Kind kind, ScaleMode scale, Colour back);
    ~Form() override;

    const std::string& Name() const { return name_; }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips) { Move(twips, Top()); }
    void SetTop(double twips) { Move(Left(), twips); }
    void SetWidth(double twips) { Resize_(twips, Height()); }
    void SetHeight(double twips) { Resize_(Width(), twips); }
    // Moves the outer frame's corner; with a size, resizes as well. Setting the place and size the
    // window already has does nothing.
    void Move(double leftTwips, double topTwips);
    void Move(double leftTwips, double topTwips, double widthTwips, double heightTwips);

    int ClientWidthPx() const;
    int ClientHeightPx() const;
    FrameMargins Frame() const { return frame_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    // What a screen reader calls the window. A window with a title bar is called by its caption; a
    // companion window, which shows no title, is given its name here.
    void SetAccessibleName(const std::string& text);
    std::string AccessibleName() const;

    void Show();
    void Hide();
    // Asks for the keyboard focus for the window.
    void Activate();
    // Shows the window without taking the focus from where it is.
    void ShowInactive();
    // Takes the focus, and takes it back from any other form that the window manager activates
    // within the next moment, as it maps the windows shown with this one.
    void KeepFocusWhileOthersShow();
    // The window's own visible flag (a minimised window counts as visible).
    bool Visible() const;
    State WindowState() const;
    // Minimising a window that the window manager has not taken on yet (shown, not yet mapped) is
    // done as soon as it has: asked before, the window manager would drop the request.
    void SetWindowState(State s);

    // Counts every change of any window's place, size, frame or visibility, and of the screen:
    // a window placed after others (the clock's companions) need only be placed again after it
    // has moved.
    static uint64_t PlacementCount() { return placements_; }

    // Events.
    std::function<void()> Resize;
    // The user or the window system asks to close the window. Without a handler the window hides.
    std::function<void()> QueryClose;
    // The window was minimised or restored, by the program, the user or the window manager.
    std::function<void()> WindowStateChanged;

    // Kit-internal: called by the form's widget, and by the watch on the window manager.
    void OnWindowManagerState();
    void OnActivated();
    void OnResized();
    void OnMovedOrShown();
    // The real frame is not known yet, or a minimise or the companions' show waits for the window
    // manager.
    bool AwaitsWindowManager() const;
    void OnCloseRequest();
    void OnWindowStateChanged();
    static void Placed();

private:
    static inline uint64_t placements_ = 0;
    // The first window with a title bar: the one the companions belong to.
    static inline Form* mainForm_ = nullptr;
    static inline Form* focusKeeper_ = nullptr;
    static constexpr int kKeepFocusMs = 1000;
    void Resize_(double widthTwips, double heightTwips);
    void ApplySize(double widthTwips, double heightTwips);
    void CheckFrame();
    void RememberNormalPlace();
    // The window system has mapped the window: requests of its state reach the window manager.
    bool TakenOn() const;
    void MinimiseWhenTakenOn();
    void ShowCompanionsWhenTakenOn();
    void WakeWindowManagerUntilTakenOn(int delayMs);
    static constexpr int kFirstWakeDelayMs = 500, kLastWakeDelayMs = 2000;

    std::string name_;
    Kind kind_;
    FormWidget* widget_;
    FrameMargins frame_;
    bool frameReported_ = false;
    bool tracksRealFrame_;
    bool minimisePending_ = false;
    // Shown before the main window was: shown right after it.
    bool showPending_ = false;
    // The window manager reports WM_STATE (X11), and what it last reported.
    bool wmReportsStates_ = false;
    bool iconic_ = false;
    bool wakingWindowManager_ = false;
    std::string caption_;
    // The outer size last asked for, re-applied once when the real frame becomes known.
    double wantedWidth_ = 0, wantedHeight_ = 0;
    int dispatchedW_ = -1, dispatchedH_ = -1;
    // The last place and size in the normal (not minimised) state, in twips.
    double normalLeft_ = 0, normalTop_ = 0, normalWidth_ = 0, normalHeight_ = 0;
};

}  // namespace kit
