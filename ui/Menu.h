#pragma once
// A popup menu with items that can carry a tick mark, and separators.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QAction;

namespace kit {

class Form;

class MenuItem {
public:
    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    bool Checked() const;
    void SetChecked(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    // Chooses the item as the user does.
    void Choose();

    std::function<void()> Click;

private:
    friend class Menu;
    MenuItem(std::string name, std::string caption, QAction* action);
    std::string name_;
    std::string caption_;
    QAction* action_;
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
    // The items in their order, separators left out.
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    MenuItem* Find(const std::string& name) const;

    // Opens the menu at the mouse pointer and returns when it closes.
    void Popup();

    // Replaces the showing of popup menus (tests record them instead of opening them).
    using Presenter = std::function<void(Menu&)>;
    static void SetPresenter(Presenter p);

private:
    std::string name_;
    std::unique_ptr<QMenu> menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace kit
