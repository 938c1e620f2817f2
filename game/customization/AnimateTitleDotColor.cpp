/*
 * Drives the title dot's colour, size and height through two routines, one for colour and one for
 * size and position, so that each can be restarted without the other. The colour routine reads
 * m_startColor and m_targetColor, which callers set before starting it. When the scheme animates
 * the dot, the coloured component is enabled and takes over instead. Scheme changes are followed
 * while the component is enabled; ball-colour changes are followed from PreviewBallColor to
 * StopPreviewingBallColor.
 */
#include "game/customization/AnimateTitleDotColor.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"
#include "game/customization/ColoredComponent.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"

namespace
{

const SO_ColorScheme* CurrentScheme()
{
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    return manager ? manager->CurrentColorScheme() : nullptr;
}

Engine::Vector3 Uniform(float size)
{
    return {size, size, size};
}

} // namespace

void AnimateTitleDotColor::Describe(Engine::TypeBuilder<AnimateTitleDotColor>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_animator", &AnimateTitleDotColor::m_animator)
        .Field("_coloredComponent", &AnimateTitleDotColor::m_coloredComponent)
        .Field("_dot", &AnimateTitleDotColor::m_dot)
        .Field("_animationDuration", &AnimateTitleDotColor::m_animationDuration,
               {Engine::FieldAttribute{"Range", "0,2"}})
        .Method("PlayAnimation", &AnimateTitleDotColor::PlayAnimation)
        .Method("SetStartColor", &AnimateTitleDotColor::SetStartColor)
        .Method("PlayColorTransition", &AnimateTitleDotColor::PlayColorTransition);
}

void AnimateTitleDotColor::Awake()
{
    if (m_dot)
    {
        // The resting size and position are read once, here, and serve as the end states of each
        // later size change. Without a dot the defaults stay.
        Engine::Transform* dot = m_dot->GetTransform();
        m_startSize = dot->LocalScale().x;
        m_startPos = dot->LocalPosition();
    }
    m_targetSize = m_startSize * 2;
    m_targetPos = m_startPos + PREVIEW_RAISE;
    // Off at first, so that it does not compete with the colours set here; PlayColorTransition or
    // a scheme change turns it on.
    SetColoredComponentEnabled(false);
    m_animatedSchemeEquipped = SchemeAnimatesDot();
}

void AnimateTitleDotColor::OnEnable()
{
    // The manager subscribed to is kept, so that OnDisable unsubscribes from that same one even if
    // the instance has changed.
    m_schemeSource = CustomizationManager::Instance;
    if (m_schemeSource)
        m_schemeSource->equippedColorSchemeChanged.Add(this, &AnimateTitleDotColor::OnColorSchemeChanged);
}

void AnimateTitleDotColor::OnDisable()
{
    if (m_schemeSource)
        m_schemeSource->equippedColorSchemeChanged.Remove(this, &AnimateTitleDotColor::OnColorSchemeChanged);
    m_schemeSource.Reset();
}

void AnimateTitleDotColor::PlayAnimation()
{
    if (m_animator)
        m_animator->SetTrigger("Play");
}

void AnimateTitleDotColor::SetStartColor()
{
    // Only prepares the two ends of the fade; PlayColorTransition, called later, runs it.
    m_startColor = CurrentBallColor();
    m_targetColor = MainElementColor();
    SetDotColor(m_startColor);
}

void AnimateTitleDotColor::PlayColorTransition()
{
    if (m_animatedSchemeEquipped)
        SetColoredComponentEnabled(true);
    else
        StartColorChange(1);
}

void AnimateTitleDotColor::PreviewBallColor()
{
    // The component goes off before the fade starts, leaving the dot's colour to the routine.
    SetColoredComponentEnabled(false);
    // Starts from the colour on show, so the dot does not jump, whatever it was doing before.
    m_startColor = DotColor();
    m_targetColor = CurrentBallColor();
    StartColorChange(1);
    StartSizeChange(true);
    // Clears an earlier subscription first, so that previewing twice in a row does not register
    // the handler twice.
    UnsubscribeBallColor();
    m_ballSource = CustomizationManager::Instance;
    if (m_ballSource)
        m_ballSource->equippedBallColorChanged.Add(this, &AnimateTitleDotColor::OnBallColorChanged);
}

void AnimateTitleDotColor::StopPreviewingBallColor()
{
    UnsubscribeBallColor();
    // On an inactive object no routine is started; the resting position, size and colour are
    // written directly instead.
    if (!GetSceneObject()->ActiveInHierarchy())
    {
        if (m_dot)
        {
            m_dot->GetTransform()->SetLocalPosition(m_startPos);
            m_dot->GetTransform()->SetLocalScale(Uniform(m_startSize));
        }
        if (m_animatedSchemeEquipped)
            SetColoredComponentEnabled(true);
        else
        {
            m_targetColor = MainElementColor();
            SetDotColor(m_targetColor);
        }
        return;
    }
    if (m_animatedSchemeEquipped)
        SetColoredComponentEnabled(true);
    else
    {
        // The present colour may be part of the way through a fade, so the return begins there.
        m_startColor = DotColor();
        m_targetColor = MainElementColor();
        StartColorChange(1);
    }
    StartSizeChange(false);
}

