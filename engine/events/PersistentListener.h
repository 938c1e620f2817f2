#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflection/MethodArgument.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <typeindex>

namespace Engine
{

class MethodInfo;
class SerializeContext;
class DeserializeContext;

/// One listener set in scene data: a target (an object of the same document or a packed resource), a
/// method registered on the target's class, and the fixed argument stored with it, if any. Stored as
/// {"target": reference, "method": name, "argument": value}.
class PersistentListener
{
public:
    /// A listener calling method (null: nothing) on target; see Resolve.
    PersistentListener(Ref<Object> target, std::string methodName, const MethodInfo* method = nullptr,
                       MethodArgument argument = {});
    /// Finds methodName on target's class; an unknown method, or an argument of another type than the
    /// method stores, is logged and leaves the listener calling nothing or without that argument.
    static PersistentListener Resolve(Ref<Object> target, std::string methodName,
                                      MethodArgument argument = {});

    // Reading
    /// The target, or null when it is missing or destroyed.
    Object* Target() const { return m_target.Get(); }
    const std::string& MethodName() const { return m_methodName; }
    /// The method on the target's class, or null when the class registers none of that name.
    const MethodInfo* Method() const { return m_method; }
    const MethodArgument& Argument() const { return m_argument; }

    // Calling
    /// True when a list raising one value of type raised (void: none or several values) can call the
    /// method: it takes nothing, has its fixed argument, or takes that type. Logs why not.
    bool CanBeCalledWith(std::type_index raised) const;
    /// Calls the method with the fixed argument when there is one, else with the raised value at raised
    /// (of type raisedType) when the method takes it, else without argument. Nothing while the target is
    /// missing or the method unknown.
    void Call(const void* raised, std::type_index raisedType) const;

    // Stored form
    nlohmann::json Write(SerializeContext& context) const;
    /// The listener stored describes; problems are logged and leave it calling nothing.
    static PersistentListener Read(const nlohmann::json& stored, DeserializeContext& context);

private:
    Ref<Object> m_target;
    std::string m_methodName;
    const MethodInfo* m_method = nullptr;
    MethodArgument m_argument;
};

} // namespace Engine
