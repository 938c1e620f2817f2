/*
 * Describes a pooled instance's stamp: the pool ID is a field, the pool number is not.
 */
#include "framework/services/pooling/PoolIDStorage.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Pooling
{

void PoolIDStorage::Describe(Engine::TypeBuilder<PoolIDStorage>& type)
{
    type.Base<Engine::Component>().Field("id", &PoolIDStorage::id, {}, Engine::FieldAccess::Public);
}

} // namespace Zemu::Pooling
