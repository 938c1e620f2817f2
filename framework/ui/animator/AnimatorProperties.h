#pragma once

#include "framework/ui/animator/AnimatorProperty.h"

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DynamicValue.h"

#include <string>
#include <vector>

namespace Zemu::Animation
{

/// Base of a component that owns a controller and a set of parameter handles and sets them by name, id or
/// handle with a check of the value's type. Its callbacks run before those of components of default order.
class AnimatorProperties : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AnimatorProperties>& type);

    Engine::Animator* Animator() const { return m_animator.Get(); }

    // Lookup
    bool ContainsProperty(const std::string& name);
    /// True when a handle of GetProperties has that ID.
    bool ContainsProperty(int id);
    bool TryGetProperty(const std::string& name, AnimatorProperty*& property);
    /// The first handle of GetProperties with that ID.
    bool TryGetProperty(int id, AnimatorProperty*& property);

    // Setting
    void SetProperty(const std::string& name, const Engine::DynamicValue& value);
    /// Warns when no handle has that ID.
    void SetProperty(int id, const Engine::DynamicValue& value);
    /// A float, integer or boolean handle takes a value of its type through its change check, a trigger a
    /// boolean (true invokes, false resets), a layer weight nothing; a missing handle or value is warned
    /// about and a value of another type logged as an error.
    void SetProperty(AnimatorProperty* property, const Engine::DynamicValue& value);

protected:
    void Awake() override {}
    /// The handles it owns.
    virtual std::vector<AnimatorProperty*> GetProperties() = 0;

private:
    /// Gives value to the handle of kind Handle as a Value; false when value is not a Value.
    template <class Handle, class Value>
    bool Give(AnimatorProperty* property, const Engine::DynamicValue& value);
    void LogTypeMismatch(AnimatorProperty* property, const Engine::DynamicValue& value,
                         const std::string& expected);

    Engine::Ref<Engine::Animator> m_animator;
};

} // namespace Zemu::Animation
