/*
 * Counts physics steps up to a delay and then starts the ButtonAnimation found in Awake, either
 * repeatedly or once.
 */
#include "game/ui/AutomatedButtonAnimation.h"

#include "game/ui/ButtonAnimation.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"

namespace Brindlet::UI
{

void AutomatedButtonAnimation::Describe(Engine::TypeBuilder<AutomatedButtonAnimation>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<ButtonAnimation>()
        .Field("_delay", &AutomatedButtonAnimation::m_delay)
        .Field("_repeat", &AutomatedButtonAnimation::m_repeat);
}

void AutomatedButtonAnimation::Awake()
{
    m_buttonAnimation = GetComponent<ButtonAnimation>();
}

void AutomatedButtonAnimation::FixedUpdate()
{
    m_timeElapsed += Engine::Time::FixedDeltaTime();
    if (m_timeElapsed <= m_delay)
        return;
    if (ButtonAnimation* animation = m_buttonAnimation.Get())
        animation->PlayAnimation();
    // Subtracting the delay instead of zeroing the count carries the overshoot over: with a delay
    // of 1, a count of 1.02 leaves 0.02, so repeats don't drift later.
    m_timeElapsed -= m_delay;
    if (!m_repeat)
        SetEnabled(false);
}

} // namespace Brindlet::UI
