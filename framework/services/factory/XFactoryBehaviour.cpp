/*
 * Describes the marker's key to the reflection system as a field on top of Behaviour.
 */
#include "framework/services/factory/XFactoryBehaviour.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Factory
{

void XFactoryBehaviour::Describe(Engine::TypeBuilder<XFactoryBehaviour>& type)
{
    type.Base<Engine::Behaviour>().Field("_type", &XFactoryBehaviour::m_type);
}

} // namespace Zemu::Factory
