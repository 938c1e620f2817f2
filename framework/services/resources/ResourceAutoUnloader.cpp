/*
 * Releases unused assets at a fixed interval while enabled and, if set, whenever the active scene
 * changes. OnEnable starts both and OnDisable ends both.
 */
#include "framework/services/resources/ResourceAutoUnloader.h"

#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/core/SceneManager.h"

namespace Zemu::ResourceMapping
{

void ResourceAutoUnloader::Describe(Engine::TypeBuilder<ResourceAutoUnloader>& type)
{
    type.Base<XSingletonBehaviour<ResourceAutoUnloader>>()
        .Field("_resourceLifetime", &ResourceAutoUnloader::m_resourceLifetime, {{"Range", "5,120"}})
        .Field("_unloadUnusedOnSceneChange", &ResourceAutoUnloader::m_unloadUnusedOnSceneChange);
}

void ResourceAutoUnloader::OnEnable()
{
    if (m_unloadUnusedOnSceneChange)
        Engine::SceneManager::ActiveSceneChanged().Add(this, &ResourceAutoUnloader::OnActiveSceneChanged);
    m_routine = StartRoutine(UnloadRoutine());
}

void ResourceAutoUnloader::OnDisable()
{
    // Removed without testing the setting, so switching it off while enabled cannot leave the
    // handler registered.
    Engine::SceneManager::ActiveSceneChanged().Remove(this, &ResourceAutoUnloader::OnActiveSceneChanged);
    // Enabling starts the release anew; the earlier one must not run beside it.
    StopRoutine(m_routine);
}

Engine::Routine ResourceAutoUnloader::UnloadRoutine()
{
    while (true)
    {
        // The wait comes first, so enabling releases nothing at once. The lifetime is read anew
        // each round, so a change applies from the next wait.
        co_await Engine::Wait::RealSeconds(m_resourceLifetime);
        Engine::Resources::UnloadUnusedAssets();
    }
}

void ResourceAutoUnloader::OnActiveSceneChanged(Engine::Scene*, Engine::Scene*)
{
    Engine::Resources::UnloadUnusedAssets();
}

} // namespace Zemu::ResourceMapping
