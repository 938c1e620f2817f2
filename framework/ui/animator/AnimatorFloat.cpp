/*
 * Passes reads and writes of one float parameter to the controller, directly or damped; without a
 * controller, writes do nothing.
 */
#include "framework/ui/animator/AnimatorFloat.h"

#include "engine/animation/Animator.h"

namespace Zemu::Animation
{

AnimatorFloat::AnimatorFloat(Engine::Animator* controller, std::string name)
    : AnimatorVariable(controller, std::move(name))
{
    Refresh();
}

void AnimatorFloat::Describe(Engine::TypeBuilder<AnimatorFloat>& type)
{
    type.Base<AnimatorVariable<float>>();
}

float AnimatorFloat::GetValue()
{
    Engine::Animator* controller = Animator();
    return controller ? controller->GetFloat(ID()) : 0;
}

void AnimatorFloat::SetValue(float value)
{
    if (Engine::Animator* controller = Animator())
        controller->SetFloat(ID(), value);
}

void AnimatorFloat::SetValue(float value, float damp, float delta)
{
    // One call makes a single damped step, so the parameter approaches value only through repeated
    // calls, typically one a frame.
    if (Engine::Animator* controller = Animator())
        controller->SetFloat(ID(), value, damp, delta);
}

} // namespace Zemu::Animation
