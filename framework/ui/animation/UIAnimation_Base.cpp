/*
 * Moves one animation step from the value its member had at the start to its target.
 * PrepareAnimation has to run before the frame calls to Animate, which first waits out the delay,
 * then moves lerpT towards 1, works out tValue and has the derived type write it through
 * ApplyTValue. Finish skips the delay and the blend.
 */
#include "framework/ui/animation/UIAnimation_Base.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Zemu::UI::Animation
{

void UIAnimation_Base<>::Describe(Engine::TypeBuilder<UIAnimation_Base<>>& type)
{
    using Engine::FieldAccess;
    type.Field("targetValue", &UIAnimation_Base::targetValue, {}, FieldAccess::Public)
        .Field("delay", &UIAnimation_Base::delay, {}, FieldAccess::Public)
        .Field("duration", &UIAnimation_Base::duration, {}, FieldAccess::Public)
        .Field("interpolation", &UIAnimation_Base::interpolation, {}, FieldAccess::Public);
}

void UIAnimation_Base<>::PrepareAnimation()
{
    lerpT = 0;
    delayLeft = delay;
    SetStartValue();
}

bool UIAnimation_Base<>::Animate(bool useUnscaledTime)
{
    if (IsFinished())
        return true;
    float dt = useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (delayLeft > 0)
    {
        delayLeft -= dt;
        // The start value is read again when the wait ends, so a change made to the member
        // meanwhile counts. With a delay of 0.5 and frames of 0.3, delayLeft goes to 0.2, then
        // -0.1, and movement starts on the third frame.
        if (delayLeft <= 0)
            SetStartValue();
        return false;
    }
    // A zero duration would divide by zero, so it goes straight to 1. The clamp makes the last
    // value exactly 1, which IsFinished compares against: with a duration of 0.5 and frames of
    // 0.2, lerpT runs 0.4, 0.8, 1.
    lerpT = duration == 0 ? 1 : Engine::Mathf::Clamp01(lerpT + dt / duration);
    Engine::DynamicValue target = TargetValue();
    // Where TryLerp reports failure, the member holds its start value until lerpT reaches 1, then
    // jumps to the target.
    if (!Helpers::ZemuMath::TryLerp(startValue, target, tValue, lerpT, interpolation))
        tValue = lerpT < 1 ? startValue : target;
    ApplyTValue();
    return IsFinished();
}

void UIAnimation_Base<>::Finish()
{
    delayLeft = 0;
    lerpT = 1;
    tValue = TargetValue();
    ApplyTValue();
}

bool UIAnimation_Base<>::IsInterpolationSupported() const
{
    Engine::DynamicValue target = TargetValue();
    switch (target.Kind())
    {
    case Engine::ValueKind::Float:
    case Engine::ValueKind::Color:
    case Engine::ValueKind::Vector3:
        return true;
    case Engine::ValueKind::Nothing:
    case Engine::ValueKind::Int:
    case Engine::ValueKind::Bool:
    case Engine::ValueKind::Text:
    case Engine::ValueKind::ObjectReference:
        return false;
    default:
        LogStepWarning("Function 'IsInterpolationSupported' does not handle Data-Type '" + target.KindName() +
                       "'.");
        return false;
    }
}

void UIAnimation_Base<>::LogUnhandledType(std::string_view function, const std::string& typeName) const
{
    LogStepWarning("Function '" + std::string(function) + "' does not handle Type '" + typeName + "'.");
}

void UIAnimation_Base<>::LogStepWarning(std::string_view message) const
{
    Helpers::ZemuLogger::LogWarning(*this, message);
}

} // namespace Zemu::UI::Animation
