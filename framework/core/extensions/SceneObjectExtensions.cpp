/*
 * Flips a scene object's active state by writing back its own flag negated.
 */
#include "framework/core/extensions/SceneObjectExtensions.h"

#include "engine/core/SceneObject.h"

namespace Zemu::Extensions
{

void SceneObjectExtensions::ToggleActive(Engine::SceneObject& object)
{
    object.SetActive(!object.ActiveSelf());
}

} // namespace Zemu::Extensions
