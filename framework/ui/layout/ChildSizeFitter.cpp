/*
 * Fits a rectangle around its children in two separate stages. The input-calculation and dimension
 * callbacks only compare a fresh measurement with m_preferredSize and request a pass if they
 * differ, while the set-layout callbacks and OnEnable do the resizing. m_preferredSize links the
 * two: it is the size reported to the layout system and the baseline for the comparison.
 */
#include "framework/ui/layout/ChildSizeFitter.h"

#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/RectExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace Zemu::UI
{

void ChildSizeFitter::Describe(Engine::TypeBuilder<ChildSizeFitter>& type)
{
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("_updateWidth", &ChildSizeFitter::m_updateWidth)
        .Field("_minWidth", &ChildSizeFitter::m_minWidth)
        .Field("_updateHeight", &ChildSizeFitter::m_updateHeight)
        .Field("_minHeight", &ChildSizeFitter::m_minHeight)
        .Field("_useLayoutElementPreferredSize", &ChildSizeFitter::m_useLayoutElementPreferredSize)
        .Field("_margin", &ChildSizeFitter::m_margin)
        .Field("_preferredSize", &ChildSizeFitter::m_preferredSize);
}

Engine::Vector2 ChildSizeFitter::FittedSize() const
{
    // Without a rectangle the last applied size is returned, so a caller comparing the two sees no
    // change.
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!rect)
        return m_preferredSize;
    std::optional<Engine::Rect> bounds;
    for (Engine::SceneObject* child : GetSceneObject()->Children())
    {
        auto* childRect = dynamic_cast<Engine::RectTransform*>(child->GetTransform());
        if (!childRect || !child->ActiveInHierarchy())
            continue;
        Engine::Rect own = childRect->Rect();
        Engine::Vector3 at = childRect->LocalPosition();
        // Equal anchors mean the child's size does not depend on this rectangle. A stretched child
        // follows its parent, so counting its extent would feed the fitted size back into its own
        // measurement; it counts as 0 on that axis.
        float w = childRect->AnchorMin().x == childRect->AnchorMax().x ? own.width : 0;
        float h = childRect->AnchorMin().y == childRect->AnchorMax().y ? own.height : 0;
        if (w == 0 && h == 0)
            continue;
        if (auto* element = child->GetComponent<Engine::LayoutElement>();
            element && m_useLayoutElementPreferredSize)
        {
            w = element->PreferredWidth();
            h = element->PreferredHeight();
        }
        // The child's rectangle is relative to its pivot, so the local position moves it into this
        // object's space. With own.x -50, position 80 and width 100 it covers 30 to 130.
        Engine::Rect placed{own.x + at.x, own.y + at.y, w, h};
        // The first child starts the bounds. Starting from an empty rectangle would pull the
        // origin into them.
        bounds = bounds ? Extensions::RectExtensions::Encapsulated(*bounds, placed) : placed;
    }
    Engine::Rect measured = bounds.value_or(Engine::Rect{});
    Engine::Vector2 size = rect->SizeDelta();
    // The margin is added once per axis, not per side. An unset minimum falls back to the same sum
    // and has no effect: 120 measured plus margin 10 gives 130, and a minimum of 150 raises it to
    // 150.
    if (m_updateWidth)
        size.x = std::max(measured.width + m_margin.x,
                          m_minWidth.ToNullable().value_or(measured.width + m_margin.x));
    if (m_updateHeight)
        size.y = std::max(measured.height + m_margin.y,
                          m_minHeight.ToNullable().value_or(measured.height + m_margin.y));
    return size;
}

void ChildSizeFitter::UpdateLayout()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!rect)
        return;
    Engine::Vector2 size = FittedSize();
    // Cleared first so that an axis no longer updated is released.
    m_tracker.Clear();
    if (m_updateWidth)
        m_tracker.Add(this, rect, Engine::DrivenTransformProperties::SizeDeltaX);
    if (m_updateHeight)
        m_tracker.Add(this, rect, Engine::DrivenTransformProperties::SizeDeltaY);
    // Stored before the size is set, because setting it can raise the dimension callback, which
    // compares against this value and would otherwise request another pass.
    m_preferredSize = size;
    rect->SetSizeDelta(size);
}

void ChildSizeFitter::RequestRebuildIfChanged()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    // The first test catches a size changed from outside, the second a change in the children or
    // settings.
    if (rect && (rect->SizeDelta() != m_preferredSize || FittedSize() != m_preferredSize))
        RequestRebuild();
}

void ChildSizeFitter::RequestRebuild()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!rect || !IsActiveAndEnabled())
        return;
    if (!Engine::LayoutRebuilder::IsRebuildingLayout())
    {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        return;
    }
    // The rectangle is looked up again when the callback runs instead of keeping the pointer until
    // the end of the frame.
    Extensions::BehaviourExtensions::DoAfter(this, Engine::Wait::EndOfFrame(),
                                             [this]
                                             {
                                                 if (auto* own =
                                                         dynamic_cast<Engine::RectTransform*>(GetTransform()))
                                                     Engine::LayoutRebuilder::MarkLayoutForRebuild(*own);
                                             });
}

} // namespace Zemu::UI