// Following the customization

bool AnimateTitleDotColor::SchemeAnimatesDot() const
{
    const SO_ColorScheme* scheme = CurrentScheme();
    return scheme && m_coloredComponent && scheme->IsAnimated(m_coloredComponent->Type());
}

Engine::Color AnimateTitleDotColor::MainElementColor()
{
    const SO_ColorScheme* scheme = CurrentScheme();
    const SO_ColorScheme::Colors* colors =
        scheme ? scheme->GetColor(ColorElementType::UI_MainElement) : nullptr;
    // A scheme may hold several colours and each call draws again, which is why callers store the
    // result in m_targetColor instead of asking once per frame.
    return colors ? colors->RandomItem() : Engine::Color();
}

Engine::Color AnimateTitleDotColor::CurrentBallColor()
{
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    SO_BallColor* ball = manager ? manager->CurrentBallColor() : nullptr;
    return ball ? ball->Color() : Engine::Color();
}

void AnimateTitleDotColor::OnColorSchemeChanged()
{
    m_animatedSchemeEquipped = SchemeAnimatesDot();
    SetColoredComponentEnabled(m_animatedSchemeEquipped);
    if (m_animatedSchemeEquipped)
        return;
    m_targetColor = MainElementColor();
    // A running fade reads m_targetColor every frame and heads for the new colour by itself; only
    // an idle dot has to be set here.
    if (!m_animationRoutine.IsRunning())
        SetDotColor(m_targetColor);
}

void AnimateTitleDotColor::OnBallColorChanged()
{
    // Stops the old fade, then continues from the colour it had reached, so quick browsing blends
    // from one colour to the next.
    StopRoutine(m_animationRoutine);
    m_startColor = DotColor();
    m_targetColor = CurrentBallColor();
    // A quarter of the usual time: 0.125 seconds at the default duration of 0.5.
    StartColorChange(0.25f);
}

void AnimateTitleDotColor::UnsubscribeBallColor()
{
    if (m_ballSource)
        m_ballSource->equippedBallColorChanged.Remove(this, &AnimateTitleDotColor::OnBallColorChanged);
    m_ballSource.Reset();
}

// Changes over time

void AnimateTitleDotColor::StartColorChange(float durationMultiplier)
{
    // Two fades at once would both write the dot's colour, so the previous one ends first.
    StopRoutine(m_animationRoutine);
    m_animationRoutine = StartRoutine(ColorChange(m_animationDuration * durationMultiplier));
}

void AnimateTitleDotColor::StartSizeChange(bool bigger)
{
    StopRoutine(m_sizeRoutine);
    m_sizeRoutine = StartRoutine(SizeChange(bigger));
}

Engine::Routine AnimateTitleDotColor::ColorChange(float duration)
{
    double start = Engine::Time::GameTime();
    // A duration of 0, which the field's range allows, skips the loop and so the division, and the
    // target is set at once.
    for (double elapsed = 0; elapsed < duration; elapsed = Engine::Time::GameTime() - start)
    {
        SetDotColor(m_startColor + (m_targetColor - m_startColor) *
                                       Engine::Mathf::Clamp01(static_cast<float>(elapsed / duration)));
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends without drawing the last step, so the exact target is set here.
    SetDotColor(m_targetColor);
}

Engine::Routine AnimateTitleDotColor::SizeChange(bool bigger)
{
    if (!m_dot)
        co_return;
    Engine::Transform* dot = m_dot->GetTransform();
    // Both directions run between the two fixed end states, not from the dot's present size.
    float fromSize = bigger ? m_startSize : m_targetSize;
    float toSize = bigger ? m_targetSize : m_startSize;
    Engine::Vector3 fromPos = bigger ? m_startPos : m_targetPos;
    Engine::Vector3 toPos = bigger ? m_targetPos : m_startPos;
    double start = Engine::Time::GameTime();
    for (double elapsed = 0; elapsed < SIZE_CHANGE_DURATION; elapsed = Engine::Time::GameTime() - start)
    {
        // Growing from size 1, at 0.125 seconds t is 0.25: the size is 1.25 and the dot has risen
        // by 0.625.
        float t = Engine::Mathf::Clamp01(static_cast<float>(elapsed / SIZE_CHANGE_DURATION));
        dot->SetLocalPosition(Engine::Vector3::Lerp(fromPos, toPos, t));
        dot->SetLocalScale(Uniform(Engine::Mathf::Lerp(fromSize, toSize, t)));
        co_await Engine::Wait::NextFrame();
    }
    dot->SetLocalPosition(toPos);
    dot->SetLocalScale(Uniform(toSize));
}

void AnimateTitleDotColor::SetDotColor(const Engine::Color& color)
{
    if (m_dot)
        m_dot->SetColor(color);
}

Engine::Color AnimateTitleDotColor::DotColor() const
{
    return m_dot ? m_dot->GetColor() : Engine::Color();
}

void AnimateTitleDotColor::SetColoredComponentEnabled(bool enabled)
{
    if (m_coloredComponent)
        m_coloredComponent->SetEnabled(enabled);
}
