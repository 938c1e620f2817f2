/*
 * Passes reads and writes of one integer parameter to the controller; without one, writes do
 * nothing.
 */
#include "framework/ui/animator/AnimatorInt.h"

#include "engine/animation/Animator.h"

namespace Zemu::Animation
{

AnimatorInt::AnimatorInt(Engine::Animator* controller, std::string name)
    : AnimatorVariable(controller, std::move(name))
{
    // Done here because virtual calls made during the base constructor would not reach this
    // class's overrides.
    Refresh();
}

void AnimatorInt::Describe(Engine::TypeBuilder<AnimatorInt>& type)
{
    type.Base<AnimatorVariable<int>>();
}

int AnimatorInt::GetValue()
{
    Engine::Animator* controller = Animator();
    return controller ? controller->GetInteger(ID()) : 0;
}

void AnimatorInt::SetValue(int value)
{
    if (Engine::Animator* controller = Animator())
        controller->SetInteger(ID(), value);
}

} // namespace Zemu::Animation
