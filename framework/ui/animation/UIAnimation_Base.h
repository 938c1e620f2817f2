#pragma once

// Sections: the non-generic step (UIAnimation_Base<>), the step of one component kind
// (UIAnimation_Base<TComponent, TEnum>) with its member access by name.

#include "framework/ui/animation/UIMember.h"

#include "framework/services/collections/SerializationWrapper.h"
#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/math/InterpolationType.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/core/DynamicValue.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

#include <span>
#include <string>
#include <string_view>

namespace Zemu::UI::Animation
{

template <class TComponent = void, class TEnum = void>
class UIAnimation_Base;

/// One animation step (written UIAnimation_Base<>): drives one member of one component from the value it
/// has when the step starts to a stored target, after a delay, over a duration, eased. The step is finished
/// exactly when lerpT is 1.
template <>
class UIAnimation_Base<void, void>
{
public:
    virtual ~UIAnimation_Base() = default;

    static void Describe(Engine::TypeBuilder<UIAnimation_Base<>>& type);

    // Running
    /// Progress 0, the whole delay ahead, and the start value read.
    void PrepareAnimation();
    /// Advances the step by one frame (real time with useUnscaledTime, else game time) and writes the
    /// member; true when the step has finished.
    bool Animate(bool useUnscaledTime);
    /// Jumps to the target and writes it.
    void Finish();
    /// Seconds until the step reaches its target.
    float TimeLeft() const { return delayLeft + duration * (1 - lerpT); }
    bool IsFinished() const { return lerpT == 1; }
    Engine::DynamicValue TargetValue() const { return GetTargetValueFromWrapper(); }
    /// True for a float, colour or 3D-vector target; false (some with a warning) for any other kind.
    bool IsInterpolationSupported() const;

    // The member, in slot order
    /// The name of the member the step drives; empty when its type is not handled.
    virtual std::string GetLinkedMemberName() const = 0;
    /// The target as a value of run-time kind: the wrapper's field that fits the member.
    virtual Engine::DynamicValue GetTargetValueFromWrapper() const = 0;
    /// Reads the member into startValue.
    virtual void SetStartValue() = 0;
    /// Writes tValue into the member.
    virtual void ApplyTValue() = 0;

    // Settings
    Collections::SerializationWrapper targetValue;
    /// Seconds before the step starts moving.
    float delay = 0;
    /// Seconds from start to target.
    float duration = 1;
    InterpolationType interpolation = InterpolationType::Smooth;

    // Run state
    /// Delay still to wait.
    float delayLeft = 0;
    /// Progress from 0 to 1.
    float lerpT = 0;
    /// The member's value when the step started.
    Engine::DynamicValue startValue;
    /// The value written this frame.
    Engine::DynamicValue tValue;

protected:
    UIAnimation_Base() = default;
    UIAnimation_Base(const UIAnimation_Base&) = default;
    UIAnimation_Base& operator=(const UIAnimation_Base&) = default;

    /// Logs "Function '{function}' does not handle Type '{name}'." with the step's prefix.
    void LogUnhandledType(std::string_view function, const std::string& typeName) const;
    /// Logs a text with the step's prefix.
    void LogStepWarning(std::string_view message) const;
};

/// A step that drives a member of a TComponent chosen by a TEnum. By default it reaches the member by its
/// name (GetLinkedMemberName) among the component's named members.
template <class TComponent, class TEnum>
class UIAnimation_Base : public UIAnimation_Base<>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_Base<TComponent, TEnum>>& type)
    {
        type.template Base<UIAnimation_Base<>>()
            .Field("component", &UIAnimation_Base::component, {}, Engine::FieldAccess::Public)
            .Field("type", &UIAnimation_Base::type, {}, Engine::FieldAccess::Public);
    }

    // Member access by name
    /// The wrapper's field that the member's declared kind reads; nothing (with a warning) without member.
    Engine::DynamicValue GetTargetValueFromWrapper() const override
    {
        const UIMember<TComponent>* member = FindMember(GetLinkedMemberName());
        if (!member)
        {
            LogStepWarning("Failed to find field or property!");
            return {};
        }
        return FromWrapper(member->declaredKind);
    }
    void SetStartValue() override
    {
        if (!component)
            return;
        if (const UIMember<TComponent>* member = FindMemberOrLogError())
            startValue = member->get(*component);
    }
    /// Writes nothing in place of an empty tValue or one whose text is "null".
    void ApplyTValue() override
    {
        if (!component)
            return;
        const UIMember<TComponent>* member = FindMemberOrLogError();
        if (!member)
            return;
        const std::string* text = tValue.TryGet<std::string>();
        bool none = tValue.CountsAsNothing() || (text && *text == "null");
        member->set(*component, none ? Engine::DynamicValue() : tValue);
    }

    // Settings
    /// The component driven, set in the scene.
    Engine::Ref<TComponent> component;
    /// Which member.
    TEnum type{};

protected:
    /// The members reached by name; none by default.
    virtual std::span<const UIMember<TComponent>> Members() const { return {}; }
    /// The wrapper's field for a member of the declared kind; nothing for other kinds.
    Engine::DynamicValue FromWrapper(Engine::ValueKind declaredKind) const
    {
        using Engine::ValueKind;
        switch (declaredKind)
        {
        case ValueKind::Bool:
            return targetValue.b;
        case ValueKind::Int:
        case ValueKind::EnumValue:
            return targetValue.i;
        case ValueKind::Float:
            return targetValue.f;
        case ValueKind::Text:
            return targetValue.s;
        case ValueKind::Color:
            return targetValue.col;
        case ValueKind::Vector3:
            return targetValue.v3;
        case ValueKind::ObjectReference:
            return targetValue.obj;
        default:
            return {};
        }
    }
    /// Logs that function does not handle the step's type (by its member name).
    void LogUnhandledType(std::string_view function) const
    {
        UIAnimation_Base<>::LogUnhandledType(function, Engine::EnumInfo::ToString(type));
    }

private:
    const UIMember<TComponent>* FindMember(const std::string& name) const
    {
        for (const UIMember<TComponent>& member : Members())
            if (member.name == name)
                return &member;
        return nullptr;
    }
    const UIMember<TComponent>* FindMemberOrLogError() const
    {
        std::string name = GetLinkedMemberName();
        const UIMember<TComponent>* member = FindMember(name);
        if (!member)
            Engine::Log::Error("Could not find public field or property '" + name + "' in component '" +
                               Engine::TypeName::Of<TComponent>() + "'.");
        return member;
    }
};

} // namespace Zemu::UI::Animation
