/*
 * Lends out copies of a template object and takes them back for reuse. GetInstance takes the
 * oldest available copy or, if the entry allows, has AddInstance make one; ReturnInstance puts it
 * back in the queue. An object on loan is known by its id in the busy set, which decides whether a
 * return is accepted. Pool components are told of both moves.
 */
#include "framework/services/pooling/Pool.h"

#include "framework/services/pooling/IPoolComponent.h"
#include "framework/services/pooling/PoolIDStorage.h"

#include "framework/core/extensions/ComponentExtensions.h"

#include "engine/core/Instantiation.h"
#include "engine/text/Format.h"

#include <typeinfo>
#include <unordered_map>

namespace Zemu::Pooling
{

using Engine::SceneObject;

namespace
{

/// Whether component's class implements IPoolComponent, asked once per class: the cast across to the
/// interface is slow, and most components of a pooled object are no pool components.
bool IsPoolComponent(Engine::Component& component)
{
    // The result depends only on the component's dynamic type, so one cast per class is enough.
    // The map is shared by all pools and has no lock, so they must be used from one thread.
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto found = known.find(type);
    if (found == known.end())
        found = known.emplace(type, dynamic_cast<IPoolComponent*>(&component) != nullptr).first;
    return found->second;
}

/// Calls call on every pool component of instance, in the order of its components.
template <class Call>
void ForEachPoolComponent(const SceneObject& instance, Call call)
{
    for (Engine::Component* component : instance.Components())
        if (IsPoolComponent(*component))
            call(*dynamic_cast<IPoolComponent*>(component));
}

} // namespace

Pool::Pool(SO_PoolEntry* entry, int poolNo) : m_entry(entry), m_poolNo(poolNo) {}

SceneObject* Pool::GetInstance()
{
    SceneObject* instance = TakeAvailable();
    if (!instance)
    {
        const SO_PoolEntry* entry = Entry();
        // Without growth the created count is the limit: with a start amount of 5 and five
        // created, a request that finds none available gets null.
        if (!entry || (!entry->allowGrowth && m_instanceCount >= entry->StartAmount()))
            return nullptr;
        AddInstance();
        // AddInstance only queues its object and may add none, when the template is gone, so the
        // result is tested again below.
        instance = TakeAvailable();
    }
    if (!instance)
        return nullptr;
    m_busyInstances.insert(instance->InstanceId());
    ForEachPoolComponent(*instance, [](IPoolComponent& component) { component.OnInstanceGet(); });
    return instance;
}

SceneObject* Pool::TakeAvailable()
{
    // References whose object has been destroyed meanwhile are dropped on the way to the first
    // live one.
    while (!m_availableInstances.empty())
    {
        Engine::Ref<SceneObject> oldest = std::move(m_availableInstances.front());
        m_availableInstances.pop_front();
        if (SceneObject* instance = oldest.Get())
            return instance;
    }
    return nullptr;
}

void Pool::AddInstance()
{
    const SO_PoolEntry* entry = Entry();
    const Engine::Template* source = entry ? entry->Template() : nullptr;
    if (!Engine::IsAlive(source) || !source->Root())
        return;
    SceneObject* instance = Engine::Instantiate(*source->Root());
    // Raised before the name is built, so the number in the name counts this object too.
    ++m_instanceCount;
    instance->SetName(Engine::Format("{0}_{1:D3} (Pooled)", source->Root()->Name(), m_instanceCount));
    auto* storage =
        Extensions::ComponentExtensions::GetForcedComponent<PoolIDStorage>(*instance->GetTransform());
    storage->id = entry->ID();
    storage->SetPoolNo(m_poolNo);
    // New objects wait inactive like returned ones, and GetInstance doesn't activate them; that is
    // left to its caller.
    instance->SetActive(false);
    m_availableInstances.emplace_back(instance);
}

bool Pool::ReturnInstance(SceneObject* instance)
{
    // The erase is both test and removal: a foreign object or a second return finds no id and is
    // refused, so no object is queued twice.
    if (!Engine::IsAlive(instance) || m_busyInstances.erase(instance->InstanceId()) == 0)
        return false;
    instance->SetActive(false);
    m_availableInstances.emplace_back(instance);
    ForEachPoolComponent(*instance, [](IPoolComponent& component) { component.OnInstanceReturn(); });
    return true;
}

void Pool::Clear()
{
    // Only waiting objects are destroyed. Those on loan stay in the busy set and can still be
    // returned afterwards.
    for (const Engine::Ref<SceneObject>& instance : m_availableInstances)
        Engine::Object::Destroy(instance.Get());
    m_availableInstances.clear();
}

} // namespace Zemu::Pooling
