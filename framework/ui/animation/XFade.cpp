/*
 * Fades run as routines that change a canvas group's alpha frame by frame. The public forms decide
 * whether a fade is needed and where it starts, then go through the private FadeIn or FadeOut,
 * which stop earlier fades before starting new ones. Beside the routines runs a timer, the sole
 * source of IsInFade, stretched to cover the longest fade started. Children with a fader of their
 * own are told to fade themselves; the others get a routine on this component.
 */
#include "framework/ui/animation/XFade.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI::Animation
{

XFade::XFade() : m_fadeTimer(0, true, false) {}

void XFade::Describe(Engine::TypeBuilder<XFade>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::CanvasGroup>()
        .DisallowMultiple()
        .Field("_alphaRange", &XFade::m_alphaRange)
        .Field("_fadeDuration", &XFade::m_fadeDuration)
        .Field("_interpolation", &XFade::m_interpolation)
        .Field("_disableWhenInvisible", &XFade::m_disableWhenInvisible)
        .Field("_useUnscaledTime", &XFade::m_useUnscaledTime)
        .Field("_fadeChildren", &XFade::m_fadeChildren)
        .Field("_childFadeDelay", &XFade::m_childFadeDelay)
        .Field("_autoFadeIn", &XFade::m_autoFadeIn)
        .Field("_autoFadeDelay", &XFade::m_autoFadeDelay)
        .Field("_autoFadeOnlyOnce", &XFade::m_autoFadeOnlyOnce);
}

// Settings

Engine::CanvasGroup* XFade::CG()
{
    if (!m_cg)
    {
        Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
        m_cg = group ? group : GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    }
    return m_cg.Get();
}

float XFade::Alpha()
{
    return CG()->Alpha();
}

void XFade::SetAlpha(float alpha)
{
    // A routine still running would overwrite the new alpha on its next frame.
    StopFades();
    float clamped = m_alphaRange.Clamp(alpha);
    CG()->SetAlpha(clamped);
    // The clamped value decides: with a range of 0.2..1, a request for 0 gives 0.2 and the object
    // stays active.
    GetSceneObject()->SetActive(clamped != 0 || !m_disableWhenInvisible);
}

void XFade::SetFadeDuration(float seconds)
{
    m_fadeDuration = std::clamp(seconds, 0.0f, MAX_FADE_DURATION);
}

void XFade::SetChildFadeDelay(float seconds)
{
    m_childFadeDelay = std::clamp(seconds, 0.0f, MAX_FADE_DELAY);
}

// Reading

bool XFade::IsInFade() const
{
    return m_fadeTimer.IsRunning();
}

Engine::Wait XFade::WaitForEndOfFade()
{
    // The wait holds a Ref instead of this, so it ends once the fader is gone.
    Engine::Ref<XFade> self(this);
    return Engine::Wait::While([self] { return self && self->IsInFade(); });
}

// Fading

void XFade::FadeIn(float delay, Callback onFinished)
{
    FadeIn(true, delay, std::move(onFinished));
}

void XFade::FadeOut(float delay, Callback onFinished)
{
    FadeOut(true, delay, std::move(onFinished));
}

void XFade::FadeInFromCurrent(float delay, Callback onFinished)
{
    // At the maximum already, the callback runs before this call returns, not on a later frame.
    if (Alpha() < MaxAlpha())
        FadeIn(false, delay, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void XFade::FadeOutFromCurrent(float delay, Callback onFinished)
{
    if (Alpha() > MinAlpha())
    {
        FadeOut(false, delay, std::move(onFinished));
        return;
    }
    if (MinAlpha() == 0 && m_disableWhenInvisible)
        GetSceneObject()->SetActive(false);
    if (onFinished)
        onFinished();
}

void XFade::FadeInIfRequired(float delay, Callback onFinished)
{
    // An object deactivated from elsewhere can still hold the full alpha, so the alpha alone does
    // not show that it is visible.
    if (Alpha() < MaxAlpha() || (m_disableWhenInvisible && !GetSceneObject()->ActiveSelf()))
        FadeIn(true, delay, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void XFade::FadeOutIfRequired(float delay, Callback onFinished)
{
    if (Alpha() > MinAlpha())
    {
        FadeOut(true, delay, std::move(onFinished));
        return;
    }
    if (MinAlpha() == 0 && m_disableWhenInvisible && GetSceneObject()->ActiveSelf())
        GetSceneObject()->SetActive(false);
    if (onFinished)
        onFinished();
}

void XFade::ToggleFade(bool show, float delay, Callback onFinished)
{
    show ? FadeIn(delay, std::move(onFinished)) : FadeOut(delay, std::move(onFinished));
}

void XFade::ToggleFadeFromCurrent(bool show, float delay, Callback onFinished)
{
    show ? FadeInFromCurrent(delay, std::move(onFinished)) : FadeOutFromCurrent(delay, std::move(onFinished));
}

void XFade::ToggleFadeIfRequired(bool show, float delay, Callback onFinished)
{
    show ? FadeInIfRequired(delay, std::move(onFinished)) : FadeOutIfRequired(delay, std::move(onFinished));
}

void XFade::StopFades()
{
    StopAllRoutines();
    // The timer runs independently of the routines and has to be ended separately. Stopped
    // routines do not reach their end, so their onFinished is not called.
    m_fadeTimer.Reset();
}

// Cross-fading

void XFade::CrossFade(XFade* from, XFade* to, float delay, float relativeOffset, Callback onFinished)
{
    float offset = 0;
    if (from)
    {
        from->FadeOut(delay);
        // With an offset of 0.5 and a duration of 0.5 s, the second fade starts 0.25 s after the
        // first; an offset of 1 with 10 s is capped at 1 s.
        offset = std::min(1.0f, Engine::Mathf::Clamp01(relativeOffset) * from->FadeDuration());
    }
    if (to)
        to->FadeIn(delay + offset, std::move(onFinished));
}

// Engine callbacks

void XFade::OnEnable()
{
    if (m_autoFadeIn && !(m_autoFadeOnlyOnce && m_firstFadeInBegun))
        FadeIn(m_autoFadeDelay);
}

void XFade::OnDisable()
{
    // Without this, IsInFade would stay on until the timer ran out, holding routines that wait on
    // it.
    m_fadeTimer.Reset();
}

// The fades' steps

void XFade::FadeIn(bool setStartValue, float delay, Callback onFinished)
{
    if (!GetSceneObject()->ActiveSelf())
    {
        // Set before the activation, because OnEnable reads it to decide on an automatic fade. One
        // that starts there anyway is ended by StopFades below.
        m_firstFadeInBegun = true;
        GetSceneObject()->SetActive(true);
    }
    StopFades();
    OwnFade(MaxAlpha(), setStartValue, delay, std::move(onFinished));
    if (FadeChildrenSeperately())
        ChildrenFade(true, setStartValue, m_childFadeDelay + delay);
}

void XFade::FadeOut(bool setStartValue, float delay, Callback onFinished)
{
    // An object inactive in the hierarchy counts as faded out: its alpha stays as it is and the
    // callback runs at once.
    if (!GetSceneObject()->ActiveInHierarchy())
    {
        if (onFinished)
            onFinished();
        return;
    }
    StopFades();
    // The order mirrors FadeIn: with a delay of 0.2 s and a child delay of 0.5 s, the children
    // start at 0.2 s and the own group at 0.7 s, whereas FadeIn starts the own group first.
    if (FadeChildrenSeperately())
    {
        ChildrenFade(false, setStartValue, delay);
        delay += m_childFadeDelay;
    }
    OwnFade(MinAlpha(), setStartValue, delay, std::move(onFinished));
}

bool XFade::FadeChildrenSeperately() const
{
    return m_fadeChildren && m_childFadeDelay > 0 && !GetSceneObject()->Children().empty();
}

void XFade::OwnFade(float target, bool setStartValue, float delay, Callback onFinished)
{
    StartRoutine(FadeRoutine(Engine::Ref<Engine::CanvasGroup>(CG()), target, delay, setStartValue,
                             std::move(onFinished)));
    // The full duration is counted even for a shorter fade from the current alpha, so IsInFade can
    // outlast the routine.
    CoverFade(TwoFrames() + m_fadeDuration + delay);
}

void XFade::ChildrenFade(bool fadeIn, bool setStartValue, float delay)
{
    float target = fadeIn ? MaxAlpha() : MinAlpha();
    float longest = m_fadeDuration;
    for (Engine::SceneObject* child : GetSceneObject()->Children())
    {
        if (XFade* childFade = child->GetComponent<XFade>())
        {
            // The child's own fader applies its own range and duration, which is why its duration
            // enters into longest.
            childFade->SetAlpha(Alpha());
            fadeIn ? childFade->FadeIn(delay) : childFade->FadeOut(delay);
            longest = std::max(longest, childFade->FadeDuration());
            continue;
        }
        Engine::CanvasGroup* group = child->GetComponent<Engine::CanvasGroup>();
        if (!group)
            group = child->AddComponent<Engine::CanvasGroup>();
        // The child shows this fader's alpha during the delay; the routine sets the start value
        // only afterwards.
        group->SetAlpha(Alpha());
        StartRoutine(
            FadeRoutine(Engine::Ref<Engine::CanvasGroup>(group), target, delay, setStartValue, nullptr));
    }
    CoverFade(TwoFrames() + longest + delay);
}

void XFade::CoverFade(float seconds)
{
    // The timer is only ever lengthened, so the own fade and the children's can be covered in
    // either order: with 0.5 s for one and 1 s for the other, 1 s remains.
    if (m_fadeTimer.IsRunning() && m_fadeTimer.TimeLeft() >= seconds)
        return;
    m_fadeTimer = XTimer(seconds, false, m_useUnscaledTime);
    m_fadeTimer.Restart();
}

float XFade::TwoFrames() const
{
    // Slack for FadeRoutine, which advances in whole frames and so can end later than its nominal
    // duration.
    return 2 * (m_useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::SmoothDeltaTime());
}

Engine::Routine XFade::FadeRoutine(Engine::Ref<Engine::CanvasGroup> group, float target, float delay,
                                   bool setStartValue, Callback onFinished)
{
    if (delay > 0)
        co_await (m_useUnscaledTime ? Engine::Wait::RealSeconds(delay) : Engine::Wait::Seconds(delay));
    if (!group)
        co_return;
    // Read after the delay, so a fade from the current value starts at the alpha the fader has by
    // then.
    float start = Alpha();
    if (setStartValue)
        start = target == MinAlpha() ? MaxAlpha() : MinAlpha();
    float range = MaxAlpha() - MinAlpha();
    // From 0.6 to 0 in a range of 0..1 with 0.5 s, the fade takes 0.3 s. An empty range gives 0
    // instead of a division by zero; the target is then set directly and the loop is skipped.
    float duration = range > 0 ? std::abs(target - start) / range * m_fadeDuration : 0;
    group->SetAlpha(start);
    group->SetInteractable(false);
    if (duration == 0)
        group->SetAlpha(target);
    for (float elapsed = 0; elapsed < duration;)
    {
        co_await Engine::Wait::NextFrame();
        // The group can be destroyed between frames; the routine then ends without calling
        // onFinished.
        if (!group)
            co_return;
        elapsed += m_useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        group->SetAlpha(Helpers::ZemuMath::Lerp(start, target, elapsed / duration, m_interpolation));
    }
    // Only the own group's routine may deactivate the object, since a child reaching 0 first would
    // cut off the fade still running here. It does so before the callback, so a callback that
    // shows the object again is not undone.
    if (target == 1 || target == MaxAlpha())
        group->SetInteractable(true);
    else if (target == 0 && m_disableWhenInvisible && group.Get() == m_cg.Get())
        GetSceneObject()->SetActive(false);
    if (onFinished)
        onFinished();
}

} // namespace Zemu::UI::Animation
