/*
 * Binds a target and a method name, given in code or read from JSON, to a reflected method and
 * calls it. Resolve and Read look the method up once; Call fetches the target anew each time and
 * chooses between the stored argument, the raised value and no argument. A record whose target or
 * method is not found keeps its method name for saving and does nothing when called.
 */
#include "engine/events/PersistentListener.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{

/// The described class of target (a component's class is described when it is added, scene objects
/// before the first one is made).
const TypeInfo* TypeOf(const Object& target)
{
    return TypeInfo::Find(typeid(target));
}

// Returns null silently for a missing or destroyed target, but logs when a live one has no such
// method or its class is not described.
const MethodInfo* FindMethod(const Object* target, const std::string& name)
{
    if (!IsAlive(target))
        return nullptr;
    const TypeInfo* type = TypeOf(*target);
    const MethodInfo* method = type ? type->Method(name) : nullptr;
    if (!method)
        Log::Error("ListenerList: '" + TypeName::Of(typeid(*target)) + "' has no method '" + name +
                   "' for a listener.");
    return method;
}

} // namespace

PersistentListener::PersistentListener(Ref<Object> target, std::string methodName, const MethodInfo* method,
                                       MethodArgument argument)
    : m_target(std::move(target)), m_methodName(std::move(methodName)), m_method(method),
      m_argument(std::move(argument))
{
}

PersistentListener PersistentListener::Resolve(Ref<Object> target, std::string methodName,
                                               MethodArgument argument)
{
    const MethodInfo* method = FindMethod(target.Get(), methodName);
    // An argument of the wrong type is dropped while the method stays bound, so a method with a
    // parameter can still receive the raised value.
    if (method && !argument.IsEmpty() && argument.Type() != method->StoredArgumentType())
    {
        Log::Error("ListenerList: the argument given for '" + methodName + "' is no '" +
                   method->ParameterTypeName() + "'.");
        argument = {};
    }
    return PersistentListener(std::move(target), std::move(methodName), method, std::move(argument));
}

bool PersistentListener::CanBeCalledWith(std::type_index raised) const
{
    // A listener without a method passes as well: Call ignores it, and the message below needs a
    // method to name the parameter type.
    if (!m_method || !m_method->HasParameter() || !m_argument.IsEmpty() ||
        m_method->ParameterType() == raised)
        return true;
    Log::Error("ListenerList: the method '" + m_methodName + "' takes a '" + m_method->ParameterTypeName() +
               "' that the list does not pass; store an argument with the listener.");
    return false;
}

void PersistentListener::Call(const void* raised, std::type_index raisedType) const
{
    Object* target = m_target.Get();
    if (!target || !m_method)
        return;
    // A stored argument wins over the raised value: with 5 stored, a method taking an int gets 5
    // even when the list raises 7.
    if (!m_argument.IsEmpty())
        m_method->InvokeFixed(*target, m_argument);
    else if (m_method->HasParameter() && m_method->ParameterType() == raisedType)
        m_method->Invoke(*target, raised);
    else if (!m_method->HasParameter())
        m_method->Invoke(*target);
}

nlohmann::json PersistentListener::Write(SerializeContext& context) const
{
    nlohmann::json stored = {{"target", context.WriteReference(m_target.Get())}, {"method", m_methodName}};
    if (m_method && !m_argument.IsEmpty())
        stored["argument"] = m_method->WriteArgument(m_argument, context);
    return stored;
}

PersistentListener PersistentListener::Read(const nlohmann::json& stored, DeserializeContext& context)
{
    if (!stored.is_object())
        return PersistentListener(nullptr, {});
    auto target = stored.find("target");
    Object* object = target == stored.end() ? nullptr : context.ReadReference(*target);
    std::string methodName = stored.value("method", std::string());
    if (!object)
    {
        // An absent or null target is accepted quietly; only a reference that is present but leads
        // to no object is logged.
        if (target != stored.end() && !target->is_null())
            Log::Error("ListenerList: the target of the listener calling '" + methodName + "' is missing.");
        return PersistentListener(nullptr, std::move(methodName));
    }
    // Resolved without an argument first, because the method found here decides how the stored
    // argument is read.
    PersistentListener listener = Resolve(object, std::move(methodName));
    auto argument = stored.find("argument");
    if (argument == stored.end() || !listener.m_method)
        return listener;
    if (!listener.m_method->CanStoreArgument())
    {
        Log::Error("ListenerList: no argument can be stored for '" + listener.m_methodName + "'.");
        return listener;
    }
    listener.m_argument = listener.m_method->ReadArgument(*argument, context);
    return listener;
}

} // namespace Engine
