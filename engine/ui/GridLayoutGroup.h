#pragma once

#include "engine/text/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The number of
// columns (or rows) is fixed, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    void Arrange() override;
    std::vector<float> Inputs() const override;

private:
    // Columns and rows of the grid for n children.
    void CellCounts(int n, int& columns, int& rows) const;
};

ZZ_ENUM_NAMES(GridLayoutGroup::Corner, {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
              {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
              {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
              {GridLayoutGroup::Corner::LowerRight, "LowerRight"})
ZZ_ENUM_NAMES(GridLayoutGroup::Axis, {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
              {GridLayoutGroup::Axis::Vertical, "Vertical"})
ZZ_ENUM_NAMES(GridLayoutGroup::Constraint, {GridLayoutGroup::Constraint::Flexible, "Flexible"},
              {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
              {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"})

} // namespace engine
