/*
 * Reads and writes a layer's weight through the controller, addressing the layer by an index that
 * ID finds from its name when needed.
 */
#include "framework/ui/animator/AnimatorLayerWeight.h"

#include "engine/animation/Animator.h"

namespace Zemu::Animation
{

AnimatorLayerWeight::AnimatorLayerWeight(Engine::Animator* controller, std::string layerName)
    : AnimatorVariable(controller, std::move(layerName))
{
    Refresh();
}

void AnimatorLayerWeight::Describe(Engine::TypeBuilder<AnimatorLayerWeight>& type)
{
    type.Base<AnimatorVariable<float>>();
}

int AnimatorLayerWeight::ID()
{
    // 0 doubles as not looked up yet: index 2 is found once and then reused, while a layer at
    // index 0 is looked up on each call.
    if (m_id != 0)
        return m_id;
    if (Engine::Animator* controller = Animator())
        m_id = controller->GetLayerIndex(Name());
    return m_id;
}

float AnimatorLayerWeight::GetValue()
{
    Engine::Animator* controller = Animator();
    return controller ? controller->GetLayerWeight(ID()) : 0;
}

void AnimatorLayerWeight::SetValue(float value)
{
    if (Engine::Animator* controller = Animator())
        controller->SetLayerWeight(ID(), value);
}

} // namespace Zemu::Animation
