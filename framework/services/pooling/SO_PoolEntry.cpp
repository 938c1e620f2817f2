/*
 * Describes the stored fields of a pool definition and corrects the start amount once the asset is
 * loaded.
 */
#include "framework/services/pooling/SO_PoolEntry.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::Pooling
{

void SO_PoolEntry::Describe(Engine::TypeBuilder<SO_PoolEntry>& type)
{
    type.Base<Engine::DataAsset>()
        .Field("_id", &SO_PoolEntry::m_id)
        .Field("_template", &SO_PoolEntry::m_template)
        .Field("_startAmount", &SO_PoolEntry::m_startAmount, {{"Min", "0"}})
        .Field("allowGrowth", &SO_PoolEntry::allowGrowth, {}, Engine::FieldAccess::Public);
}

void SO_PoolEntry::OnAfterLoad()
{
    // A stored -3 becomes 0, which keeps the range that StartAmount promises.
    m_startAmount = std::max(m_startAmount, 0);
}

} // namespace Zemu::Pooling
