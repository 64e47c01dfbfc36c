#pragma once

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/ui/grid.h"

/// Takes a `Cell` from its pool, under `parent`, lists it in `cells`, shows it and lets `fill(cell)` set it up.
template <class Cell, class Listed, class Fill>
void AddCell(std::vector<Ref<Listed>>& cells, Node& parent, const Fill& fill) {
    if (Cell* cell = Quillmoor::PoolManager::Instance().Pop<Cell>(&parent)) {
        cells.emplace_back(cell);
        cell->Show();
        fill(*cell);
    }
}

/// Returns `cells` to their pools and fills the grid anew, with one `Cell` for each row: `fill(cell, row)`.
template <class Cell, class Listed, class Rows, class Fill>
void FillGrid(std::vector<Ref<Listed>>& cells, Grid& grid, Rows&& rows, const Fill& fill) {
    Quillmoor::GameManager::DisposeObjectList(cells);
    for (auto&& row : rows)
        AddCell<Cell>(cells, grid.GetNode(), [&](Cell& cell) { fill(cell, row); });
    grid.Reposition();
}
