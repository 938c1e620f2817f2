/*
 * Turns a listener's fixed argument into JSON and back by forwarding to the reader and writer
 * given at construction, and yields an empty argument or null JSON when the method cannot store
 * one.
 */
#include "engine/reflection/MethodInfo.h"

#include <nlohmann/json.hpp>

namespace Engine
{

MethodInfo::MethodInfo(std::string name, std::type_index parameterType, std::string parameterTypeName,
                       std::type_index storedType, Call call, FixedCall fixedCall, ArgumentReader reader,
                       ArgumentWriter writer)
    : m_name(std::move(name)), m_parameterType(parameterType),
      m_parameterTypeName(std::move(parameterTypeName)), m_storedType(storedType), m_call(std::move(call)),
      m_fixedCall(std::move(fixedCall)), m_reader(std::move(reader)), m_writer(std::move(writer))
{
}

MethodArgument MethodInfo::ReadArgument(const nlohmann::json& stored, DeserializeContext& context) const
{
    return CanStoreArgument() ? m_reader(stored, context) : MethodArgument();
}

nlohmann::json MethodInfo::WriteArgument(const MethodArgument& argument, SerializeContext& context) const
{
    // CanStoreArgument tests only the reader, so a reader has to come with a writer: calling an
    // empty std::function throws std::bad_function_call.
    return CanStoreArgument() ? m_writer(argument, context) : nlohmann::json();
}

} // namespace Engine
