/*
 * Describes a collection's stored entry list and hands it out as plain pointers.
 */
#include "framework/services/pooling/SO_PoolEntryCollection.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Pooling
{

void SO_PoolEntryCollection::Describe(Engine::TypeBuilder<SO_PoolEntryCollection>& type)
{
    type.Base<Engine::DataAsset>().Field("_poolEntries", &SO_PoolEntryCollection::m_poolEntries);
}

std::vector<SO_PoolEntry*> SO_PoolEntryCollection::GetEntries() const
{
    std::vector<SO_PoolEntry*> entries;
    // Empty slots are dropped here, so the controller writes no missing-entry warning for them,
    // unlike for its own entries.
    for (const Engine::Ref<SO_PoolEntry>& entry : m_poolEntries)
        if (SO_PoolEntry* present = entry.Get())
            entries.push_back(present);
    return entries;
}

} // namespace Zemu::Pooling
