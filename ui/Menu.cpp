// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace kit {
namespace {
// One presenter shared by every menu, made on first use. While it is empty, Open shows the real
// menu.
Menu::Presenter& CurrentPresenter() {
    static Menu::Presenter presenter;
    return presenter;
}
}  // namespace

Menu::Menu(std::string name) : name_(std::move(name)) {}

Menu::~Menu() = default;

MenuItem& Menu::AddItem(const std::string& name, const std::string& caption, bool checked) {
    // Each item sits behind its own pointer, so the reference returned stays valid when later
    // entries grow the vector. A separator is an entry with no item.
    entries_.push_back({std::make_unique<MenuItem>(name, caption, checked), {}});
    return *entries_.back().item;
}

void Menu::AddSeparator(const std::string& name) { entries_.push_back({nullptr, name}); }

// Returns the first item with the name, skipping separators, or null when none matches.
MenuItem* Menu::Find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.item && e.item->Name() == name) return e.item.get();
    return nullptr;
}

void Menu::Popup() { Open(QCursor::pos()); }

void Menu::PopupAtFocus() {
    const QWidget* focused = QApplication::focusWidget();
    // Opens just under the focused control's lower left corner, in screen coordinates. With no
    // focused control, it opens at the pointer.
    Open(focused ? focused->mapToGlobal(QPoint(0, focused->height())) : QCursor::pos());
}

void Menu::Open(const QPoint& at) {
    // With a presenter set, the presenter is handed the menu, and no widget is made or shown.
    if (CurrentPresenter()) {
        CurrentPresenter()(*this);
        return;
    }
    // Built only once, from the entries present at that moment.
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setObjectName(QString::fromStdString(name_));
        for (Entry& e : entries_) {
            if (!e.item) {
                menu_->addSeparator()->setObjectName(QString::fromStdString(e.separatorName));
                continue;
            }
            QAction* a = menu_->addAction(QString::fromStdString(e.item->Caption()));
            a->setObjectName(QString::fromStdString(e.item->Name()));
            a->setCheckable(true);
            MenuItem* item = e.item.get();
            QObject::connect(a, &QAction::triggered, a, [item] { item->Choose(); });
        }
    }
    // The ticks as the program has set them.
    const QList<QAction*> actions = menu_->actions();
    for (QAction* a : actions) {
        // Actions are matched to items by name, so the ticks and enabled states are copied from
        // the items each time the menu opens. Separators are skipped even when their name matches
        // an item.
        if (MenuItem* item = Find(a->objectName().toStdString()); item && !a->isSeparator()) {
            a->setChecked(item->Checked());
            a->setEnabled(item->Enabled());
        }
    }
    // Blocks until the menu closes.
    menu_->exec(at);
}

void Menu::SetPresenter(Presenter p) { CurrentPresenter() = std::move(p); }

}  // namespace kit
