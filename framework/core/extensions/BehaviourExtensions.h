#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

#include <functional>
#include <vector>

namespace Zemu::Extensions
{

/// Deferred calls run as routines of the calling behaviour, and scene-wide component searches.
struct BehaviourExtensions
{
    /// Calls action after seconds of game time (real time with unscaledTime); seconds <= 0 calls it now.
    /// Returns the routine's handle, or an empty one when nothing was started.
    static Engine::RoutineHandle DoAfter(Engine::Behaviour* behaviour, float seconds,
                                         std::function<void()> action, bool unscaledTime = false);
    /// Calls action after waitFor has been waited for once.
    static Engine::RoutineHandle DoAfter(Engine::Behaviour* behaviour, Engine::Wait waitFor,
                                         std::function<void()> action);
    /// Runs waitFor as a nested routine to its end, then calls action.
    static Engine::RoutineHandle DoAfter(Engine::Behaviour* behaviour, Engine::Routine waitFor,
                                         std::function<void()> action);

    /// Every T under the active scene's roots, in scene and hierarchy order; behaviour only anchors the call.
    template <class T>
    static std::vector<T*> FindAllOfTypeInScene(const Engine::Behaviour* behaviour, bool includeInactive)
    {
        (void)behaviour;
        std::vector<T*> found;
        Engine::Scene* scene = Engine::SceneManager::ActiveScene();
        if (!scene)
            return found;
        for (Engine::SceneObject* root : scene->RootObjects())
            for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
        return found;
    }

    /// Editor aids that have no effect at run time.
    template <class... Values>
    static void AssertNotNull(const Engine::Behaviour*, const Values&...)
    {
    }
    template <class... Names>
    static void CheckSerializedFieldsForNull(const Engine::Behaviour*, const Names&...)
    {
    }
    static bool IsSelectedAndExpanded(const Engine::Behaviour*) { return false; }
};

} // namespace Zemu::Extensions
