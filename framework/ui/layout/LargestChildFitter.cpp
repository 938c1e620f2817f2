/*
 * Splits fitting into Measure, which stores the largest child's size in the preferred and flexible
 * fields, and Apply, which copies the preferred field into the rectangle. The layout system calls
 * them separately per axis, while UpdateLayout runs both at once. The engine's change callbacks do
 * neither and only mark the rectangle for a layout pass.
 */
#include "framework/ui/layout/LargestChildFitter.h"

#include "framework/core/extensions/ComponentExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zemu::UI
{

void LargestChildFitter::Describe(Engine::TypeBuilder<LargestChildFitter>& type)
{
    using Engine::FieldAccess;
    type.Base<Engine::Behaviour>()
        .Field("_matchX", &LargestChildFitter::m_matchX)
        .Field("_matchY", &LargestChildFitter::m_matchY)
        .Field("_padding", &LargestChildFitter::m_padding)
        .Field("layoutPriority", &LargestChildFitter::layoutPriority, {}, FieldAccess::Public)
        .Field("minWidth", &LargestChildFitter::minWidth, {}, FieldAccess::Public)
        .Field("preferredWidth", &LargestChildFitter::preferredWidth, {}, FieldAccess::Public)
        .Field("flexibleWidth", &LargestChildFitter::flexibleWidth, {}, FieldAccess::Public)
        .Field("minHeight", &LargestChildFitter::minHeight, {}, FieldAccess::Public)
        .Field("preferredHeight", &LargestChildFitter::preferredHeight, {}, FieldAccess::Public)
        .Field("flexibleHeight", &LargestChildFitter::flexibleHeight, {}, FieldAccess::Public);
}

Engine::RectTransform* LargestChildFitter::RectTransform() const
{
    return dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void LargestChildFitter::UpdateLayout()
{
    // Both axes are measured before either is applied, since Apply resizes this rectangle and runs
    // a layout group, which can change the children's sizes.
    Measure(0);
    Measure(1);
    Apply(0);
    Apply(1);
}

void LargestChildFitter::Measure(int axis)
{
    if (!(axis == 0 ? m_matchX : m_matchY))
        return;
    // Tells having no active child apart from having children of size 0: the first keeps the
    // earlier result, the second gives the padding alone.
    bool found = false;
    float largest = 0;
    for (Engine::SceneObject* child : GetSceneObject()->Children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->GetTransform());
            rect && child->ActiveInHierarchy())
        {
            largest = std::max(largest, rect->Rect().Size()[axis]);
            found = true;
        }
    if (!found)
        return;
    // The padding is a total for the axis. Children of 80 and 120 with padding 16 give 136.
    float size = largest + m_padding[axis];
    (axis == 0 ? preferredWidth : preferredHeight) = size;
    (axis == 0 ? flexibleWidth : flexibleHeight) = size;
}

void LargestChildFitter::Apply(int axis)
{
    Engine::RectTransform* rect = RectTransform();
    if (!rect || !(axis == 0 ? m_matchX : m_matchY) || !IsActiveAndEnabled())
        return;
    Engine::Vector2 size = rect->SizeDelta();
    size[axis] = axis == 0 ? preferredWidth : preferredHeight;
    rect->SetSizeDelta(size);
    Engine::LayoutGroup* group = nullptr;
    // Runs the group at once, inside this call, and only for the axis just written.
    if (Extensions::ComponentExtensions::TryGetComponentInParent(*this, group))
        axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
}

void LargestChildFitter::SetDirty()
{
    // Tests the object's state, not this component's, so disabling the component alone still
    // requests a pass.
    if (Engine::RectTransform* rect = RectTransform(); rect && GetSceneObject()->ActiveInHierarchy())
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace Zemu::UI
