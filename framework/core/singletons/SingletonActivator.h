#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"

#include <vector>

namespace Engine
{
class Scene;
}

namespace Zemu
{

/// The older registry: asks every ISingletonBehaviour of its subtree and of each loaded scene to ensure its
/// instance.
class SingletonActivator : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SingletonActivator>& type);

    static inline Engine::Ref<SingletonActivator> Instance;

    void EnsureChildSingletons();
    void ActivateAllInScene(Engine::Scene* scene);
    void RemoveScene(Engine::Scene* scene);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Ensure(Engine::SceneObject& root);
    void Info(const std::string& message) const;

    bool m_printDebug = true;
    std::vector<Engine::Scene*> m_loadedScenes;
    Engine::ListenerId m_loadedListener;
    Engine::ListenerId m_unloadedListener;
};

} // namespace Zemu
