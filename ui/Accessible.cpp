// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessible.h"

#include "ui/CellGrid.h"
#include "ui/Controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace kit {
namespace {

constexpr const char* kKindProperty = "kvAccessibleKind";
constexpr const char* kControlProperty = "kvControl";

CellGrid* GridOf(const QWidget* w) { return w ? dynamic_cast<CellGrid*>(ControlOf(w)) : nullptr; }

// The grid of day cells (or any cells): a table whose cells are the grid's labels.
class TableAccount final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return Grid() ? static_cast<int>(Grid()->Cells().size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        const CellGrid* g = Grid();
        if (!g || index < 0 || index >= childCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(g->Cells()[static_cast<size_t>(index)]->Widget());
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        const CellGrid* g = Grid();
        if (!g || !c) return -1;
        const auto& cells = g->Cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->Widget() == c->object()) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const CellGrid* g = Grid();
        if (!g || column < 0 || column >= g->Columns()) return nullptr;
        return child(row * g->Columns() + column);
    }
    int selectedCellCount() const override { return Current() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (QAccessibleInterface* c = child(Current())) cells.append(c);
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid() ? Grid()->Columns() : 0; }
    int rowCount() const override { return Grid() ? Grid()->Rows() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const CellGrid* Grid() const { return GridOf(widget()); }
    int Current() const { return Grid() ? Grid()->CurrentCell() : -1; }
};

// One cell of a grid: named by what it shows, selected while it is the current one.
class CellAccount final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CellAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = isSelected();
        const CellGrid* g = Grid();
        s.focused = s.selected && g && g->Widget()->hasFocus();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        const CellGrid* g = Grid();
        if (t == QAccessible::Description && g && Index() >= 0)
            return QString::fromStdString(g->HeardDescription(Index()));
        return QAccessibleWidget::text(t);
    }

    bool isSelected() const override {
        const CellGrid* g = Grid();
        return g && g->CurrentCell() >= 0 && Index() == g->CurrentCell();
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        const CellGrid* g = Grid();
        return g && Index() >= 0 ? Index() % g->Columns() : -1;
    }
    int rowIndex() const override {
        const CellGrid* g = Grid();
        return g && Index() >= 0 ? Index() / g->Columns() : -1;
    }
    QAccessibleInterface* table() const override {
        const CellGrid* g = Grid();
        return g ? QAccessible::queryAccessibleInterface(g->Widget()) : nullptr;
    }

private:
    const CellGrid* Grid() const { return GridOf(widget()->parentWidget()); }
    int Index() const {
        const CellGrid* g = Grid();
        if (!g) return -1;
        const auto& cells = g->Cells();
        const auto it =
            std::find_if(cells.begin(), cells.end(), [this](const Label* l) { return l->Widget() == widget(); });
        return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
    }
};

// A label that acts as a button: pressed by a screen reader as by a click.
class ButtonAccount final : public QAccessibleWidget {
public:
    explicit ButtonAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* label = dynamic_cast<const Label*>(ControlOf(widget())); label && label->IsToggle()) {
            s.checkable = true;
            s.checked = label->Pressed();
        }
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        if (auto* label = dynamic_cast<Label*>(ControlOf(widget()))) label->PerformClick();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A running figure: read with its unit when asked ("43 Jahre"); the name the widget carries is
// the unit alone and never changes, so that no change is announced.
class LiveFigureAccount final : public QAccessibleWidget {
public:
    explicit LiveFigureAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString figure = static_cast<QLabel*>(widget())->text();
        const QString unit = widget()->accessibleName();
        return figure.isEmpty() ? unit : figure + QLatin1Char(' ') + unit;
    }
};

// A combo box called by the name given to it; without one by the entry it shows, as Qt does on
// this desktop. Its list and, when it takes typing, its text field are its children.
class ComboBoxAccount final : public QAccessibleWidget {
public:
    explicit ComboBoxAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        if (c->object() == Combo()->view()) return 0;
        if (Combo()->isEditable() && c->object() == Combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        QString value = Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
        if (t == QAccessible::Value) return value;
        if (t == QAccessible::Name) {
            // A list says what it holds with its name ("Monat 3"): a screen reader reads a focused
            // combo box by its name alone. A box with a text of its own is read with that text.
            const QString name = widget()->accessibleName();
            if (name.isEmpty()) return value;
            return Combo()->isEditable() || value.isEmpty() ? name : name + QLatin1Char(' ') + value;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (Combo()->view()->isVisible()) Combo()->hidePopup();
        else Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// A top-level window: a frame called by its title (the clock's is the time and the date) or by the
// name a companion without a title is given.
class WindowAccount final : public QAccessibleWidget {
public:
    explicit WindowAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

constexpr const char* kReadOutStep = "kvReadOutStep";

// A picture whose name is what it shows at the moment (the chart and its read-out): its value
// counts the changes, so that each one reaches a screen reader as a change of value, after which
// it reads the focused picture by its name.
class ReadOutAccount final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ReadOutAccount(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return widget()->property(kReadOutStep).toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* Account(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    const QVariant kind = w->property(kKindProperty);
    if (!kind.isValid()) return nullptr;
    switch (static_cast<AccessibleKind>(kind.toInt())) {
        case AccessibleKind::Table: return new TableAccount(w);
        case AccessibleKind::Cell: return new CellAccount(w);
        case AccessibleKind::Button: return new ButtonAccount(w);
        case AccessibleKind::LiveFigure: return new LiveFigureAccount(w);
        case AccessibleKind::Window: return new WindowAccount(w);
        case AccessibleKind::ReadOut: return new ReadOutAccount(w);
        case AccessibleKind::Notification: return new QAccessibleWidget(w, QAccessible::Notification);
        case AccessibleKind::ComboBox:
            if (qobject_cast<QComboBox*>(w)) return new ComboBoxAccount(w);
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void SetAccessibleKind(QWidget* w, AccessibleKind kind) {
    // Factories installed later are asked first, so this one comes before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(Account);
        return true;
    }();
    (void)installed;
    w->setProperty(kKindProperty, static_cast<int>(kind));
    // An account made before (a listening screen reader asks as soon as a widget exists) is of
    // Qt's own kind: the next question makes one of ours.
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

void ReadOutChanged(QWidget* w) {
    w->setProperty(kReadOutStep, w->property(kReadOutStep).toInt() + 1);
    if (!QAccessible::isActive() || !w->hasFocus()) return;
    QAccessibleValueChangeEvent e(w, w->property(kReadOutStep));
    QAccessible::updateAccessibility(&e);
}

Control* ControlOf(const QWidget* w) {
    if (!w) return nullptr;
    const QVariant v = w->property(kControlProperty);
    return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

}  // namespace kit
