// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A popup menu with items that can carry a tick mark, and separators. The menu's widget is made
// the first time it opens: a program that never shows its menu never pays for it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QPoint;

namespace kit {

class MenuItem {
public:
    MenuItem(std::string name, std::string caption, bool checked)
        : name_(std::move(name)), caption_(std::move(caption)), checked_(checked) {}

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on) { checked_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Chooses the item as the user does. The tick is the program's to set, not the choice's.
    void Choose() {
        if (enabled_ && Click) Click();
    }

    std::function<void()> Click;

private:
    std::string name_;
    std::string caption_;
    bool checked_;
    bool enabled_ = true;
};

class Menu {
public:
    explicit Menu(std::string name);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& Name() const { return name_; }
    MenuItem& AddItem(const std::string& name, const std::string& caption, bool checked = false);
    void AddSeparator(const std::string& name);
    MenuItem* Find(const std::string& name) const;

    // Opens the menu at the mouse pointer and returns when it closes.
    void Popup();
    // Opened by a key: at the control that has the keyboard focus, where the user's eyes (and a
    // magnifier) are, rather than wherever the mouse was left.
    void PopupAtFocus();

    // Replaces the showing of popup menus (tests record them instead of opening them).
    using Presenter = std::function<void(Menu&)>;
    static void SetPresenter(Presenter p);

private:
    void Open(const QPoint& at);
    struct Entry {
        std::unique_ptr<MenuItem> item;  // nothing for a separator
        std::string separatorName;
    };
    std::string name_;
    std::vector<Entry> entries_;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace kit
