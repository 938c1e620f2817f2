/*
 * Registers the type name as the wrapper's one described field.
 */
#include "framework/core/values/XTypeWrapper.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu
{

void XTypeWrapper::Describe(Engine::TypeBuilder<XTypeWrapper>& type)
{
    type.Field("_typeName", &XTypeWrapper::m_typeName);
}

} // namespace Zemu
