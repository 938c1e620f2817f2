/*
 * Passes a colour and a group number to the colourables found in the hierarchy at the time of the
 * call; each colourable decides for itself whether the group concerns it.
 */
#include "framework/ui/colors/ColorableApplier.h"

#include "framework/ui/colors/IColorable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu::UI
{

void ColorableApplier::Describe(Engine::TypeBuilder<ColorableApplier>& type)
{
    type.Base<Engine::Behaviour>().DisallowMultiple();
}

void ColorableApplier::ApplyColor(const Engine::Color& color, int group, bool includeInactive)
{
    for (IColorable* colorable : GetComponentsInChildren<IColorable>(includeInactive))
        colorable->SetColor(color, group);
}

} // namespace Zemu::UI
