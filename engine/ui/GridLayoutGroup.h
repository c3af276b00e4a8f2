#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Children in cells of one size, filled row by row from the upper-left corner: as many
// columns as fit the width, or a fixed number of columns (the hidden-words list's two).
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint : std::uint8_t { flexible, fixedColumnCount };

    Vector2 getCellSize() const { return cellSize_; }
    void setCellSize(Vector2 size);
    Vector2 getSpacing() const { return spacing_; }
    void setSpacing(Vector2 spacing);
    Constraint getConstraint() const { return constraint_; }
    void setConstraint(Constraint constraint);
    int getConstraintCount() const { return constraintCount_; }
    void setConstraintCount(int count);

    // Columns at the current width.
    int getColumnCount() const;

    void calculateLayoutInput(RectTransform::Axis axis) override;
    void setLayout(RectTransform::Axis axis) override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    Constraint constraint_ = Constraint::flexible;
    int constraintCount_ = 2;
};

} // namespace Engine::UI
