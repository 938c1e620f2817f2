#pragma once

#include "engine/reflection/MethodArgument.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

namespace Engine
{

class Object;
class SerializeContext;
class DeserializeContext;

/// One method of a described class that listeners set in scene data call by name: at most one parameter,
/// the result ignored. Declared in Describe with `type.Method("Name", &T::Method)`.
/// A listener passes the method the argument of the list it sits in (when the list raises one value of the
/// parameter's type) or a fixed argument stored with it (when the parameter's type has a stored form).
class MethodInfo
{
public:
    /// Calls the method on target with the parameter's value at argument (null: its default value).
    using Call = std::function<void(Object& target, const void* argument)>;
    /// Calls the method on target with a fixed argument of the stored parameter type.
    using FixedCall = std::function<void(Object& target, const MethodArgument& argument)>;
    using ArgumentReader = std::function<MethodArgument(const nlohmann::json& stored, DeserializeContext&)>;
    using ArgumentWriter = std::function<nlohmann::json(const MethodArgument& argument, SerializeContext&)>;

    /// Made by TypeBuilder::Method. parameterType and storedType are void without a parameter; a reader
    /// and writer exist when fixed arguments can be stored.
    MethodInfo(std::string name, std::type_index parameterType, std::string parameterTypeName,
               std::type_index storedType, Call call, FixedCall fixedCall, ArgumentReader reader,
               ArgumentWriter writer);

    // Description
    const std::string& Name() const { return m_name; }
    bool HasParameter() const { return m_parameterType != typeid(void); }
    /// The parameter's type without reference and const (void without a parameter).
    std::type_index ParameterType() const { return m_parameterType; }
    /// The parameter type's name as messages print it ("Int32", "SceneObject*").
    const std::string& ParameterTypeName() const { return m_parameterTypeName; }
    /// The type a fixed argument holds: the parameter's, or Ref<U> for a pointer to an engine object U.
    std::type_index StoredArgumentType() const { return m_storedType; }
    /// True when a fixed argument can be stored with a listener.
    bool CanStoreArgument() const { return HasParameter() && static_cast<bool>(m_reader); }

    // Calling
    /// target must be of the declaring class (else nothing happens); argument points to a value of
    /// ParameterType, null passes its default value.
    void Invoke(Object& target, const void* argument = nullptr) const { m_call(target, argument); }
    /// Calls with a fixed argument of StoredArgumentType (an empty or other one passes the default value).
    void InvokeFixed(Object& target, const MethodArgument& argument) const { m_fixedCall(target, argument); }

    // Stored fixed arguments
    /// The argument stored; empty when none can be stored.
    MethodArgument ReadArgument(const nlohmann::json& stored, DeserializeContext& context) const;
    /// The stored form of argument (null when none can be stored).
    nlohmann::json WriteArgument(const MethodArgument& argument, SerializeContext& context) const;

private:
    std::string m_name;
    std::type_index m_parameterType;
    std::string m_parameterTypeName;
    std::type_index m_storedType;
    Call m_call;
    FixedCall m_fixedCall;
    ArgumentReader m_reader;
    ArgumentWriter m_writer;
};

} // namespace Engine
