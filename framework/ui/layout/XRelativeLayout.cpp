/*
 * Lays out children along one axis by fractional ranges and stretches them on the other. The
 * setters store a value and call Arrange, which runs Pass for x and then y; the layout system's
 * horizontal and vertical calls reach the same Pass one axis at a time. Pass first brings
 * m_distribution to the child count if asked, then walks ranges and children in step, repairing
 * each range just before it is used. Those repairs are written back into m_distribution, so a
 * layout can change what Distribution() returns.
 */
#include "framework/ui/layout/XRelativeLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zemu::UI::Layout
{

void XRelativeLayout::Describe(Engine::TypeBuilder<XRelativeLayout>& type)
{
    type.Base<ImmediateLayoutGroup>()
        .DisallowMultiple()
        .Field("_direction", &XRelativeLayout::m_direction)
        .Field("_matchChildAmount", &XRelativeLayout::m_matchChildAmount)
        .Field("_allowGaps", &XRelativeLayout::m_allowGaps)
        .Field("_distribution", &XRelativeLayout::m_distribution)
        .Field("_pixelPadding", &XRelativeLayout::m_pixelPadding)
        .Field("_pixelSpacing", &XRelativeLayout::m_pixelSpacing);
}

void XRelativeLayout::SetAllowGaps(bool allowGaps)
{
    if (allowGaps != m_allowGaps)
        Set(m_allowGaps, allowGaps);
}

void XRelativeLayout::SetPixelPadding(std::shared_ptr<Engine::RectOffset> padding)
{
    // Compares pointers, not contents: passing the same padding object again after changing its
    // fields does nothing.
    if (padding == m_pixelPadding)
        return;
    m_pixelPadding = std::move(padding);
    // With gaps the pass uses neither padding nor spacing, so no new layout is needed.
    if (!m_allowGaps)
        Arrange();
}

void XRelativeLayout::SetPixelSpacing(float spacing)
{
    if (spacing == m_pixelSpacing)
        return;
    m_pixelSpacing = spacing;
    if (!m_allowGaps)
        Arrange();
}

void XRelativeLayout::SetDistribution(std::span<const float> boundaries)
{
    if (boundaries.empty())
        return;
    m_distribution.clear();
    // Boundaries {0.3, 1} give (0, 0.3) and (0.3, 1), while {0, 0.5, 1} gives (0, 0.5) and (0.5,
    // 1).
    if (boundaries[0] != 0)
        m_distribution.emplace_back(0.0f, boundaries[0]);
    for (std::size_t i = 1; i < boundaries.size(); ++i)
        m_distribution.emplace_back(boundaries[i - 1], boundaries[i]);
    Arrange();
}

void XRelativeLayout::DistributeEvenly(bool forceMatchChildren)
{
    // The count is taken before the list is cleared, since it may come from the list itself. Four
    // children give a part of 0.25 and the ranges (0, 0.25) to (0.75, 1); a count of 0 leaves the
    // list empty.
    int count = forceMatchChildren ? static_cast<int>(GetSceneObject()->Children().size())
                                   : static_cast<int>(m_distribution.size());
    m_distribution.clear();
    float part = count > 0 ? 1.0f / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i)
        m_distribution.emplace_back(part * static_cast<float>(i), part * static_cast<float>(i + 1));
    Arrange();
}

void XRelativeLayout::CalculateLayoutInputVertical()
{
    Engine::RectTransform* rect = GetRectTransform();
    float height = rect ? rect->SizeDelta().y : 0;
    SetLayoutInputForAxis(height, height, height, 1);
}

void XRelativeLayout::Arrange()
{
    Pass(0);
    Pass(1);
}

