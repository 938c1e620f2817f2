#pragma once

#include "framework/ui/animator/AnimatorProperty.h"

#include "engine/reflection/FieldCodec.h"

#include <string>

namespace Zemu::Animation
{

/// A handle to a parameter of value type T that keeps a copy of the value and writes the controller only
/// when the value changes. The copy follows the controller at construction with a controller, at
/// SetAnimator, at Refresh and at each SetValueIfDifferent.
template <class T>
class AnimatorVariable : public AnimatorProperty
{
public:
    static void Describe(Engine::TypeBuilder<AnimatorVariable<T>>& type)
    {
        type.template Base<AnimatorProperty>().Field("_value", &AnimatorVariable::m_value);
    }

    /// The kept copy.
    T Value() const { return m_value; }
    /// Reads the controller; when it differs from value, keeps value and writes it.
    void SetValueIfDifferent(T value)
    {
        Refresh();
        if (m_value == value)
            return;
        m_value = value;
        SetValue(value);
    }
    void SetAnimator(Engine::Animator* controller) override
    {
        AnimatorProperty::SetAnimator(controller);
        Refresh();
    }
    /// Reads the parameter from the controller.
    virtual T GetValue() = 0;
    /// Writes the parameter to the controller; nothing without one.
    virtual void SetValue(T value) = 0;
    void Refresh() { m_value = GetValue(); }

protected:
    using AnimatorProperty::AnimatorProperty;

    T m_value{};
};

} // namespace Zemu::Animation
