#pragma once

#include "framework/core/singletons/XSingletonBehaviour.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine
{
class Scene;
}

namespace Zemu::ResourceMapping
{

/// Releases the packed resources that nothing references any more: every lifetime of real time while it
/// is enabled, and on every change of the active scene.
class ResourceAutoUnloader : public XSingletonBehaviour<ResourceAutoUnloader>
{
public:
    static void Describe(Engine::TypeBuilder<ResourceAutoUnloader>& type);

    /// Seconds of real time between two releases; 30 by default.
    float ResourceLifetime() const { return m_resourceLifetime; }
    bool UnloadUnusedOnSceneChange() const { return m_unloadUnusedOnSceneChange; }

protected:
    /// Subscribes to scene changes (when set) and starts the periodic release; the first comes one
    /// lifetime later.
    void OnEnable() override;
    /// Unsubscribes and stops the periodic release.
    void OnDisable() override;

private:
    Engine::Routine UnloadRoutine();
    void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* next);

    float m_resourceLifetime = 30;
    bool m_unloadUnusedOnSceneChange = true;
    Engine::RoutineHandle m_routine;
};

} // namespace Zemu::ResourceMapping
