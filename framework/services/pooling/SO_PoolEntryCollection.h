#pragma once

#include "framework/services/pooling/SO_PoolEntry.h"

#include "engine/base/Ref.h"
#include "engine/files/DataAsset.h"

#include <vector>

namespace Zemu::Pooling
{

/// A group of pool definitions that a scene adds at once.
class SO_PoolEntryCollection : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_PoolEntryCollection>& type);

    /// The entries in order, without the missing ones.
    std::vector<SO_PoolEntry*> GetEntries() const;

private:
    std::vector<Engine::Ref<SO_PoolEntry>> m_poolEntries;
};

} // namespace Zemu::Pooling
