#pragma once

#include "framework/services/pooling/SO_PoolEntry.h"

#include "engine/base/Ref.h"
#include "engine/core/SceneObject.h"

#include <deque>
#include <unordered_set>

namespace Zemu::Pooling
{

/// One pool of inactive instances of an entry's template: made ahead, handed out oldest first and taken
/// back. Handing out and taking back cost a queue and a set operation plus the IPoolComponent calls.
class Pool
{
public:
    Pool(SO_PoolEntry* entry, int poolNo);

    SO_PoolEntry* Entry() const { return m_entry.Get(); }
    int PoolNo() const { return m_poolNo; }
    /// Instances made so far; only grows.
    int InstanceCount() const { return m_instanceCount; }
    int AvailableCount() const { return static_cast<int>(m_availableInstances.size()); }
    int BusyCount() const { return static_cast<int>(m_busyInstances.size()); }

    // Instances
    /// The oldest available instance, inactive and marked busy, after OnInstanceGet on its pool
    /// components; one is made when none is available and growth allows it. Instances destroyed by other
    /// code are dropped on the way. Null when the pool can give nothing.
    Engine::SceneObject* GetInstance();
    /// Makes one instance from the template, named "<template root>_NNN (Pooled)", stamped with the pool's
    /// ID, inactive and queued as available.
    void AddInstance();
    /// Takes back an instance that is busy in this pool: inactive, queued, then OnInstanceReturn on its
    /// pool components. False (and nothing changes) for any other object.
    bool ReturnInstance(Engine::SceneObject* instance);
    /// Destroys every available instance; busy ones are left alone.
    void Clear();

private:
    /// The oldest available instance that is still alive, or null when none is queued.
    Engine::SceneObject* TakeAvailable();

    std::deque<Engine::Ref<Engine::SceneObject>> m_availableInstances;
    /// Instance ids of the objects handed out.
    std::unordered_set<int> m_busyInstances;
    int m_instanceCount = 0;
    Engine::Ref<SO_PoolEntry> m_entry;
    int m_poolNo;
};

} // namespace Zemu::Pooling
