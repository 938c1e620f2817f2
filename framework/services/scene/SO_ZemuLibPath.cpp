/*
 * Registers the asset type under its base, without fields of its own.
 */
#include "framework/services/scene/SO_ZemuLibPath.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

void SO_ZemuLibPath::Describe(Engine::TypeBuilder<SO_ZemuLibPath>& type)
{
    type.Base<Engine::DataAsset>();
}

} // namespace Zemu
