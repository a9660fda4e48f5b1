// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CellGrid.h"

#include "ui/Accessible.h"
#include "ui/FocusMark.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kit {

// Taking the focus, the grid tells a screen reader which of its cells is current: after Qt has
// told of the grid itself, so that the cell is what is heard last.
class CellGrid::FocusWatch final : public QObject {
public:
    // The grid owns this watcher through focusWatch_ and takes it off the widget in its
    // destructor, so the reference it holds is never used after the grid is gone.
    explicit FocusWatch(CellGrid& grid) : grid_(grid) {}

protected:
    // Every event goes on to the grid (the result is always false): the watcher only adds the
    // announcement on focus in and drops the note on focus out.
    bool eventFilter(QObject*, QEvent* e) override {
        // A zero-delay timer runs the announcement once control returns to the event loop, after
        // Qt's own focus notice for the grid; HasFocus is asked again because the focus may have
        // left by then.
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                // Passing current_ as the cell left makes AnnounceCurrent skip the state change
                // for a left cell, since before equals current_.
                if (grid_.HasFocus()) grid_.AnnounceCurrent(grid_.current_);
            });
        if (e->type() == QEvent::FocusOut) grid_.note_.clear();
        return false;
    }

private:
    CellGrid& grid_;
};

// The Container over the same widget lets the cell labels be made with the grid as their parent. A
// column count below 1 becomes 1, so Rows() never divides by zero.
CellGrid::CellGrid(Container& parent, std::string name, int columns)
    : Control(parent, std::move(name), new QWidget),
      Container(Widget(), ScaleMode::Twips),
      columns_(columns < 1 ? 1 : columns),
      focusWatch_(std::make_unique<FocusWatch>(*this)) {
    Widget()->setFocusPolicy(Qt::TabFocus);
    Widget()->installEventFilter(focusWatch_.get());
    SetAccessibleKind(Widget(), AccessibleKind::Table);
}

// The filter comes off in the body, before the watcher member is destroyed and before ~Control
// deletes the widget.
CellGrid::~CellGrid() { Widget()->removeEventFilter(focusWatch_.get()); }

void CellGrid::SetCells(std::vector<Label*> cells) {
    cells_ = std::move(cells);
    for (Label* cell : cells_) SetAccessibleKind(cell->Widget(), AccessibleKind::Cell);
    // The grid only keeps the pointers. The current cell is reset without an announcement, since
    // an old index may name another label.
    current_ = -1;
}

QWidget* CellGrid::CurrentCellWidget() const {
    // An index outside the cells, such as -1 or one left over from a longer list, gives nullptr.
    return current_ >= 0 && current_ < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(current_)]->Widget()
                                                                       : nullptr;
}

void CellGrid::SetCurrentCell(int index) {
    // Out-of-range and unchanged indices do nothing; -1 clears the current cell. With 6 cells, 6
    // is ignored and 5 is taken.
    if (index < -1 || index >= static_cast<int>(cells_.size()) || index == current_) return;
    const int before = current_;
    current_ = index;
    // The note belonged to the cell that was current before, so it is dropped before the new cell
    // is announced.
    note_.clear();
    AnnounceCurrent(before);
    if (HasFocus()) RefreshFocusMark();
}

void CellGrid::AnnounceWithNote(const std::string& note) { note_ = note; }

std::string CellGrid::HeardDescription(int cell) const {
    std::string d = CellDescription ? CellDescription(cell) : std::string();
    // The note is heard only with the current cell: with note "Deleted" and description "Empty" it
    // reads "Deleted: Empty"; with no description, just "Deleted".
    if (cell == current_ && !note_.empty()) d = d.empty() ? note_ : note_ + ": " + d;
    return d;
}

void CellGrid::AnnounceCurrent(int before) {
    // With no assistive technology listening, nothing is sent.
    if (!QAccessible::isActive()) return;
    QWidget* grid = Widget();
    // The cell left gets a change of its selected state, so a screen reader reads that state
    // again.
    if (before >= 0 && before != current_) {
        QAccessible::State selected;
        selected.selected = true;
        QAccessibleStateChangeEvent left(cells_[static_cast<size_t>(before)]->Widget(), selected);
        QAccessible::updateAccessibility(&left);
    }
    if (current_ < 0) return;
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent now(cells_[static_cast<size_t>(current_)]->Widget(), selected);
    QAccessible::updateAccessibility(&now);
    // The focus event names the grid, with the cell's index in cells_ as the child, only while the
    // grid holds the focus.
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(current_);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace kit
