/*
 * Sets or clears a controller's trigger by the handle's hashed ID, asking Animator() at each call,
 * so a controller replaced through SetAnimator is used from the next call on.
 */
#include "framework/ui/animator/AnimatorTrigger.h"

#include "engine/animation/Animator.h"

namespace Zemu::Animation
{

void AnimatorTrigger::Describe(Engine::TypeBuilder<AnimatorTrigger>& type)
{
    type.Base<AnimatorProperty>();
}

void AnimatorTrigger::Invoke()
{
    if (Engine::Animator* controller = Animator())
        controller->SetTrigger(ID());
}

void AnimatorTrigger::Reset()
{
    if (Engine::Animator* controller = Animator())
        controller->ResetTrigger(ID());
}

} // namespace Zemu::Animation
