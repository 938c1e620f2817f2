/*
 * Checks once, on Awake, whether the compile-time platform constant is in the configured list, and
 * removes or deactivates the whole scene object if so. An empty list keeps the object.
 */
#include "framework/services/scene/PlatformDependentObject.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu
{

void PlatformDependentObject::Describe(Engine::TypeBuilder<PlatformDependentObject>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_unsupportedPlatforms", &PlatformDependentObject::m_unsupportedPlatforms)
        .Field("_onlyDeactivate", &PlatformDependentObject::m_onlyDeactivate);
}

void PlatformDependentObject::Awake()
{
    // Changing the list after Awake has no effect.
    if (std::find(m_unsupportedPlatforms.begin(), m_unsupportedPlatforms.end(), RUNNING_PLATFORM) ==
        m_unsupportedPlatforms.end())
        return;
    if (m_onlyDeactivate)
        GetSceneObject()->SetActive(false);
    else
        Engine::Object::Destroy(GetSceneObject());
}

} // namespace Zemu
