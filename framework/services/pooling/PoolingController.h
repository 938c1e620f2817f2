#pragma once

#include "framework/services/pooling/Pool.h"
#include "framework/services/pooling/PoolIDStorage.h"
#include "framework/services/pooling/SO_PoolEntry.h"
#include "framework/services/pooling/SO_PoolEntryCollection.h"
#include "framework/services/pooling/SO_PoolEntryID.h"

#include "framework/core/singletons/XSingletonBehaviour.h"

#include "engine/base/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogLevel.h"
#include "engine/base/TypeName.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zemu::Pooling
{

/// Keeps one pool of inactive scene objects per pool definition and hands instances out and takes them
/// back, so that objects are made once and reused. Its callbacks run before those of default order.
/// Refusals are logged with the controller's prefix and leave the pools as they were.
class PoolingController : public XSingletonBehaviour<PoolingController>
{
public:
    static constexpr int EXECUTION_ORDER = -190;

    static void Describe(Engine::TypeBuilder<PoolingController>& type);

    /// Initializes when auto-initialize is on.
    void SingletonInit() override;

    // Start-up
    /// Makes the pools of the stored collections, then of the stored entries, and their start instances:
    /// at once, or over frames when asynchronous. Nothing when already initialized.
    void Initialize();
    /// True once the start instances exist.
    bool IsInitialized() const { return m_isInitialized; }

    // Pools
    /// The pools made for the collection's entries; none (with a warning) for a missing collection.
    std::optional<std::vector<Pool*>> AddCollection(SO_PoolEntryCollection* collection);
    /// The pools made; entries that are refused are left out.
    std::vector<Pool*> AddPools(const std::vector<SO_PoolEntry*>& entries);
    std::vector<Pool*> AddPools(const std::vector<Engine::Ref<SO_PoolEntry>>& entries);
    /// The new pool, or null (with a warning) for an entry that is missing, lacks an ID or a template, or
    /// whose ID already has a pool. Once initialized, its start instances are made at once.
    Pool* AddPool(SO_PoolEntry* entry);
    /// Destroys the pool's available instances and forgets it; busy ones are destroyed when they come
    /// back. False when the ID has no pool.
    bool RemovePool(const SO_PoolEntryID* entryId);
    void RemovePools(const std::vector<SO_PoolEntryID*>& entryIds);

    // Handing out (instances come inactive: activating and placing them is the caller's work)
    Engine::SceneObject* GetInstance(const SO_PoolEntryID* entryId);
    /// The instance's component T, or null; an instance without T stays handed out.
    template <class T>
    T* GetInstance(const SO_PoolEntryID* entryId);
    /// Up to amount instances, fewer (with a warning) when the pool runs dry.
    std::vector<Engine::SceneObject*> GetInstances(const SO_PoolEntryID* entryId, int amount);
    /// Up to amount components T; instances without T are skipped and stay handed out.
    template <class T>
    std::vector<T*> GetInstances(const SO_PoolEntryID* entryId, int amount);

    // Taking back
    void ReturnInstance(Engine::SceneObject* instance);
    /// An instance whose pool is gone is destroyed instead (with an info line).
    void ReturnInstance(PoolIDStorage* storage);
    /// Returns the component's scene object.
    template <class T>
    void ReturnInstance(T* component);
    /// Returns each item in order.
    template <class Range>
    void ReturnInstances(const Range& instances)
    {
        for (auto* instance : instances)
            ReturnInstance(instance);
    }

    // Numbers
    /// The pool's number, or -1 and false.
    bool TryGetPoolNo(const SO_PoolEntryID* id, int& poolNo) const;
    /// The ID of the pool with that number, or null and false.
    bool TryGetPoolEntryId(int poolNo, SO_PoolEntryID*& poolEntryId) const;

    /// The pool of the ID, or null.
    Pool* FindPool(const SO_PoolEntryID* entryId) const;

private:
    /// Makes the start instances over frames, at most the yield amount per frame.
    Engine::Routine StartInstancesRoutine();
    /// The pool with the lowest number above poolNo, or null.
    Pool* NextPoolAfter(int poolNo) const;
    Pool* PoolWithNo(int poolNo) const;
    int YieldAmount() const;
    static void MakeStartInstances(Pool& pool);

    // Checks shared by the typed requests
    /// The pool for a request, or null after the no-ID or missing-pool warning.
    Pool* RequestedPool(const SO_PoolEntryID* entryId) const;
    void ReportInstanceWithout(const Engine::SceneObject& instance, const SO_PoolEntryID& entryId,
                               const std::string& typeName) const;

    /// Writes the prefix (with the object's name when withName) and message.
    void Report(Engine::LogLevel level, const std::string& message, bool withName = true) const;
    /// Info lines written only when every debug line is on.
    void Debug(const std::string& message) const;

    bool m_autoInitialize = true;
    bool m_initializeAsync = false;
    int m_yieldAfterInstantiationAmount = 10;
    bool m_printAllDebugInfo = false;
    std::vector<Engine::Ref<SO_PoolEntryCollection>> m_collections;
    std::vector<Engine::Ref<SO_PoolEntry>> m_entries;
    /// The pools in the order of their numbers, and the same pools by ID.
    std::vector<std::unique_ptr<Pool>> m_pools;
    std::unordered_map<const SO_PoolEntryID*, Pool*> m_poolsById;
    int m_nextPoolNo = 0;
    bool m_isInitialized = false;
    /// Makes the start instances when asynchronous.
    Engine::RoutineHandle m_startRoutine;
};

// ---- templates ----

template <class T>
T* PoolingController::GetInstance(const SO_PoolEntryID* entryId)
{
    Engine::SceneObject* instance = GetInstance(entryId);
    if (!instance)
        return nullptr;
    if (T* component = instance->GetComponent<T>())
        return component;
    ReportInstanceWithout(*instance, *entryId, Engine::TypeName::QualifiedOf<T>());
    return nullptr;
}

template <class T>
std::vector<T*> PoolingController::GetInstances(const SO_PoolEntryID* entryId, int amount)
{
    std::vector<T*> components;
    Pool* pool = RequestedPool(entryId);
    if (!pool)
        return components;
    const Engine::Template* source = pool->Entry() ? pool->Entry()->Template() : nullptr;
    if (!source || !source->Root() || !source->Root()->GetComponent<T>())
    {
        Report(Engine::LogLevel::Warning, " Template for pool entry '" + entryId->Name() +
                                              "' does not have component '" +
                                              Engine::TypeName::QualifiedOf<T>() + "'.");
        return components;
    }
    for (Engine::SceneObject* instance : GetInstances(entryId, amount))
    {
        if (T* component = instance->GetComponent<T>())
            components.push_back(component);
        else
            ReportInstanceWithout(*instance, *entryId, Engine::TypeName::QualifiedOf<T>());
    }
    return components;
}

template <class T>
void PoolingController::ReturnInstance(T* component)
{
    if (!Engine::IsAlive(component))
    {
        Report(Engine::LogLevel::Error, " Can't return instance that is null.");
        return;
    }
    ReturnInstance(component->GetSceneObject());
}

} // namespace Zemu::Pooling
