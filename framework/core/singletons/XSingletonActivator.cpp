/*
 * Holds one entry per singleton type, and starts each singleton it accepts. Candidates arrive two
 * ways: in batches gathered from the registry's own subtree and from scenes, or singly through the
 * static Register. Both end in _Register, where the first live object of a type wins, a repeat
 * call for it does nothing, and another object of that type is destroyed. Awake publishes Instance
 * before it gathers anything, because the static calls reach the registry only through it.
 */
#include "framework/core/singletons/XSingletonActivator.h"

#include "engine/base/TypeName.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/ObjectExtensions.h"

#include <algorithm>

namespace Zemu
{

const std::string XSingletonActivator::PRE = Helpers::ZemuLogger::FormatDebugPrefix<XSingletonActivator>();

void XSingletonActivator::Describe(Engine::TypeBuilder<XSingletonActivator>& type)
{
    type.Base<Engine::Behaviour>().Order(-200).Field("_printDebug", &XSingletonActivator::m_printDebug);
}

void XSingletonActivator::Register(XSingletonBehaviour<>* singleton)
{
    // Without a registry the call is dropped, not queued; the singleton stays unregistered until a
    // later batch gathers it or Register is called again.
    if (!Instance)
    {
        std::string name = singleton ? singleton->Name() : std::string();
        Engine::Log::Warning(PRE + " Can't Register '" + name + "'. Instance is NULL.", singleton);
        return;
    }
    Instance->_Register(singleton);
}

void XSingletonActivator::Unregister(XSingletonBehaviour<>* singleton)
{
    if (Instance)
        Instance->_Unregister(singleton);
}

void XSingletonActivator::Awake()
{
    // A second registry removes its whole scene object and returns before it gathers singletons or
    // adds listeners.
    if (Instance && Instance.Get() != this)
    {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    Engine::SceneManager::KeepAlive(GetSceneObject());
    CheckChildren();
    // The active scene is registered by hand because the listener is added only afterwards. Should
    // the loaded event still report this scene, m_loadedScenes makes RegisterScene skip it.
    RegisterScene(Engine::SceneManager::ActiveScene());
    m_loadedListener = Engine::SceneManager::SceneLoaded().Add(
        [this](Engine::Scene* scene, Engine::LoadSceneMode) { RegisterScene(scene); });
    m_unloadedListener =
        Engine::SceneManager::SceneUnloaded().Add([this](Engine::Scene* scene) { UnregisterScene(scene); });
}

void XSingletonActivator::OnDestroy()
{
    // With no current runtime the method leaves before it touches the scene manager's events.
    if (Engine::Runtime::TryCurrent() == nullptr)
        return;
    Engine::SceneManager::SceneLoaded().Remove(m_loadedListener);
    Engine::SceneManager::SceneUnloaded().Remove(m_unloadedListener);
}

void XSingletonActivator::CheckChildren()
{
    RegisterBatch(GetSceneObject()->GetComponentsInChildren<XSingletonBehaviour<>>(true));
}

void XSingletonActivator::RegisterScene(Engine::Scene* scene)
{
    if (!scene)
        return;
    if (!m_loadedScenes.insert(scene).second)
    {
        Info(" Skipped already registered scene '" + scene->Name() + "'");
        return;
    }
    Info(" Registering singletons in scene '" + scene->Name() + "'");
    // All roots are gathered before anything is registered, so priority decides the order across
    // the whole scene and not just within one root.
    std::vector<XSingletonBehaviour<>*> gathered;
    for (Engine::SceneObject* root : scene->RootObjects())
        for (XSingletonBehaviour<>* singleton : root->GetComponentsInChildren<XSingletonBehaviour<>>(true))
            gathered.push_back(singleton);
    RegisterBatch(std::move(gathered));
}

void XSingletonActivator::UnregisterScene(Engine::Scene* scene)
{
    if (!scene)
        return;
    // Erasing yields 0 for a scene that was never registered or was already removed; that case is
    // reported as an error, and only while debug printing is on.
    if (m_loadedScenes.erase(scene) > 0)
    {
        Info(" Unregistered scene '" + scene->Name() + "'");
        return;
    }
    if (m_printDebug)
        Engine::Log::Error(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                               " Could not unregister scene '" + scene->Name() + "'",
                           this);
}

void XSingletonActivator::_Register(XSingletonBehaviour<>* singleton)
{
    if (!Engine::IsAlive(singleton))
        return;
    std::type_index type = singleton->Type();
    std::string typeName = Engine::TypeName::BareOf(type);
    auto entry = m_singletons.find(type);
    if (entry != m_singletons.end())
    {
        if (XSingletonBehaviour<>* live = entry->second.Get())
        {
            if (live == singleton)
                return;
            Engine::SceneObject* home = singleton->GetSceneObject();
            // Only the component is destroyed when its scene object also carries the live
            // singleton or the registry itself, since destroying that object would take them
            // along. A duplicate on any other object takes its whole object with it.
            bool shared = home == live->GetSceneObject() || home == GetSceneObject();
            Engine::Object::Destroy(shared ? static_cast<Engine::Object*>(singleton) : home);
            Info(" Destroyed duplicate '" + typeName + "'");
            return;
        }
        Info(" Replacing invalid singleton instance of type '" + typeName + "'");
        entry->second = singleton;
    }
    else
        m_singletons.emplace(type, singleton);
    Info(" Registered '" + typeName + "'");
    // The entry is stored and the instance published before SingletonInit runs, so start-up code
    // can already reach the singleton through Instance, and a repeated Register for it returns
    // early.
    singleton->AssignInstance();
    singleton->SingletonInit();
}

void XSingletonActivator::_Unregister(XSingletonBehaviour<>* singleton)
{
    if (!singleton)
        return;
    auto entry = m_singletons.find(singleton->Type());
    // The entry may name another object of the same type, as when a rejected duplicate
    // unregisters; only the registered object may remove it.
    if (entry == m_singletons.end() || !entry->second.Refers(singleton))
        return;
    std::string typeName = Engine::TypeName::BareOf(singleton->Type());
    m_singletons.erase(entry);
    Info(" Unregistered '" + typeName + "'");
}

std::vector<XSingletonBehaviour<>*>
XSingletonActivator::OrderByPriority(std::vector<XSingletonBehaviour<>*> singletons)
{
    // Each priority is read once, up front, so the comparison stays consistent during the sort.
    // Priorities 1, 5, 1 give the 5 first, then the two 1s in the order they were gathered.
    std::vector<std::pair<int, XSingletonBehaviour<>*>> keyed;
    keyed.reserve(singletons.size());
    for (XSingletonBehaviour<>* singleton : singletons)
        keyed.emplace_back(singleton->SingletonInitPriority(), singleton);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        singletons[i] = keyed[i].second;
    return singletons;
}

void XSingletonActivator::RegisterBatch(std::vector<XSingletonBehaviour<>*> singletons)
{
    // Starting one singleton can destroy another that is still waiting in the batch. A Ref to a
    // destroyed object reads as null, which _Register skips, where a raw pointer would dangle.
    std::vector<Engine::Ref<XSingletonBehaviour<>>> ordered;
    for (XSingletonBehaviour<>* singleton : OrderByPriority(std::move(singletons)))
        ordered.emplace_back(singleton);
    for (const auto& singleton : ordered)
        _Register(singleton.Get());
}

void XSingletonActivator::Info(const std::string& message) const
{
    if (m_printDebug)
        Engine::Log::Info(Extensions::ObjectExtensions::GetDebugPrefix(*this) + message, this);
}

} // namespace Zemu
