/*
 * Switches, loads and unloads scenes by working directly on the current runtime's private fields,
 * so it holds no state of its own. Queries return null, false or an empty list when there is no
 * runtime, while calls that change scenes go through Runtime::Current and need one. A load passes
 * through fixed stages: old scenes go, the new scene is built with handlers held back, it becomes
 * active if none is, its objects are activated, and listeners hear of it last.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"

namespace Engine
{

Scene* SceneManager::ActiveScene()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->m_activeScene : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    Runtime* runtime = Runtime::TryCurrent();
    // The keep-alive scene counts as loaded, so it needs its own test to stay out of the active
    // role.
    if (!runtime || !scene || !scene->IsLoaded() || scene == runtime->m_keepAliveScene.get())
        return false;
    Scene* previous = runtime->m_activeScene;
    if (previous == scene)
        return true;
    runtime->m_activeScene = scene;
    runtime->m_activeSceneChanged.Invoke(previous, scene);
    return true;
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    std::vector<Scene*> scenes;
    if (Runtime* runtime = Runtime::TryCurrent())
        for (const auto& scene : runtime->m_scenes)
            if (scene->IsLoaded())
                scenes.push_back(scene.get());
    return scenes;
}

int SceneManager::SceneCount()
{
    return static_cast<int>(LoadedScenes().size());
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (Scene* scene : LoadedScenes())
        if (scene->Name() == name)
            return scene;
    return nullptr;
}

Scene* SceneManager::CreationScene()
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    return runtime->m_loadingScene ? runtime->m_loadingScene : runtime->m_activeScene;
}

void SceneManager::RegisterScene(const std::string& name, SceneSource source)
{
    Runtime::Current().m_sceneSources[name] = std::move(source);
}

bool SceneManager::HasScene(const std::string& name)
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->m_sceneSources.count(name) > 0;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    Runtime& runtime = Runtime::Current();
    auto source = runtime.m_sceneSources.find(name);
    if (source == runtime.m_sceneSources.end())
    {
        Log::Error("The scene '" + name + "' can't be loaded: no scene of that name is known.");
        return nullptr;
    }
    // The source is copied because destruction handlers or the build itself may register the same
    // name again, which would replace the stored function while it is still needed.
    SceneSource build = source->second;
    // The loop walks a list returned by value, so forgetting a scene doesn't disturb it. Listeners
    // get the scene after its objects are gone but before it is forgotten, so the pointer is still
    // good during the call.
    if (mode == LoadSceneMode::Single)
        for (Scene* loaded : LoadedScenes())
        {
            loaded->m_loaded = false;
            loaded->DestroyAll();
            runtime.m_sceneUnloaded.Invoke(loaded);
            if (runtime.m_activeScene == loaded)
                runtime.m_activeScene = nullptr;
            runtime.ForgetScene(loaded);
        }

    Scene* scene = runtime.NewScene(name);
    // The outer value is kept so that a load started from inside another build hands root creation
    // back to the outer scene when it ends.
    Scene* previousLoading = runtime.m_loadingScene;
    runtime.m_loadingScene = scene;
    {
        ActivationBatch batch;
        build(*scene);
    }
    runtime.m_loadingScene = previousLoading;
    scene->m_loaded = true;
    // After a single load this is the usual path, and listeners get null as the previous scene
    // because the old one was cleared above. An additive load leaves an existing active scene in
    // place.
    if (!runtime.m_activeScene)
    {
        runtime.m_activeScene = scene;
        runtime.m_activeSceneChanged.Invoke(nullptr, scene);
    }
    Lifecycle::Activate(scene->RootObjects());
    runtime.m_sceneLoaded.Invoke(scene, mode);
    return scene;
}

Scene* SceneManager::CreateScene(const std::string& name)
{
    Scene* scene = Runtime::Current().NewScene(name);
    scene->m_loaded = true;
    return scene;
}

bool SceneManager::UnloadScene(Scene* scene)
{
    Runtime& runtime = Runtime::Current();
    // The count leaves out the keep-alive scene, so one ordinary scene plus the keep-alive one
    // still counts as 1 and the unload is refused.
    if (!scene || !scene->IsLoaded() || SceneCount() <= 1)
        return false;
    scene->DestroyAll();
    runtime.m_sceneUnloaded.Invoke(scene);
    if (runtime.m_activeScene == scene)
    {
        // Cleared first, so listeners of the change get null as the previous scene rather than one
        // about to be forgotten. The first loaded scene left takes over.
        runtime.m_activeScene = nullptr;
        for (Scene* other : LoadedScenes())
            if (other != scene)
            {
                SetActiveScene(other);
                break;
            }
    }
    runtime.ForgetScene(scene);
    return true;
}

void SceneManager::KeepAlive(SceneObject* object)
{
    if (!Engine::IsAlive(object))
        return;
    SceneObject* root = object->Root();
    Scene* keepAlive = KeepAliveScene();
    if (root->m_scene == keepAlive)
        return;
    // Detach clears the root's scene link and hands over ownership, so the link is set again only
    // afterwards. Moving the root takes its whole tree along.
    std::unique_ptr<SceneObject> owned = root->Detach();
    if (!owned)
        return;
    root->m_scene = keepAlive;
    keepAlive->m_roots.push_back(std::move(owned));
}

Scene* SceneManager::KeepAliveScene()
{
    Runtime& runtime = Runtime::Current();
    if (!runtime.m_keepAliveScene)
    {
        runtime.m_keepAliveScene = std::make_unique<Scene>("KeepAlive", runtime.m_nextSceneHandle++);
        runtime.m_keepAliveScene->m_loaded = true;
    }
    return runtime.m_keepAliveScene.get();
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded()
{
    return Runtime::Current().m_sceneLoaded;
}

Event<Scene*>& SceneManager::SceneUnloaded()
{
    return Runtime::Current().m_sceneUnloaded;
}

Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged()
{
    return Runtime::Current().m_activeSceneChanged;
}

std::vector<SceneObject*> SceneManager::AllRoots()
{
    std::vector<SceneObject*> roots;
    for (Scene* scene : LoadedScenes())
        for (SceneObject* root : scene->RootObjects())
            roots.push_back(root);
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime && runtime->m_keepAliveScene)
        for (SceneObject* root : runtime->m_keepAliveScene->RootObjects())
            roots.push_back(root);
    return roots;
}

} // namespace Engine
