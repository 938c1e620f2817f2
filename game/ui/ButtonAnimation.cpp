/*
 * Animates a target rectangle's scale or rotation in a routine started by PlayAnimation. Awake
 * records the target's scale and angle, and the routines compute each frame from these records
 * instead of the current values, so repeated plays don't add up. Each routine switches the button
 * off at its start and on again at its end; OnDisable does the switching on for routines it cuts
 * short.
 */
#include "game/ui/ButtonAnimation.h"

#include "game/extensions/Extensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Brindlet::UI
{
namespace
{

/// The share of span seconds passed since start, 0..1 (1 at once without a span).
float Share(double start, float span)
{
    // The times are subtracted as doubles and only the small difference is narrowed to float,
    // which keeps precision in long sessions. Started at 10.0 with a span of 0.25, a time of 10.1
    // gives 0.4.
    return span > 0 ? Engine::Mathf::Clamp01(static_cast<float>((Engine::Time::GameTime() - start) / span))
                    : 1;
}

} // namespace

void ButtonAnimation::Describe(Engine::TypeBuilder<ButtonAnimation>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Button>()
        .Field("_target", &ButtonAnimation::m_target)
        .Field("_autoAssign", &ButtonAnimation::m_autoAssign)
        .Field("_disableDuringAnimation", &ButtonAnimation::m_disableDuringAnimation)
        .Field("_duration", &ButtonAnimation::m_duration)
        .Field("_type", &ButtonAnimation::m_type)
        .Field("_sizeIncrease", &ButtonAnimation::m_sizeIncrease)
        .Field("_clockwise", &ButtonAnimation::m_clockwise)
        .Field("_rotationAngles", &ButtonAnimation::m_rotationAngles)
        .Method("PlayAnimation", &ButtonAnimation::PlayAnimation);
}

Engine::RectTransform* ButtonAnimation::Target() const
{
    return m_target.Get();
}

void ButtonAnimation::SetTarget(Engine::RectTransform* target)
{
    m_target = target;
}

void ButtonAnimation::SetDuration(float duration)
{
    m_duration = std::clamp(duration, 0.0f, 2.0f);
}

void ButtonAnimation::SetSizeIncrease(float increase)
{
    m_sizeIncrease = std::clamp(increase, 0.0f, 2.0f);
}

void ButtonAnimation::SetRotationAngles(int angles)
{
    m_rotationAngles = std::clamp(angles, 0, 360);
}

void ButtonAnimation::PlayAnimation()
{
    if (!m_target || !GetSceneObject()->ActiveInHierarchy())
        return;
    StartRoutine(m_type == AnimationTypes::Rotate ? Rotate() : Expand());
}

void ButtonAnimation::Awake()
{
    Engine::Button* button = GetComponent<Engine::Button>();
    m_button = button;
    // The listener holds a reference instead of a bare pointer and tests it on each click, so a
    // click that finds it empty does nothing.
    if (m_autoAssign && button)
        button->OnClick().AddListener(
            [self = Engine::Ref<ButtonAnimation>(this)]
            {
                if (ButtonAnimation* animation = self.Get())
                    animation->PlayAnimation();
            });
    if (Engine::RectTransform* target = m_target.Get())
    {
        m_startSize = target->LocalScale();
        m_startAngle = Extensions::LocalRotationZ(*target);
    }
}

void ButtonAnimation::OnDisable()
{
    StopAllRoutines();
    if (Engine::RectTransform* target = m_target.Get())
        Extensions::LocalRotationZ(*target, m_startAngle);
    // A stopped routine never reaches its own last line, so without this the button would stay
    // non-interactable.
    SetInteractable(true);
}

bool ButtonAnimation::Interactable() const
{
    const Engine::Button* button = m_button.Get();
    return button && button->Interactable();
}

void ButtonAnimation::SetInteractable(bool interactable)
{
    if (Engine::Button* button = m_button.Get(); button && m_disableDuringAnimation)
        button->SetInteractable(interactable);
}

Engine::Routine ButtonAnimation::Expand()
{
    SetInteractable(false);
    // Growing and shrinking get half the duration each: 0.5 seconds makes 0.25 up and 0.25 down.
    float half = m_duration * 0.5f;
    for (bool growing : {true, false})
    {
        double start = Engine::Time::GameTime();
        while (m_target)
        {
            float share = Share(start, half);
            // With a size increase of 0.1 and a share of 0.4, growing gives a scale factor of 1.04
            // and shrinking one of 1.06.
            float increase = m_sizeIncrease * (growing ? share : 1 - share);
            m_target->SetLocalScale(m_startSize * (1 + increase));
            // Leaving before the wait lets the shrinking start in the frame that reaches full
            // size, and lets a duration of 0 finish without waiting at all.
            if (share >= 1)
                break;
            co_await Engine::Wait::NextFrame();
        }
    }
    if (m_target)
        m_target->SetLocalScale(m_startSize);
    SetInteractable(true);
}

Engine::Routine ButtonAnimation::Rotate()
{
    SetInteractable(false);
    // Clockwise means a falling z angle. The target isn't wrapped, so 360 degrees from a start of
    // 0 runs down to -360 as a full turn, passing -180 at half time.
    float target = m_clockwise ? m_startAngle - static_cast<float>(m_rotationAngles)
                               : m_startAngle + static_cast<float>(m_rotationAngles);
    double start = Engine::Time::GameTime();
    while (m_target)
    {
        float share = Share(start, m_duration);
        float angle = m_startAngle + (target - m_startAngle) * Engine::Mathf::SmoothStep(0, 1, share);
        Extensions::LocalRotationZ(*m_target, angle);
        // The end is judged by the angle, not by the share, so a rotation of 0 degrees finishes in
        // the first pass.
        if (Engine::Mathf::Approximately(angle, target))
            break;
        co_await Engine::Wait::NextFrame();
    }
    // The loop may stop at an angle only approximately equal to the target, so the exact one is
    // written. After a partial turn the target stays turned; the next play starts again from the
    // recorded angle.
    if (m_target)
        Extensions::LocalRotationZ(*m_target, target);
    SetInteractable(true);
}

} // namespace Brindlet::UI
