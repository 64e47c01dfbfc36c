#pragma once

#include "platform/ui/area.h"

enum class Direction { Horizontal, Vertical };

/// Places its active children in cells, ordered by name ("10" after "2"; equal names keep their order). Its size is
/// that of the block of cells, and its pivot the point of the block that lies at the node.
class Grid : public Area {
public:
    /// Also runs once by itself, before the grid's first frame.
    void Reposition();
    /// Chooses the point of the block that the next `Reposition` puts at the node. The node stays.
    void SetPivot(Pivot pivot) { PlacePivot(pivot); }

    [[nodiscard]] Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { m_CellSize = size; }

    void Configure(Attributes& attributes) override;

private:
    void Start() override { Reposition(); }

    Vec2 m_CellSize{100, 100};
    Direction m_Direction = Direction::Horizontal;
    int m_CellsPerLine = 0;
    bool m_IsSorted = true;
};
