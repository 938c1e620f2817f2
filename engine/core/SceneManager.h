#pragma once

#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

/// The scenes of the current runtime: the active scene, loading and unloading, keep-alive.
class SceneManager
{
public:
    /// Builds a scene's objects; runs while the new scene receives every created root object
    /// and no creation handler runs (they run after it, in execution order).
    using SceneSource = std::function<void(Scene& scene)>;

    // Scenes
    static Scene* ActiveScene();
    static bool SetActiveScene(Scene* scene);
    /// Loaded scenes in load order, without the keep-alive scene.
    static std::vector<Scene*> LoadedScenes();
    static int SceneCount();
    static Scene* GetSceneByName(const std::string& name);
    /// The scene that receives root objects created now: the one being loaded, else the active one.
    static Scene* CreationScene();

    // Loading
    /// Makes name loadable; a later registration of the same name replaces it.
    static void RegisterScene(const std::string& name, SceneSource source);
    static bool HasScene(const std::string& name);
    /// Loads a registered scene now; null (with an error) for an unknown name.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Creates an empty loaded scene beside the others.
    static Scene* CreateScene(const std::string& name);
    /// Destroys the scene's objects and forgets it; the last loaded scene cannot be unloaded.
    static bool UnloadScene(Scene* scene);

    // Keep-alive
    /// Moves object's root into the keep-alive scene, which survives every load and is never active.
    static void KeepAlive(SceneObject* object);
    /// The keep-alive scene, made on first use.
    static Scene* KeepAliveScene();

    // Notifications
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
    static Event<Scene*, Scene*>& ActiveSceneChanged();

    // Scene-wide search
    /// Every T on the live objects of the loaded scenes (the keep-alive one included), in hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    /// Live roots of every loaded scene, the keep-alive scene last.
    static std::vector<SceneObject*> AllRoots();
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    for (SceneObject* root : AllRoots())
        for (T* component : root->GetComponentsInChildren<T>(includeInactive))
            found.push_back(component);
    return found;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive)
{
    for (SceneObject* root : AllRoots())
        if (T* component = root->GetComponentInChildren<T>(includeInactive))
            return component;
    return nullptr;
}

} // namespace Engine
