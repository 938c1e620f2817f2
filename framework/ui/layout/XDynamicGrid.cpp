/*
 * Divides the breadth of its rectangle evenly into lines and stacks children of differing lengths
 * along them. Arrange deals the children to the lines in turn, adding up lengths to find where the
 * next one starts, and then calls both layout input methods. One of these reports the parent's
 * size, the other an end read back from the children, so the placing has to come first.
 */
#include "framework/ui/layout/XDynamicGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zemu::UI::Layout
{

void XDynamicGrid::Describe(Engine::TypeBuilder<XDynamicGrid>& type)
{
    type.Base<ImmediateLayoutGroup>()
        .DisallowMultiple()
        .Field("_direction", &XDynamicGrid::m_direction)
        .Field("_constraintAmount", &XDynamicGrid::m_constraintAmount)
        .Field("_pixelSpacing", &XDynamicGrid::m_pixelSpacing)
        .Field("_keepAligned", &XDynamicGrid::m_keepAligned);
}

void XDynamicGrid::SetDirection(LayoutDirection direction)
{
    Set(m_direction, direction);
}

void XDynamicGrid::SetConstraintAmount(int amount)
{
    Set(m_constraintAmount, std::max(amount, 1));
}

void XDynamicGrid::SetPixelSpacing(const Engine::Vector2& spacing)
{
    Set(m_pixelSpacing, spacing);
}

void XDynamicGrid::SetKeepAligned(bool keepAligned)
{
    Set(m_keepAligned, keepAligned);
}

int XDynamicGrid::MaxConstraint() const
{
    // This is 0 without children, so Arrange and FarthestEnd raise it to at least 1.
    return std::min(m_constraintAmount, static_cast<int>(GetSceneObject()->Children().size()));
}

void XDynamicGrid::CalculateLayoutInputHorizontal()
{
    Report(m_direction == LayoutDirection::Vertical ? ParentSize(0) : FarthestEnd(0), 0);
}

void XDynamicGrid::CalculateLayoutInputVertical()
{
    Report(m_direction == LayoutDirection::Vertical ? FarthestEnd(1) : ParentSize(1), 1);
}

void XDynamicGrid::Arrange()
{
    Engine::RectTransform* rect = GetRectTransform();
    std::vector<Engine::SceneObject*> children =
        rect ? GetSceneObject()->Children() : std::vector<Engine::SceneObject*>{};
    if (children.empty())
        return;
    m_tracker.Clear();
    int lines = std::max(MaxConstraint(), 1);
    bool vertical = m_direction == LayoutDirection::Vertical;
    int across = vertical ? 0 : 1;
    int along = 1 - across;
    // A width of 210 with spacing 10 and two columns gives cells of 100, placed at 0 and 110.
    float cell = (rect->Rect().Size()[across] - m_pixelSpacing[across] * static_cast<float>(lines - 1)) /
                 static_cast<float>(lines);
    // When aligned, all lines share one running offset; otherwise each line adds up its own.
    std::vector<float> offsets(m_keepAligned ? 1 : static_cast<std::size_t>(lines), 0.0f);
    float longest = 0;
    int line = 0;
    int step = 0;
    for (Engine::SceneObject* child : children)
    {
        auto* placed = child ? dynamic_cast<Engine::RectTransform*>(child->GetTransform()) : nullptr;
        // A child without a UI rectangle takes no cell, because line and step do not advance.
        if (!placed)
            continue;
        float& offset = offsets[m_keepAligned ? 0 : static_cast<std::size_t>(line)];
        SetChildAlongAxis(*placed, across, (cell + m_pixelSpacing[across]) * static_cast<float>(line), cell);
        // With two columns, spacing 5 and lengths 50, 80 and 30, the third child starts at 5 + 80
        // = 85 when aligned and at 5 + 50 = 55 when not.
        SetChildAlongAxis(*placed, along, m_pixelSpacing[along] * static_cast<float>(step) + offset);
        float length = placed->SizeDelta()[along];
        longest = std::max(longest, length);
        if (!m_keepAligned)
            offset += length;
        if (++line == lines)
        {
            line = 0;
            ++step;
            if (m_keepAligned)
                offsets[0] += longest;
            // The next step measures its own longest child.
            longest = 0;
        }
    }
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
}

float XDynamicGrid::ParentSize(int axis) const
{
    // Casting a null parent gives null, so a group without a parent gets 0 too.
    Engine::Transform* parent = GetTransform()->Parent();
    auto* parentRect = dynamic_cast<Engine::RectTransform*>(parent);
    return parentRect ? parentRect->Rect().Size()[axis] : 0;
}

float XDynamicGrid::FarthestEnd(int axis) const
{
    std::vector<Engine::SceneObject*> children = GetSceneObject()->Children();
    // Children are dealt to the lines in turn, so if all have UI rectangles, this many from the
    // end include the last child of every line: of five in two columns, the fourth ends the second
    // column and the fifth the first.
    std::size_t count = std::min(children.size(), static_cast<std::size_t>(std::max(MaxConstraint(), 1)));
    float farthest = 0;
    // The count never exceeds the number of children, so the unsigned subtraction cannot wrap.
    for (std::size_t i = children.size() - count; i < children.size(); ++i)
        if (auto* child = dynamic_cast<Engine::RectTransform*>(children[i]->GetTransform()))
            farthest = std::max(farthest, std::abs(axis == 0 ? child->OffsetMax().x : child->OffsetMin().y));
    return farthest;
}

} // namespace Zemu::UI::Layout