void XRelativeLayout::Pass(int axis)
{
    Engine::RectTransform* rect = GetRectTransform();
    std::vector<Engine::SceneObject*> children =
        rect ? GetSceneObject()->Children() : std::vector<Engine::SceneObject*>{};
    if (children.empty())
        return;
    // Cleared on the x pass only, so the y pass that follows keeps what x recorded.
    if (axis == 0)
        m_tracker.Clear();
    float extent = rect->Rect().Size()[axis];
    if (m_matchChildAmount)
        MatchChildCount(static_cast<int>(children.size()));
    // When matching is off the two counts may differ; surplus children are then not placed and
    // surplus ranges not used.
    std::size_t count = std::min(m_distribution.size(), children.size());
    Engine::RectOffset padding = m_allowGaps || !m_pixelPadding ? Engine::RectOffset{} : *m_pixelPadding;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float end = static_cast<float>(axis == 0 ? padding.right : padding.bottom);
    float usable = extent;
    // An extent of 200 with padding 10 + 10, spacing 5 and three ranges leaves 200 - 20 - 10 = 170
    // to share out.
    if (!m_allowGaps)
        usable = extent - (start + end) -
                 m_pixelSpacing * static_cast<float>(std::max<int>(static_cast<int>(count) - 1, 0));
    bool layoutAxis = axis == (m_direction == LayoutDirection::Vertical ? 1 : 0);
    float cursor = start;
    for (std::size_t k = 0; k < count; ++k)
    {
        auto* child =
            children[k] ? dynamic_cast<Engine::RectTransform*>(children[k]->GetTransform()) : nullptr;
        // A skipped child does not move the cursor, so without gaps the next one takes its place.
        if (!child)
            continue;
        if (!layoutAxis)
        {
            SetChildAlongAxis(*child, axis, start, extent - end - start);
            continue;
        }
        // Must run in ascending order, because each range is checked against the already repaired
        // end of the one before.
        ValidateRange(k);
        const FloatRange& range = m_distribution[k];
        if (m_allowGaps)
        {
            SetChildAlongAxis(*child, axis, usable * range.Min(),
                              usable * range.Max() - usable * range.Min());
            continue;
        }
        // With 170 usable, a start of 10 and spacing 5, the range (0, 0.5) gives 85 units at 10,
        // and the next child starts at 100.
        float size = usable * (range.Max() - range.Min());
        SetChildAlongAxis(*child, axis, cursor, size);
        cursor += size + m_pixelSpacing;
    }
}

void XRelativeLayout::MatchChildCount(int children)
{
    int ranges = static_cast<int>(m_distribution.size());
    // Dropping ranges can leave the end short of 1; without gaps ValidateRange stretches the new
    // last one, so (0.25, 0.5) becomes (0.25, 1).
    if (ranges > children)
        m_distribution.resize(static_cast<std::size_t>(children));
    else if (ranges < children)
        SplitLastRange(children - ranges);
}

void XRelativeLayout::SplitLastRange(int extra)
{
    if (m_distribution.empty())
    {
        m_distribution.assign(static_cast<std::size_t>(extra), FloatRange());
        return;
    }
    // Copied, because the element is overwritten below and appending may move the list's storage.
    // Splitting (0.5, 1) for one extra child uses a step of 0.25 and gives (0.5, 0.75) and (0.75,
    // 1).
    FloatRange last = m_distribution.back();
    float step = (last.Max() - last.Min()) / static_cast<float>(extra + 1);
    m_distribution.back() = FloatRange(last.Min(), last.Min() + step);
    for (int i = 1; i <= extra; ++i)
        m_distribution.emplace_back(last.Min() + static_cast<float>(i) * step,
                                    last.Min() + static_cast<float>(i + 1) * step);
}

void XRelativeLayout::ValidateRange(std::size_t index)
{
    if (index >= m_distribution.size())
        return;
    FloatRange& range = m_distribution[index];
    if (!m_allowGaps && index == 0)
        range = range.WithMin(0);
    if (!m_allowGaps && index + 1 == m_distribution.size())
        range = range.WithMax(1);
    if (index == 0)
        return;
    // The end is raised before the start, so the range never turns inside out: after a range
    // ending at 0.6, (0.2, 0.5) becomes (0.6, 0.6). With gaps, a start beyond the previous end is
    // kept, and that is the gap.
    float previousEnd = m_distribution[index - 1].Max();
    if (range.Max() < previousEnd)
        range = range.WithMax(previousEnd);
    if (!m_allowGaps || range.Min() < previousEnd)
        range = range.WithMin(previousEnd);
}

} // namespace Zemu::UI::Layout
