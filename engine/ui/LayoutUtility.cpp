/*
 * Answers size queries for a rect transform by asking the layout elements among its object's
 * components and merging what they say by priority. The size getters pick the width or height
 * accessor for the axis and leave the merging to GetLayoutProperty. Nothing is cached here, so an
 * answer is as recent as the elements' own last calculation.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine
{
namespace
{

bool Speaks(const Component& component)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

// The minimum and the preferred size are resolved separately and may come from different elements.
// A minimum of 50 with a preferred 30 gives 50.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    float preferred = axis == 0 ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, const Property& property, float fallback)
{
    const SceneObject* object = rect.GetSceneObject();
    if (!object || IgnoresLayout(rect))
        return fallback;
    float value = fallback;
    int bestPriority = 0;
    bool found = false;
    for (Component* component : object->Components())
    {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !Speaks(*component))
            continue;
        float said = property(*element);
        // A negative value is skipped before priorities are compared, so an element that abstains
        // does not silence a lower one. If priority 0 says 100 and priority 1 says -1, the result
        // is 100; if priority 1 says 20, it is 20.
        if (said < 0)
            continue;
        int priority = element->LayoutPriority();
        // The found flag lets the first answer replace the fallback whatever its priority, even
        // one below the initial bestPriority of 0.
        if (!found || priority > bestPriority)
        {
            value = said;
            bestPriority = priority;
            found = true;
        }
        else if (priority == bestPriority)
            value = std::max(value, said);
    }
    return value;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    const SceneObject* object = rect.GetSceneObject();
    if (!object)
        return false;
    for (Component* component : object->Components())
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
            ignorer && Speaks(*component) && ignorer->IgnoreLayout())
            return true;
    return false;
}

} // namespace Engine
