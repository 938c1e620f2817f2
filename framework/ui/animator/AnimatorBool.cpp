/*
 * Passes reads and writes of one boolean parameter to the controller, addressed by the base
 * class's ID; without a controller, writes do nothing.
 */
#include "framework/ui/animator/AnimatorBool.h"

#include "engine/animation/Animator.h"

namespace Zemu::Animation
{

AnimatorBool::AnimatorBool(Engine::Animator* controller, std::string name)
    : AnimatorVariable(controller, std::move(name))
{
    Refresh();
}

void AnimatorBool::Describe(Engine::TypeBuilder<AnimatorBool>& type)
{
    type.Base<AnimatorVariable<bool>>();
}

bool AnimatorBool::GetValue()
{
    Engine::Animator* controller = Animator();
    return controller ? controller->GetBool(ID()) : false;
}

void AnimatorBool::SetValue(bool value)
{
    if (Engine::Animator* controller = Animator())
        controller->SetBool(ID(), value);
}

void AnimatorBool::Toggle()
{
    // Refreshing first makes the negation start from the controller's present state, not an older
    // read.
    Refresh();
    SetValue(!m_value);
}

} // namespace Zemu::Animation
