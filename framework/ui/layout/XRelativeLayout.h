#pragma once

#include "framework/ui/layout/ImmediateLayoutGroup.h"

#include "framework/core/extensions/LayoutDirection.h"
#include "framework/core/values/FloatRange.h"

#include "engine/ui/RectOffset.h"

#include <memory>
#include <span>
#include <vector>

namespace Zemu::UI::Layout
{

/// Places its children side by side along one axis, each taking the share of the space its range gives
/// (fractions from 0 to 1, one range per child in child order); on the other axis every child spans the
/// group. Without gaps the ranges only give lengths and the children follow each other inside the padding
/// with spacing between them; with gaps each range gives the child's start and end. The passes keep the
/// ranges valid (and, when matching, as many as the children) and write them back.
class XRelativeLayout : public ImmediateLayoutGroup
{
public:
    static void Describe(Engine::TypeBuilder<XRelativeLayout>& type);

    // Settings
    bool AllowGaps() const { return m_allowGaps; }
    /// A different value is stored and laid out.
    void SetAllowGaps(bool allowGaps);
    /// Null when the group has no padding (it then counts as zero).
    const std::shared_ptr<Engine::RectOffset>& PixelPadding() const { return m_pixelPadding; }
    /// Another padding object is stored and, without gaps, laid out.
    void SetPixelPadding(std::shared_ptr<Engine::RectOffset> padding);
    float PixelSpacing() const { return m_pixelSpacing; }
    /// A different value is stored and, without gaps, laid out.
    void SetPixelSpacing(float spacing);
    const std::vector<FloatRange>& Distribution() const { return m_distribution; }

    /// Replaces the ranges by the intervals between consecutive boundaries, the first starting at 0 (no
    /// range (0, 0) for a first boundary of 0), and lays out; no boundaries change nothing.
    void SetDistribution(std::span<const float> boundaries);
    /// Replaces the ranges by equal parts, one per child with forceMatchChildren, else one per range, and
    /// lays out.
    void DistributeEvenly(bool forceMatchChildren = true);

    // Layout
    /// Reports its own size delta's height as minimum, preferred and flexible height.
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Pass(0); }
    void SetLayoutVertical() override { Pass(1); }

protected:
    void Arrange() override;

private:
    /// Places the children on axis (0 x, 1 y downwards).
    void Pass(int axis);
    /// Removes surplus ranges from the end or splits the last one for the children it lacks.
    void MatchChildCount(int children);
    /// Splits the last range into extra + 1 equal parts; an empty list gets extra empty ranges.
    void SplitLastRange(int extra);
    /// Makes range index start at (and end no earlier than) the end of the one before; without gaps the
    /// first starts at 0 and the last ends at 1.
    void ValidateRange(std::size_t index);

    LayoutDirection m_direction = LayoutDirection::Horizontal;
    bool m_matchChildAmount = true;
    bool m_allowGaps = false;
    std::vector<FloatRange> m_distribution;
    std::shared_ptr<Engine::RectOffset> m_pixelPadding;
    float m_pixelSpacing = 0;
};

} // namespace Zemu::UI::Layout
