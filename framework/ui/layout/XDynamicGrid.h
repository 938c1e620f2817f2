#pragma once

#include "framework/ui/layout/ImmediateLayoutGroup.h"

#include "framework/core/extensions/LayoutDirection.h"

#include "engine/math/Vector2.h"

namespace Zemu::UI::Layout
{

/// Stacks its children (active or not), each keeping its own length, in a fixed number of columns
/// (Vertical: stacked downwards) or rows (Horizontal: stacked to the right) that divide its own rectangle.
/// Kept aligned, every line starts after the longest child of the lines before it; otherwise each column
/// (or row) stacks on its own. It reports as its length the farthest end among its last children and as
/// its breadth its parent's.
class XDynamicGrid : public ImmediateLayoutGroup
{
public:
    static void Describe(Engine::TypeBuilder<XDynamicGrid>& type);

    // Settings (each setter lays out at once)
    LayoutDirection Direction() const { return m_direction; }
    void SetDirection(LayoutDirection direction);
    int ConstraintAmount() const { return m_constraintAmount; }
    /// Values below 1 are stored as 1.
    void SetConstraintAmount(int amount);
    const Engine::Vector2& PixelSpacing() const { return m_pixelSpacing; }
    void SetPixelSpacing(const Engine::Vector2& spacing);
    bool KeepAligned() const { return m_keepAligned; }
    void SetKeepAligned(bool keepAligned);

    /// The smaller of the constraint amount and the number of children.
    int MaxConstraint() const;

    // Layout
    /// Vertical: the parent's width; Horizontal: the farthest right end among the last children.
    void CalculateLayoutInputHorizontal() override;
    /// Vertical: the farthest bottom end among the last children; Horizontal: the parent's height.
    void CalculateLayoutInputVertical() override;

protected:
    void Arrange() override;

private:
    /// The parent's rectangle size on axis; 0 when the parent is no UI rectangle.
    float ParentSize(int axis) const;
    /// The largest distance from the group's near edge on axis to the far edge of its last MaxConstraint
    /// children (all when there are fewer).
    float FarthestEnd(int axis) const;
    /// Reports size as minimum, preferred and flexible size on axis.
    void Report(float size, int axis) { SetLayoutInputForAxis(size, size, size, axis); }

    LayoutDirection m_direction = LayoutDirection::Vertical;
    int m_constraintAmount = 2;
    Engine::Vector2 m_pixelSpacing;
    bool m_keepAligned = true;
};

} // namespace Zemu::UI::Layout
