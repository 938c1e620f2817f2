#pragma once

#include "framework/ui/layout/ImmediateLayoutGroup.h"

#include "engine/base/EnumInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace Zemu::UI::Layout
{

/// Places its active children in a grid of a fixed column or row count whose cells divide its own
/// rectangle (less the spacing); the last, incomplete line keeps its cells, is centred or is stretched to
/// fill the line. Padding and child alignment are not used.
class XGridLayout : public ImmediateLayoutGroup
{
public:
    enum class Constraints : std::int32_t
    {
        Columns = 0,
        Rows = 1,
    };
    enum class Direction : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class LastElementsHandling : std::int32_t
    {
        Default = 0,
        Center = 1,
        Fill = 2,
    };

    static void Describe(Engine::TypeBuilder<XGridLayout>& type);

    // Settings (each setter lays out at once)
    Constraints Constraint() const { return m_constraint; }
    void SetConstraint(Constraints constraint);
    int ConstraintAmount() const { return m_constraintAmount; }
    /// Values below 1 are stored as 1.
    void SetConstraintAmount(int amount);
    const Engine::Vector2& PixelSpacing() const { return m_pixelSpacing; }
    void SetPixelSpacing(const Engine::Vector2& spacing);
    Direction FillDirection() const { return m_fillDirection; }
    void SetFillDirection(Direction direction);

    /// The fixed count; without enforcing it, no more than the children (all of them, active or not).
    int MaxConstraint() const;
    /// (columns, rows) for amount children.
    Engine::Vector2Int GetDistribution(int amount) const;

    // Layout
    /// Reports its own height as minimum, preferred and flexible height.
    void CalculateLayoutInputVertical() override { ReportOwnHeight(); }

protected:
    void Arrange() override;

private:
    Constraints m_constraint = Constraints::Columns;
    int m_constraintAmount = 2;
    bool m_enforceConstraint = true;
    Engine::Vector2 m_pixelSpacing;
    Direction m_fillDirection = Direction::Horizontal;
    LastElementsHandling m_lastElementsHandling = LastElementsHandling::Default;
};

} // namespace Zemu::UI::Layout

ENGINE_ENUM(Zemu::UI::Layout::XGridLayout::Constraints, Columns, Rows)
ENGINE_ENUM(Zemu::UI::Layout::XGridLayout::Direction, Horizontal, Vertical)
ENGINE_ENUM(Zemu::UI::Layout::XGridLayout::LastElementsHandling, Default, Center, Fill)
