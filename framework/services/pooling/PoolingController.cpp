/*
 * Builds pools from the configured collections and entries, fills them at start-up and routes
 * requests and returns to the right one. One list owns the pools in number order, and a map keyed
 * by ID asset points into it; adding and removing must keep the two in step. Pool numbers only
 * count up, so the start routine can find its place again after a wait, and a returned instance
 * can be matched to the very pool that made it.
 */
#include "framework/services/pooling/PoolingController.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"

#include <algorithm>

namespace Zemu::Pooling
{

using Engine::LogLevel;
using Engine::SceneObject;

namespace
{
/// The name of an asset for messages.
std::string NameOf(const Engine::Object* asset)
{
    return Engine::IsAlive(asset) ? asset->Name() : "NULL";
}
} // namespace

// The pools, the next number and the initialized flag are not described as fields; they are
// run-time state built from the fields below.
void PoolingController::Describe(Engine::TypeBuilder<PoolingController>& type)
{
    type.Base<XSingletonBehaviour<PoolingController>>()
        .Order(EXECUTION_ORDER)
        .Field("_autoInitialize", &PoolingController::m_autoInitialize)
        .Field("_initializeAsync", &PoolingController::m_initializeAsync)
        .Field("_yieldAfterInstantiationAmount", &PoolingController::m_yieldAfterInstantiationAmount,
               {{"Min", "1"}})
        .Field("_printAllDebugInfo", &PoolingController::m_printAllDebugInfo)
        .Field("_collections", &PoolingController::m_collections)
        .Field("_entries", &PoolingController::m_entries);
}

void PoolingController::SingletonInit()
{
    if (m_autoInitialize)
        Initialize();
}

// Start-up

void PoolingController::Initialize()
{
    // The flag is still false while the asynchronous start runs, so the routine is tested too;
    // otherwise a second call would clear the pools under it.
    if (m_isInitialized || m_startRoutine.IsRunning())
        return;
    m_pools.clear();
    m_poolsById.clear();
    // Collections go first: when a stored entry repeats an ID from a collection, the collection's
    // entry gets the pool and the stored one is refused.
    for (const Engine::Ref<SO_PoolEntryCollection>& collection : m_collections)
        if (collection)
            AddCollection(collection.Get());
    AddPools(m_entries);
    if (m_initializeAsync)
    {
        m_startRoutine = StartRoutine(StartInstancesRoutine());
        return;
    }
    for (const std::unique_ptr<Pool>& pool : m_pools)
        MakeStartInstances(*pool);
    // Set only after the start instances exist. Were it true earlier, AddPool would make them too
    // and a pool would start with twice its amount.
    m_isInitialized = true;
}

// The count runs on across pools, so the limit holds per frame, not per pool. With an amount of 10
// and pools starting with 4 and 8, the first batch is 4 and 6, and the last 2 follow after the
// wait.
Engine::Routine PoolingController::StartInstancesRoutine()
{
    int count = 0;
    // Numbers start at 0, so -1 lets the first search find pool 0.
    int poolNo = -1;
    // Pools are found by number after every wait: pools may come and go meanwhile.
    while (Pool* pool = NextPoolAfter(poolNo))
    {
        poolNo = pool->PoolNo();
        for (int made = 0; pool && made < pool->Entry()->StartAmount(); ++made)
        {
            pool->AddInstance();
            if (++count < YieldAmount())
                continue;
            count -= YieldAmount();
            co_await Engine::Wait::NextFrame();
            // RemovePool may have freed the pool during the wait. Null ends the inner loop, and
            // the outer one goes on with the next higher number.
            pool = PoolWithNo(poolNo);
        }
    }
    m_isInitialized = true;
}

void PoolingController::MakeStartInstances(Pool& pool)
{
    const SO_PoolEntry* entry = pool.Entry();
    for (int made = 0; entry && made < entry->StartAmount(); ++made)
        pool.AddInstance();
}

int PoolingController::YieldAmount() const
{
    // A stored amount of 0 or less counts as 1, which means a wait after each instance.
    return std::max(m_yieldAfterInstantiationAmount, 1);
}

Pool* PoolingController::NextPoolAfter(int poolNo) const
{
    // AddPool appends with rising numbers and removal keeps the order, so the first match is the
    // lowest.
    for (const std::unique_ptr<Pool>& pool : m_pools)
        if (pool->PoolNo() > poolNo && pool->Entry())
            return pool.get();
    return nullptr;
}

// A pool whose entry is gone counts as not found, so callers can use Entry() without testing it.
Pool* PoolingController::PoolWithNo(int poolNo) const
{
    for (const std::unique_ptr<Pool>& pool : m_pools)
        if (pool->PoolNo() == poolNo)
            return pool->Entry() ? pool.get() : nullptr;
    return nullptr;
}

// Pools

std::optional<std::vector<Pool*>> PoolingController::AddCollection(SO_PoolEntryCollection* collection)
{
    if (!Engine::IsAlive(collection))
    {
        Report(LogLevel::Warning, " Can't add SO_PoolEntryCollection that is null.");
        return std::nullopt;
    }
    Debug(" Adding collection '" + collection->Name() + "'.");
    return AddPools(collection->GetEntries());
}

std::vector<Pool*> PoolingController::AddPools(const std::vector<SO_PoolEntry*>& entries)
{
    Debug(" Trying to add " + std::to_string(entries.size()) + " entries.");
    std::vector<Pool*> made;
    for (SO_PoolEntry* entry : entries)
        if (Pool* pool = AddPool(entry))
            made.push_back(pool);
    return made;
}

// Missing entries are passed on as null, not dropped, so that AddPool warns about them.
std::vector<Pool*> PoolingController::AddPools(const std::vector<Engine::Ref<SO_PoolEntry>>& entries)
{
    std::vector<SO_PoolEntry*> plain;
    for (const Engine::Ref<SO_PoolEntry>& entry : entries)
        plain.push_back(entry.Get());
    return AddPools(plain);
}

Pool* PoolingController::AddPool(SO_PoolEntry* entry)
{
    if (!Engine::IsAlive(entry))
    {
        Report(LogLevel::Warning, " Can't add SO_PoolEntry that is null.");
        return nullptr;
    }
    const std::string refused = " Can't add SO_PoolEntry '" + entry->Name() + "'.\n";
    if (!Engine::IsAlive(entry->ID()))
    {
        Report(LogLevel::Warning, refused + "No templateId assigned.");
        return nullptr;
    }
    if (!Engine::IsAlive(entry->Template()))
    {
        Report(LogLevel::Warning, refused + "No template assigned.");
        return nullptr;
    }
    // A second pool under the same ID would replace the first in the map while the list kept both.
    if (FindPool(entry->ID()))
    {
        Report(LogLevel::Warning, refused + "Duplicate ID '" + entry->ID()->Name() + "'.");
        return nullptr;
    }
    // The list holds pools by unique_ptr, so raw pointers to them survive its growth and end with
    // the pool's removal. Refused entries have returned by now and use up no number.
    Pool* pool = m_pools.emplace_back(std::make_unique<Pool>(entry, m_nextPoolNo++)).get();
    m_poolsById[entry->ID()] = pool;
    // Before that, the start-up code makes them. A pool added during the asynchronous start has
    // the highest number so far, so the routine still reaches it.
    if (m_isInitialized)
        MakeStartInstances(*pool);
    Debug(" Created pool for '" + entry->Name() + "'.");
    return pool;
}

bool PoolingController::RemovePool(const SO_PoolEntryID* entryId)
{
    Pool* pool = FindPool(entryId);
    if (!pool)
        return false;
    // The instances are destroyed through the pool, so this comes before the list frees it; the
    // map's pointer goes before that as well.
    pool->Clear();
    m_poolsById.erase(entryId);
    std::erase_if(m_pools, [pool](const std::unique_ptr<Pool>& held) { return held.get() == pool; });
    return true;
}

void PoolingController::RemovePools(const std::vector<SO_PoolEntryID*>& entryIds)
{
    for (const SO_PoolEntryID* entryId : entryIds)
        RemovePool(entryId);
}

// The key is the asset's address, so two ID assets with equal names stand for different pools.
Pool* PoolingController::FindPool(const SO_PoolEntryID* entryId) const
{
    if (!Engine::IsAlive(entryId))
        return nullptr;
    auto found = m_poolsById.find(entryId);
    return found == m_poolsById.end() ? nullptr : found->second;
}

// Handing out

Pool* PoolingController::RequestedPool(const SO_PoolEntryID* entryId) const
{
    if (!Engine::IsAlive(entryId))
    {
        Report(LogLevel::Warning, " Can't retrieve template for EntryID NULL.");
        return nullptr;
    }
    Pool* pool = FindPool(entryId);
    if (!pool)
        Report(LogLevel::Warning, " Missing pool for ID '" + entryId->Name() + "'.");
    return pool;
}

SceneObject* PoolingController::GetInstance(const SO_PoolEntryID* entryId)
{
    Pool* pool = RequestedPool(entryId);
    if (!pool)
        return nullptr;
    SceneObject* instance = pool->GetInstance();
    if (!instance)
        Report(LogLevel::Warning, " Pool '" + NameOf(pool->Entry()) +
                                      "' could not provide an instance. Check 'allowGrowth' setting.");
    return instance;
}

std::vector<SceneObject*> PoolingController::GetInstances(const SO_PoolEntryID* entryId, int amount)
{
    std::vector<SceneObject*> instances;
    Pool* pool = RequestedPool(entryId);
    if (!pool)
        return instances;
    // An amount of 0 or less gives an empty list. If the pool runs dry, the instances taken so far
    // are still returned and stay busy.
    while (static_cast<int>(instances.size()) < amount)
    {
        SceneObject* instance = pool->GetInstance();
        if (!instance)
        {
            Report(LogLevel::Warning,
                   " Pool '" + NameOf(pool->Entry()) +
                       "' could not provide enough instances. Check 'allowGrowth' setting.");
            break;
        }
        instances.push_back(instance);
    }
    return instances;
}

void PoolingController::ReportInstanceWithout(const SceneObject& instance, const SO_PoolEntryID& entryId,
                                              const std::string& typeName) const
{
    Report(LogLevel::Warning, " Instance '" + instance.Name() + "' of pool entry '" + entryId.Name() +
                                  "' does not have component '" + typeName + "'.");
}

// Taking back

void PoolingController::ReturnInstance(SceneObject* instance)
{
    if (!Engine::IsAlive(instance))
    {
        Report(LogLevel::Error, " Can't return instance that is null.");
        return;
    }
    auto* storage = instance->GetComponent<PoolIDStorage>();
    if (!storage)
    {
        Report(LogLevel::Error, " Can't return '" + instance->Name() + "', missing component PoolIDStorage.");
        return;
    }
    ReturnInstance(storage);
}

void PoolingController::ReturnInstance(PoolIDStorage* storage)
{
    if (!Engine::IsAlive(storage))
    {
        Report(LogLevel::Error, " Can't return instance, PoolIDStorage is null.");
        return;
    }
    Pool* pool = FindPool(storage->id.Get());
    // An instance made by an earlier pool of the same ID belongs to no pool any more.
    bool madeElsewhere = pool && storage->PoolNo() >= 0 && storage->PoolNo() != pool->PoolNo();
    // If pool 0 is removed and its ID is added again as pool 3, an instance stamped 0 is destroyed
    // here and one stamped 3 goes back to its pool. A stamp of -1 is no mismatch; the pool then
    // decides by its busy set.
    if (pool && !madeElsewhere)
    {
        pool->ReturnInstance(storage->GetSceneObject());
        return;
    }
    Report(LogLevel::Info,
           " Missing pool for ID '" + NameOf(storage->id.Get()) + "'.\nDestroying instance instead.");
    Engine::Object::Destroy(storage->GetSceneObject());
}

// Numbers

bool PoolingController::TryGetPoolNo(const SO_PoolEntryID* id, int& poolNo) const
{
    const Pool* pool = FindPool(id);
    poolNo = pool ? pool->PoolNo() : -1;
    return pool != nullptr;
}

bool PoolingController::TryGetPoolEntryId(int poolNo, SO_PoolEntryID*& poolEntryId) const
{
    // An entry that has lost its ID also ends in null and false.
    const Pool* pool = PoolWithNo(poolNo);
    poolEntryId = pool ? pool->Entry()->ID() : nullptr;
    return poolEntryId != nullptr;
}

// Logging

void PoolingController::Report(LogLevel level, const std::string& message, bool withName) const
{
    Engine::Log::Write(level, Extensions::ObjectExtensions::GetDebugPrefix(*this, withName) + message, this);
}

void PoolingController::Debug(const std::string& message) const
{
    // The switch is tested only here, so callers build their text even when it is off.
    if (m_printAllDebugInfo)
        Report(LogLevel::Info, message, false);
}

} // namespace Zemu::Pooling
