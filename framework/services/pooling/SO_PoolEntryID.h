#pragma once

#include "engine/files/DataAsset.h"

namespace Zemu::Pooling
{

/// The identity of a pool: pools are looked up by this asset object. It holds no fields.
class SO_PoolEntryID : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_PoolEntryID>& type);
};

} // namespace Zemu::Pooling
