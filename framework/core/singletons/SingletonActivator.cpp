/*
 * Publishes singletons by calling EnsureInstance on the ISingletonBehaviour components found below
 * its own object, in the active scene and in scenes loaded later. The first activator becomes the
 * instance and stays alive across loads. The list of handled scenes keeps a scene from being
 * searched twice until its unload event removes it.
 */
#include "framework/core/singletons/SingletonActivator.h"

#include "engine/base/TypeName.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/singletons/ISingletonBehaviour.h"

#include <algorithm>

namespace Zemu
{

void SingletonActivator::Describe(Engine::TypeBuilder<SingletonActivator>& type)
{
    type.Base<Engine::Behaviour>().Field("_printDebug", &SingletonActivator::m_printDebug);
}

void SingletonActivator::Awake()
{
    // A second activator destroys its whole scene object and returns before it searches a scene or
    // adds a listener.
    if (Instance && Instance.Get() != this)
    {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    Engine::SceneManager::KeepAlive(GetSceneObject());
    // Its own children come first, then the active scene, which is searched directly because the
    // listener added below hears only of later loads.
    EnsureChildSingletons();
    ActivateAllInScene(Engine::SceneManager::ActiveScene());
    m_loadedListener = Engine::SceneManager::SceneLoaded().Add(
        [this](Engine::Scene* scene, Engine::LoadSceneMode) { ActivateAllInScene(scene); });
    m_unloadedListener =
        Engine::SceneManager::SceneUnloaded().Add([this](Engine::Scene* scene) { RemoveScene(scene); });
}

void SingletonActivator::OnDestroy()
{
    // Without a current runtime the scene events are left alone.
    if (Engine::Runtime::TryCurrent() == nullptr)
        return;
    Engine::SceneManager::SceneLoaded().Remove(m_loadedListener);
    Engine::SceneManager::SceneUnloaded().Remove(m_unloadedListener);
}

void SingletonActivator::EnsureChildSingletons()
{
    Ensure(*GetSceneObject());
}

void SingletonActivator::ActivateAllInScene(Engine::Scene* scene)
{
    if (!scene || std::find(m_loadedScenes.begin(), m_loadedScenes.end(), scene) != m_loadedScenes.end())
        return;
    // Entered before the search, so a repeated call for this scene during the loop returns at the
    // check above.
    m_loadedScenes.push_back(scene);
    Info(" Looking for singletons in scene '" + scene->Name() + "'");
    for (Engine::SceneObject* root : scene->RootObjects())
        Ensure(*root);
}

void SingletonActivator::RemoveScene(Engine::Scene* scene)
{
    // Scenes are matched by address, so a stale entry could make a new scene at the same address
    // be skipped.
    std::erase(m_loadedScenes, scene);
}

void SingletonActivator::Ensure(Engine::SceneObject& root)
{
    for (Engine::Component* component : root.GetComponentsInChildren<Engine::Component>(true))
        if (auto* singleton = dynamic_cast<ISingletonBehaviour*>(component))
        {
            singleton->EnsureInstance();
            Info(" '" + Engine::TypeName::BareOf(typeid(*component)) + "' created.");
        }
}

void SingletonActivator::Info(const std::string& message) const
{
    if (m_printDebug)
        Engine::Log::Info(Extensions::ObjectExtensions::GetDebugPrefix(*this) + message, this);
}

} // namespace Zemu
