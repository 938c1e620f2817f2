/*
 * Looks up the XLabels component anew on each call and passes the question on to it. Without the
 * component, the first two queries answer false and HasAllLabels answers true.
 */
#include "framework/core/extensions/XLabelsExtensions.h"

#include "engine/core/SceneObject.h"
#include "framework/core/values/XLabels.h"

namespace Zemu::Extensions
{

bool XLabelsExtensions::HasLabel(const Engine::SceneObject& object, const std::string& label)
{
    const XLabels* labels = object.GetComponent<XLabels>();
    return labels && labels->HasLabel(label);
}

bool XLabelsExtensions::HasAnyLabel(const Engine::SceneObject& object, const std::vector<std::string>& labels)
{
    const XLabels* component = object.GetComponent<XLabels>();
    return component && component->HasAnyLabel(labels);
}

bool XLabelsExtensions::HasAllLabels(const Engine::SceneObject& object,
                                     const std::vector<std::string>& labels)
{
    const XLabels* component = object.GetComponent<XLabels>();
    // The null test must stay on the left, as it guards the call through component.
    return !component || component->HasAllLabels(labels);
}

} // namespace Zemu::Extensions
