/*
 * Registers the wrapper's seven value fields for reflection, each under its own member name and
 * with public access.
 */
#include "framework/services/collections/SerializationWrapper.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Zemu::Collections
{

void SerializationWrapper::Describe(Engine::TypeBuilder<SerializationWrapper>& type)
{
    constexpr auto PUBLIC = Engine::FieldAccess::Public;
    // The empty braces fill the attribute parameter, which has to be given to reach the access
    // argument after it.
    type.Field("b", &SerializationWrapper::b, {}, PUBLIC)
        .Field("i", &SerializationWrapper::i, {}, PUBLIC)
        .Field("f", &SerializationWrapper::f, {}, PUBLIC)
        .Field("s", &SerializationWrapper::s, {}, PUBLIC)
        .Field("v3", &SerializationWrapper::v3, {}, PUBLIC)
        .Field("col", &SerializationWrapper::col, {}, PUBLIC)
        .Field("obj", &SerializationWrapper::obj, {}, PUBLIC);
}

} // namespace Zemu::Collections
