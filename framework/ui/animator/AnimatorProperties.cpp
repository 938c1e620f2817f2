/*
 * Routes a loosely typed value to one handle of the set that a derived component supplies through
 * GetProperties. A name is hashed to an ID, the ID is searched for among the handles, and the
 * handle found goes to the pointer overload of SetProperty, which picks the write by the handle's
 * runtime kind. Failures on the way are logged with this component's debug prefix and leave the
 * controller as it was.
 */
#include "framework/ui/animator/AnimatorProperties.h"

#include "framework/ui/animator/AnimatorBool.h"
#include "framework/ui/animator/AnimatorFloat.h"
#include "framework/ui/animator/AnimatorInt.h"
#include "framework/ui/animator/AnimatorTrigger.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

namespace Zemu::Animation
{

void AnimatorProperties::Describe(Engine::TypeBuilder<AnimatorProperties>& type)
{
    type.Base<Engine::Behaviour>().Order(-100).Field("_animator", &AnimatorProperties::m_animator);
}

// Handles answer ID() with the same StringToHash of their own name, so hashing here makes the two
// comparable.
bool AnimatorProperties::ContainsProperty(const std::string& name)
{
    return ContainsProperty(Engine::Animator::StringToHash(name));
}

bool AnimatorProperties::ContainsProperty(int id)
{
    AnimatorProperty* found = nullptr;
    return TryGetProperty(id, found);
}

bool AnimatorProperties::TryGetProperty(const std::string& name, AnimatorProperty*& property)
{
    return TryGetProperty(Engine::Animator::StringToHash(name), property);
}

bool AnimatorProperties::TryGetProperty(int id, AnimatorProperty*& property)
{
    // GetProperties is called anew for each lookup. Null entries are skipped, and of two handles
    // with the same ID the earlier one wins.
    for (AnimatorProperty* handle : GetProperties())
        if (handle && handle->ID() == id)
        {
            property = handle;
            return true;
        }
    // The out parameter is written on failure too, so a caller never keeps a pointer from an
    // earlier lookup.
    property = nullptr;
    return false;
}

void AnimatorProperties::SetProperty(const std::string& name, const Engine::DynamicValue& value)
{
    SetProperty(Engine::Animator::StringToHash(name), value);
}

void AnimatorProperties::SetProperty(int id, const Engine::DynamicValue& value)
{
    AnimatorProperty* property = nullptr;
    if (!TryGetProperty(id, property))
    {
        // Warning here keeps the requested ID in the message; the pointer overload would see only
        // a null handle.
        Engine::Log::Warning(Engine::Format("{0} No property with ID '{1}'.",
                                            Extensions::ObjectExtensions::GetDebugPrefix(*this), id) +
                                 "\nUnable to set the property.",
                             this);
        return;
    }
    SetProperty(property, value);
}

void AnimatorProperties::SetProperty(AnimatorProperty* property, const Engine::DynamicValue& value)
{
    std::string prefix = Extensions::ObjectExtensions::GetDebugPrefix(*this);
    if (!property)
    {
        Engine::Log::Warning(prefix + " Cannot set property NULL.", this);
        return;
    }
    if (value.IsNothing())
    {
        Engine::Log::Warning(prefix + " Can't set value NULL.");
        return;
    }
    // The chain stops at the first kind that matches the handle, even if the value was refused. A
    // float handle given an unreadable value logs one error and is not tried as an integer or
    // boolean.
    if (Give<AnimatorFloat, float>(property, value) || Give<AnimatorInt, int>(property, value) ||
        Give<AnimatorBool, bool>(property, value))
        return;
    if (auto* trigger = dynamic_cast<AnimatorTrigger*>(property))
    {
        // A trigger keeps no value, so the boolean acts as a command.
        const bool* invoke = value.TryGet<bool>();
        if (!invoke)
            LogTypeMismatch(property, value, Engine::TypeName::Of<bool>());
        else if (*invoke)
            trigger->Invoke();
        else
            trigger->Reset();
    }
}

// Returns true when the handle is of kind Handle, whether or not the value could be read as Value;
// false tells the caller to try the next kind.
template <class Handle, class Value>
bool AnimatorProperties::Give(AnimatorProperty* property, const Engine::DynamicValue& value)
{
    auto* handle = dynamic_cast<Handle*>(property);
    if (!handle)
        return false;
    if (const Value* typed = value.TryGet<Value>())
        handle->SetValueIfDifferent(*typed);
    else
        LogTypeMismatch(property, value, Engine::TypeName::Of<Value>());
    return true;
}

// The property must not be null: typeid dereferences it to name the handle's derived class rather
// than AnimatorProperty.
void AnimatorProperties::LogTypeMismatch(AnimatorProperty* property, const Engine::DynamicValue& value,
                                         const std::string& expected)
{
    Engine::Log::Error(
        Engine::Format("{0} Type mismatch - '{1}' with '{2}'",
                       Extensions::ObjectExtensions::GetDebugPrefix(*this),
                       Engine::TypeName::Of(typeid(*property)), value.KindName()) +
            "\n" +
            Engine::Format("A value of type '{0}' can't be read as '{1}'.", value.KindName(), expected),
        this);
}

} // namespace Zemu::Animation
