#include "ui/Menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace kit {
namespace {
Menu::Presenter& CurrentPresenter() {
    static Menu::Presenter presenter;
    return presenter;
}
}  // namespace

MenuItem::MenuItem(std::string name, std::string caption, QAction* action)
    : name_(std::move(name)), caption_(std::move(caption)), action_(action) {
    // A tick is the program's to set, not the click's: undo the flip a checkable action does on
    // its own before the handler runs.
    QObject::connect(action_, &QAction::triggered, action_, [this](bool checked) {
        action_->setChecked(!checked);
        if (Click) Click();
    });
}

bool MenuItem::Checked() const { return action_->isChecked(); }

void MenuItem::SetChecked(bool on) { action_->setChecked(on); }

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool on) { action_->setEnabled(on); }

void MenuItem::Choose() { action_->trigger(); }

Menu::Menu(std::string name) : name_(std::move(name)), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QString::fromStdString(name_));
}

Menu::~Menu() = default;

MenuItem& Menu::AddItem(const std::string& name, const std::string& caption, bool checked) {
    QAction* a = menu_->addAction(QString::fromStdString(caption));
    a->setObjectName(QString::fromStdString(name));
    a->setCheckable(true);
    a->setChecked(checked);
    items_.emplace_back(new MenuItem(name, caption, a));
    return *items_.back();
}

void Menu::AddSeparator(const std::string& name) { menu_->addSeparator()->setObjectName(QString::fromStdString(name)); }

MenuItem* Menu::Find(const std::string& name) const {
    for (const auto& item : items_)
        if (item->Name() == name) return item.get();
    return nullptr;
}

void Menu::Popup() {
    if (CurrentPresenter()) {
        CurrentPresenter()(*this);
        return;
    }
    menu_->exec(QCursor::pos());
}

void Menu::SetPresenter(Presenter p) { CurrentPresenter() = std::move(p); }

}  // namespace kit
