/*
 * Arranges children in equal cells, row by row. calculateLayoutInput() reports the size the grid
 * asks for and setLayout() places the children, one axis per call. The row count depends on the
 * current width through getColumnCount(), so the width must be settled before the vertical pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void GridLayoutGroup::setCellSize(Vector2 size) {
    cellSize_ = size;
    LayoutRebuilder::markDirty();
}

void GridLayoutGroup::setSpacing(Vector2 spacing) {
    spacing_ = spacing;
    LayoutRebuilder::markDirty();
}

void GridLayoutGroup::setConstraint(Constraint constraint) {
    constraint_ = constraint;
    LayoutRebuilder::markDirty();
}

void GridLayoutGroup::setConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    LayoutRebuilder::markDirty();
}

int GridLayoutGroup::getColumnCount() const {
    if (constraint_ == Constraint::fixedColumnCount) return constraintCount_;
    float width = rectTransform()->getSize().x;
    float step = cellSize_.x + spacing_.x;
    // Guards the division below against cells and spacing that add up to nothing.
    if (step <= 0.0f) return 1;
    // The small slack keeps an exact fit from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((width - paddingAlong(RectTransform::Axis::horizontal) + spacing_.x + 0.001f) / step)));
}

void GridLayoutGroup::calculateLayoutInput(RectTransform::Axis axis) {
    int count = static_cast<int>(countChildren());
    if (axis == RectTransform::Axis::horizontal) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint_ == Constraint::fixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else {
            // With no fixed count the preferred shape is roughly square: 7 children give a root of
            // about 2.65, hence 3 columns.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        }
        float padding = paddingAlong(axis);
        // Each column is counted with a gap, then the extra one is taken off: two 100-wide cells
        // with spacing 10 need 220 - 10 = 210 plus padding.
        float min = padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x;
        float preferred = padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x;
        setTotals(min, preferred, -1.0f, axis);
        return;
    }
    int columns = getColumnCount();
    // Rounds up so a partly filled last row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows.
    int rows = count > 0 ? (count + columns - 1) / columns : 0;
    float height = paddingAlong(axis) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - (rows > 0 ? spacing_.y : 0.0f);
    setTotals(height, height, -1.0f, axis);
}

void GridLayoutGroup::setLayout(RectTransform::Axis axis) {
    int count = static_cast<int>(countChildren());
    if (count == 0) return;
    // Unused columns are left out so alignment works on the occupied width: 2 children with room
    // for 5 are aligned as a block of 2. The early return for zero children keeps the clamp range
    // valid.
    int columns = std::clamp(getColumnCount(), 1, count);
    int rows = (count + columns - 1) / columns;
    Vector2 required{static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                     static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    Vector2 start{startOffset(RectTransform::Axis::horizontal, required.x), startOffset(RectTransform::Axis::vertical, required.y)};
    int i = 0;
    forEachChild([&](RectTransform& child) {
        // With 3 columns, child 4 lands in column 1 of row 1, counting from zero.
        int column = i % columns;
        int row = i / columns;
        if (axis == RectTransform::Axis::horizontal) {
            LayoutRebuilder::setChildAlongAxis(child, axis, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        } else {
            LayoutRebuilder::setChildAlongAxis(child, axis, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
        }
        ++i;
    });
}

} // namespace Engine::UI
