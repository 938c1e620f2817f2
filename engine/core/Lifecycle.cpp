/*
 * Calls the handlers of behaviours as they are created, enabled, disabled and destroyed, or as the
 * hierarchy around them changes. The flags m_awoken and m_enableNotified record what a behaviour
 * has been told, which keeps enabling and disabling paired. Handlers can destroy other behaviours,
 * so the passes hold the shared life records beside the raw pointers and test a record before
 * using its pointer. Creation registers a behaviour with the Runtime, enabling queues its start,
 * and destruction unregisters it.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Engine
{
namespace
{

// Stricter than the test in DisableThen, which goes by object alone because its list may hold
// behaviours already marked destroyed.
bool IsBehaviourAlive(const std::shared_ptr<Detail::ObjectLife>& life)
{
    return life->alive && life->object;
}

} // namespace

// With activeOnly, a root that is inactive or outside a scene contributes nothing. A destroyed
// root is skipped either way.
std::vector<Behaviour*> Lifecycle::Collect(const std::vector<SceneObject*>& roots, bool activeOnly)
{
    std::vector<Behaviour*> found;
    for (SceneObject* root : roots)
    {
        if (!Engine::IsAlive(root) || (activeOnly && !root->ActiveInHierarchy()))
            continue;
        if (activeOnly && !root->IsInScene())
            continue;
        root->Walk(
            [&](SceneObject& object)
            {
                for (Component* component : object.Components())
                    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                        found.push_back(behaviour);
                return true;
            },
            !activeOnly);
    }
    return found;
}

void Lifecycle::Activate(const std::vector<SceneObject*>& roots)
{
    // The roots are not remembered: whoever opened the batch must call Activate again once it has
    // ended.
    if (ActivationBatch::Active())
        return;
    std::vector<Behaviour*> behaviours = Collect(roots, true);
    std::vector<std::shared_ptr<Detail::ObjectLife>> lives;
    for (Behaviour* behaviour : behaviours)
        lives.push_back(behaviour->Life());
    // Indices are sorted instead of the behaviours, so that behaviours and lives stay aligned.
    // Execution orders 0, -10, 0 give the indices 1, 0, 2; the stable sort keeps hierarchy order
    // among equals.
    std::vector<std::size_t> order(behaviours.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) {
                         return behaviours[a]->GetTypeInfo().ExecutionOrder() <
                                behaviours[b]->GetTypeInfo().ExecutionOrder();
                     });

    for (std::size_t index : order)
    {
        if (!IsBehaviourAlive(lives[index]))
            continue;
        Behaviour& behaviour = *behaviours[index];
        // An earlier Awake in this loop may have deactivated this object or, through a nested
        // Activate, already created this behaviour.
        if (behaviour.m_awoken || !behaviour.GetSceneObject()->ActiveInHierarchy())
            continue;
        // Set before the handler runs, so an Activate called from inside Awake doesn't run it a
        // second time.
        behaviour.m_awoken = true;
        Runtime::Current().RegisterBehaviour(behaviour);
        CallbackGuard::Run(behaviour, "Awake", [&] { behaviour.Awake(); });
    }
    // A separate loop, so every Awake of this call comes before its first OnEnable.
    for (std::size_t index : order)
        if (IsBehaviourAlive(lives[index]))
            Enable(*behaviours[index]);
}

void Lifecycle::Enable(Behaviour& behaviour)
{
    if (!behaviour.IsAlive() || !behaviour.m_awoken || behaviour.m_enableNotified ||
        !behaviour.IsActiveAndEnabled())
        return;
    behaviour.m_enableNotified = true;
    // Being disabled and enabled again before the start queues it twice; RunPendingStarts skips
    // the second entry by m_started.
    if (!behaviour.m_started)
        Runtime::Current().QueueStart(behaviour);
    CallbackGuard::Run(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

// Acts only after a matching Enable. Clearing the flag first makes a repeated or nested call do
// nothing.
void Lifecycle::Disable(Behaviour& behaviour)
{
    if (!behaviour.m_enableNotified)
        return;
    behaviour.m_enableNotified = false;
    CallbackGuard::Run(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Lifecycle::Deactivate(SceneObject& root)
{
    // Inactive objects are collected too, so the result doesn't depend on whether root's active
    // flag is already cleared; Disable passes over behaviours that were not enabled.
    DisableThen(Collect({&root}, false), [](Behaviour& behaviour) { behaviour.StopAllRoutines(); });
}

// A behaviour that was never created gets no OnDestroy, and clearing m_awoken keeps a second call
// from repeating it. Routines stop after the handlers, which catches those the handlers started.
// The runtime may already be gone, hence TryCurrent.
void Lifecycle::RunDestroyHandlers(Behaviour& behaviour)
{
    Disable(behaviour);
    if (behaviour.m_awoken)
    {
        behaviour.m_awoken = false;
        CallbackGuard::Run(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
    }
    behaviour.StopAllRoutines();
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->UnregisterBehaviour(behaviour);
}

void Lifecycle::RunDestroyHandlers(SceneObject& root)
{
    std::vector<Behaviour*> behaviours;
    CollectAll(root, behaviours);
    // The whole subtree is disabled before the first OnDestroy runs.
    DisableThen(behaviours, [](Behaviour& behaviour) { RunDestroyHandlers(behaviour); });
}

void Lifecycle::DisableThen(const std::vector<Behaviour*>& behaviours,
                            const std::function<void(Behaviour&)>& then)
{
    std::vector<std::shared_ptr<Detail::ObjectLife>> lives;
    for (Behaviour* behaviour : behaviours)
        lives.push_back(behaviour->Life());
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (lives[i]->object)
            Disable(*behaviours[i]);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (lives[i]->object)
            then(*behaviours[i]);
}

void Lifecycle::NotifyParentChanged(SceneObject& object)
{
    Notify(object, true, &Behaviour::OnParentChanged);
}

void Lifecycle::NotifyChildrenChanged(SceneObject* object)
{
    if (Engine::IsAlive(object))
        Notify(*object, false, &Behaviour::OnChildrenChanged);
}

void Lifecycle::NotifyCanvasGroupChanged(SceneObject& object)
{
    Notify(object, true, &Behaviour::OnCanvasGroupChanged);
}

// The list is fixed before the first callback; each entry is tested again just before its turn,
// since earlier callbacks may have changed the hierarchy.
void Lifecycle::Notify(SceneObject& root, bool subtree, void (Behaviour::*callback)())
{
    std::vector<Behaviour*> behaviours;
    if (subtree)
        behaviours = Collect({&root}, true);
    else if (root.IsAlive() && root.ActiveInHierarchy())
        for (Component* component : root.Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                behaviours.push_back(behaviour);
    std::vector<std::shared_ptr<Detail::ObjectLife>> lives;
    for (Behaviour* behaviour : behaviours)
        lives.push_back(behaviour->Life());
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        Behaviour& behaviour = *behaviours[i];
        if (IsBehaviourAlive(lives[i]) && behaviour.m_awoken &&
            behaviour.GetSceneObject()->ActiveInHierarchy())
            (behaviour.*callback)();
    }
}

// Depth first: an object's own behaviours come before those of its children.
void Lifecycle::CollectAll(SceneObject& object, std::vector<Behaviour*>& out)
{
    for (const auto& component : object.m_components)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            out.push_back(behaviour);
    for (const auto& child : object.m_children)
        CollectAll(*child, out);
}

} // namespace Engine
