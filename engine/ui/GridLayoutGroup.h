#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstdint>

namespace Engine
{

class RectTransform;

/// Places its rect children in cells of one size with spacing between them inside the padding, filled from a
/// start corner along a start axis, with a fixed column count, a fixed row count or as many columns (and
/// rows) as fit; the grid of the cells used is placed by the child alignment. Cell sizes are set in the
/// horizontal layout, places in the vertical.
class GridLayoutGroup : public LayoutGroup
{
public:
    /// The cell the first child takes.
    enum class Corner : std::int32_t
    {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3,
    };
    /// The direction children fill first.
    enum class Axis : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };
    /// What limits the grid.
    enum class Constraint : std::int32_t
    {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2,
    };

    GridLayoutGroup() = default;

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    // Settings
    /// (100, 100) by default.
    const Vector2& CellSize() const { return m_cellSize; }
    void SetCellSize(const Vector2& size);
    const Vector2& Spacing() const { return m_spacing; }
    void SetSpacing(const Vector2& spacing);
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    /// The columns or rows of a fixed constraint; 2 by default, at least 1.
    int ConstraintCount() const { return std::max(m_constraintCount, 1); }
    void SetConstraintCount(int count);

    // Layout
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace Engine

ENGINE_ENUM(Engine::GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM(Engine::GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_ENUM(Engine::GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
