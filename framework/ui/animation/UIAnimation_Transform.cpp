/*
 * Connects one animated value to one member of a transform, chosen by the step's type and, for
 * vectors, by the axis. SetStartValue reads the member's present value into startValue through
 * Read, and ApplyTValue puts tValue back through Write, so the two private switches must cover the
 * same types. A type they do not handle is logged, and an invalid_argument thrown on the way
 * becomes a logged warning, so neither leaves the step as an exception.
 */
#include "framework/ui/animation/UIAnimation_Transform.h"

#include "framework/core/extensions/TransformExtensions.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Zemu::UI::Animation
{

namespace
{

using Extensions::TransformExtensions;

/// Degrees in (-180, 180].
float SignedDegrees(float degrees)
{
    // One subtraction is enough for angles in 0..360: 270 becomes -90, while 180 stays 180.
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

void UIAnimation_Transform::Describe(Engine::TypeBuilder<UIAnimation_Transform>& type)
{
    type.Base<UIAnimation_Base<Engine::Transform, TransformPropertyTypes>>().Field(
        "axis", &UIAnimation_Transform::axis, {}, Engine::FieldAccess::Public);
}

std::string UIAnimation_Transform::GetLinkedMemberName() const
{
    switch (type)
    {
    case TransformPropertyTypes::SceneObjectActive:
        return "activeSelf";
    case TransformPropertyTypes::Position:
        return "position";
    case TransformPropertyTypes::LocalPosition:
        return "localPosition";
    case TransformPropertyTypes::Rotation:
        return "rotation";
    case TransformPropertyTypes::LocalRotation:
        return "localRotation";
    case TransformPropertyTypes::LocalScale:
        return "localScale";
    case TransformPropertyTypes::SiblingIndex:
        return "GetSiblingIndex";
    }
    return {};
}

Engine::DynamicValue UIAnimation_Transform::GetTargetValueFromWrapper() const
{
    // The field picked has the kind that Write later asks for: b for the active flag, f for a
    // single axis, i for the sibling index.
    switch (type)
    {
    case TransformPropertyTypes::SceneObjectActive:
        return targetValue.b;
    case TransformPropertyTypes::Position:
    case TransformPropertyTypes::LocalPosition:
    case TransformPropertyTypes::Rotation:
    case TransformPropertyTypes::LocalRotation:
    case TransformPropertyTypes::LocalScale:
        return targetValue.f;
    case TransformPropertyTypes::SiblingIndex:
        return targetValue.i;
    }
    LogUnhandledType("GetTargetValueFromWrapper");
    return {};
}

void UIAnimation_Transform::SetStartValue()
{
    if (!component)
        return;
    try
    {
        // Read yields nothing for an unhandled type; startValue then keeps what it held, as it
        // does when the read throws.
        Engine::DynamicValue read = Read(*component);
        if (read.IsNothing())
            LogUnhandledType("SetStartValue");
        else
            startValue = read;
    }
    catch (const std::invalid_argument& error)
    {
        LogStepWarning(error.what());
    }
}

void UIAnimation_Transform::ApplyTValue()
{
    // This leaves silently before the type is looked at, so an unhandled type is logged only once
    // there is a value to write.
    if (!component || tValue.CountsAsNothing())
        return;
    try
    {
        if (!Write(*component, tValue))
            LogUnhandledType("ApplyTValue");
    }
    catch (const std::invalid_argument& error)
    {
        LogStepWarning(error.what());
    }
}

Engine::DynamicValue UIAnimation_Transform::Read(const Engine::Transform& transform) const
{
    switch (type)
    {
    case TransformPropertyTypes::SceneObjectActive:
        return transform.GetSceneObject()->ActiveSelf();
    case TransformPropertyTypes::Position:
        return TransformExtensions::GetPosition(transform, axis);
    case TransformPropertyTypes::LocalPosition:
        return TransformExtensions::GetLocalPosition(transform, axis);
    case TransformPropertyTypes::Rotation:
        // With signed angles, a turn from 350 degrees to a target of 10 starts at -10 and covers
        // 20 degrees instead of 340.
        return SignedDegrees(TransformExtensions::GetRotation(transform, axis));
    case TransformPropertyTypes::LocalRotation:
        return SignedDegrees(TransformExtensions::GetLocalRotation(transform, axis));
    case TransformPropertyTypes::LocalScale:
        return TransformExtensions::GetLocalScale(transform, axis);
    case TransformPropertyTypes::SiblingIndex:
        return transform.SiblingIndex();
    }
    return {};
}

bool UIAnimation_Transform::Write(Engine::Transform& transform, const Engine::DynamicValue& value) const
{
    float number = value.GetOr<float>();
    switch (type)
    {
    case TransformPropertyTypes::SceneObjectActive:
        transform.GetSceneObject()->SetActive(value.GetOr<bool>());
        return true;
    case TransformPropertyTypes::Position:
        TransformExtensions::SetPosition(transform, axis, number);
        return true;
    case TransformPropertyTypes::LocalPosition:
        TransformExtensions::SetLocalPosition(transform, axis, number);
        return true;
    case TransformPropertyTypes::Rotation:
        TransformExtensions::SetRotation(transform, axis, number);
        return true;
    case TransformPropertyTypes::LocalRotation:
        TransformExtensions::SetLocalRotation(transform, axis, number);
        return true;
    case TransformPropertyTypes::LocalScale:
        TransformExtensions::SetLocalScale(transform, axis, number);
        return true;
    case TransformPropertyTypes::SiblingIndex:
    {
        Engine::Transform* parent = transform.Parent();
        // Without a parent the value serves as its own upper bound, so only the lower limit
        // applies: 7 stays 7 and -3 becomes 0. Under a parent with 4 children, 9 becomes 4. The
        // inner max keeps the upper bound from falling below 0, which std::clamp requires.
        int highest = parent ? parent->ChildCount() : value.GetOr<int>();
        transform.SetSiblingIndex(std::clamp(value.GetOr<int>(), 0, std::max(highest, 0)));
        return true;
    }
    }
    return false;
}

} // namespace Zemu::UI::Animation
