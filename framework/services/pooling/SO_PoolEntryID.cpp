/*
 * Describes the ID asset with its base alone, as it has no fields.
 */
#include "framework/services/pooling/SO_PoolEntryID.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu::Pooling
{

void SO_PoolEntryID::Describe(Engine::TypeBuilder<SO_PoolEntryID>& type)
{
    type.Base<Engine::DataAsset>();
}

} // namespace Zemu::Pooling
