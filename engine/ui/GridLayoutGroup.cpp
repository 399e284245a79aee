/*
 * Lays children out in equal cells by turning a child count into columns and rows, then each
 * child's index into a cell. CellCounts supplies the grid to Arrange, and to PreferredSize when
 * the constraint is flexible. Arrange shrinks that grid to the cells in use before asking the base
 * class for the start offsets, so alignment applies to the occupied block.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Integer division rounded up: 7 children over 3 columns give (7 + 2) / 3 = 3 rows. A divisor of
// zero or less gives 0 instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(n, columns));
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(n, rows));
        return;
    }
    const RectTransform* own = rectTransform();
    const Rect r = own != nullptr ? own->rect() : Rect{};
    auto fit = [](float space, float cell, float gap) {
        // A line of k cells has k - 1 gaps, so one gap is added to the space before dividing: 320
        // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps
        // rounding error from losing a cell that fits exactly. A step of zero or less gives one
        // cell and avoids the division.
        return cell + gap <= 0.0f
                   ? 1
                   : std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
    rows = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(n, rows);
    } else {
        int fitRows = 1;
        // Only the fitted column count is kept; the rows follow from the children, so the
        // preferred height can exceed the current rectangle.
        CellCounts(n, columns, fitRows);
        columns = std::min(columns, std::max(1, n));
        rows = CeilDiv(n, columns);
    }
    auto span = [](int cells, float cell, float gap) {
        return cells <= 0 ? 0.0f : cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1);
    };
    return Vector2{padding.horizontal() + span(columns, cellSize.x, spacing.x),
                   padding.vertical() + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which zero children would break.
    if (n == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(n, columns, rows);
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // With 2 children and 3 fixed columns filled by rows, this gives 2, so the empty third column
    // does not shift the alignment.
    const int actualColumns =
        byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perLine));
    const int actualRows = byRows ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const float requiredX =
        cellSize.x * static_cast<float>(actualColumns) + spacing.x * static_cast<float>(actualColumns - 1);
    const float requiredY =
        cellSize.y * static_cast<float>(actualRows) + spacing.y * static_cast<float>(actualRows - 1);
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 5 children, 3 to a row, index 3 lands at x 0, y 1; starting from the right mirrors
        // x to 3 - 1 - 0 = 2.
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        if (fromRight) {
            x = actualColumns - 1 - x;
        }
        if (fromBottom) {
            y = actualRows - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        PlaceAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        PlaceAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

std::vector<float> GridLayoutGroup::Inputs() const {
    auto inputs = LayoutGroup::Inputs();
    // Enums go in as their numeric positions, so UpperRight becomes 1.
    inputs.insert(inputs.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y,
                                 static_cast<float>(startCorner), static_cast<float>(startAxis),
                                 static_cast<float>(constraint), static_cast<float>(constraintCount)});
    return inputs;
}

} // namespace engine
