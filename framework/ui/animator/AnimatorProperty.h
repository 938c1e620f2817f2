#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "engine/reflection/TypeInfo.h"

#include <initializer_list>
#include <string>

namespace Zemu::Animation
{

/// A handle to one parameter of an animation controller, addressed by name and hashed once.
class AnimatorProperty
{
public:
    virtual ~AnimatorProperty() = default;

    static void Describe(Engine::TypeBuilder<AnimatorProperty>& type);

    /// Sets controller on every handle given.
    static void SetAnimators(Engine::Animator* controller, std::initializer_list<AnimatorProperty*> handles);

    virtual Engine::Animator* Animator() const { return m_animator.Get(); }
    virtual void SetAnimator(Engine::Animator* controller) { m_animator = controller; }
    /// The name's hash, computed on the first read (and again while it is 0).
    virtual int ID();
    const std::string& Name() const { return m_name; }
    /// A controller is set and the name is not blank.
    bool IsConfigured() const;

protected:
    AnimatorProperty() = default;
    explicit AnimatorProperty(std::string name) : m_name(std::move(name)) {}
    AnimatorProperty(Engine::Animator* controller, std::string name);
    AnimatorProperty(const AnimatorProperty&) = default;
    AnimatorProperty& operator=(const AnimatorProperty&) = default;

    /// The stored id, 0 while not computed.
    int m_id = 0;

private:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_name;
};

} // namespace Zemu::Animation
