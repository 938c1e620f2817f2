/*
 * Keeps what parameter handles have in common: a controller reference, a parameter name and the
 * hash by which the controller is addressed.
 */
#include "framework/ui/animator/AnimatorProperty.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cctype>

namespace Zemu::Animation
{

void AnimatorProperty::Describe(Engine::TypeBuilder<AnimatorProperty>& type)
{
    type.Field("_animator", &AnimatorProperty::m_animator)
        .Field("_name", &AnimatorProperty::m_name)
        .Field("_id", &AnimatorProperty::m_id);
}

AnimatorProperty::AnimatorProperty(Engine::Animator* controller, std::string name)
    : m_animator(controller), m_name(std::move(name))
{
}

void AnimatorProperty::SetAnimators(Engine::Animator* controller,
                                    std::initializer_list<AnimatorProperty*> handles)
{
    // SetAnimator is virtual, so a variable handle in the list also re-reads its value from the
    // new controller.
    for (AnimatorProperty* handle : handles)
        if (handle)
            handle->SetAnimator(controller);
}

int AnimatorProperty::ID()
{
    if (m_id == 0)
        m_id = Engine::Animator::StringToHash(m_name);
    return m_id;
}

bool AnimatorProperty::IsConfigured() const
{
    // all_of is true for an empty name, so that counts as blank too. Taking unsigned char keeps
    // isspace defined for bytes above 127.
    return Animator() &&
           !std::all_of(m_name.begin(), m_name.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace Zemu::Animation
