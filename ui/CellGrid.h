// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of cells that is one control: a single Tab stop whose keys the window handles (KeyDown),
// heard by a screen reader as a table whose cells are its labels, row by row, with the current cell
// selected, and while the grid has the focus, focused. The focus mark frames the current cell.
#include "ui/Controls.h"

#include <memory>
#include <vector>

namespace kit {

class CellGrid final : public Control, public Container {
public:
    CellGrid(Container& parent, std::string name, int columns);
    ~CellGrid() override;

    // The cells, labels made with the grid as their container, in reading order.
    void SetCells(std::vector<Label*> cells);
    const std::vector<Label*>& Cells() const { return cells_; }
    int Columns() const { return columns_; }
    int Rows() const { return (static_cast<int>(cells_.size()) + columns_ - 1) / columns_; }

    // The current cell, -1 for none.
    int CurrentCell() const { return current_; }
    void SetCurrentCell(int index);
    // The widget of the current cell, or nullptr.
    QWidget* CurrentCellWidget() const;

    // What a screen reader reads after a cell's name (its caption), asked for when it reads it.
    std::function<std::string(int cell)> CellDescription;
    // Said before the current cell's description while the grid has the focus: what led there
    // ("Eintrag gelöscht"). A new current cell, or the focus leaving the grid, drops it.
    void AnnounceWithNote(const std::string& note);
    // The description a screen reader hears of a cell: the note first for the current one.
    std::string HeardDescription(int cell) const;

private:
    class FocusWatch;
    // Tells a screen reader which cell is current (focused, while the grid has the focus).
    void AnnounceCurrent(int before);

    std::vector<Label*> cells_;
    int columns_;
    int current_ = -1;
    std::string note_;
    std::unique_ptr<FocusWatch> focusWatch_;
};

}  // namespace kit
