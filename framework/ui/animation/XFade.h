#pragma once

// Sections: settings, reading, fading, cross-fading, engine callbacks, the fades' steps.

#include "framework/core/math/InterpolationType.h"
#include "framework/core/singletons/XTimer.h"
#include "framework/core/values/FloatRange.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace Zemu::UI::Animation
{

/// The panel fader: fades the canvas group of its object between the ends of an alpha range after an
/// optional delay, eased, optionally fading its direct children one after the other, and deactivates its
/// object after fading out to 0. A fade lasts the configured duration for the whole range and a share of it
/// for part of it. Each fade takes a delay in seconds and an action called once when its own group has
/// reached its target.
class XFade : public Engine::Behaviour
{
public:
    static constexpr float MAX_FADE_DURATION = 10.0f;
    static constexpr float MAX_FADE_DELAY = 5.0f;

    using Callback = std::function<void()>;

    XFade();

    static void Describe(Engine::TypeBuilder<XFade>& type);

    // Settings
    /// The group of the object, added when it has none.
    Engine::CanvasGroup* CG();
    float Alpha();
    /// Stops the fades, sets the alpha clamped into the range and makes the object active unless the alpha
    /// is 0 while it is disabled when invisible.
    void SetAlpha(float alpha);
    /// The faded-out alpha.
    float MinAlpha() const { return m_alphaRange.Min(); }
    void SetMinAlpha(float alpha) { m_alphaRange = m_alphaRange.WithMin(alpha); }
    /// The faded-in alpha.
    float MaxAlpha() const { return m_alphaRange.Max(); }
    void SetMaxAlpha(float alpha) { m_alphaRange = m_alphaRange.WithMax(alpha); }
    /// Seconds for the whole range, 0..MAX_FADE_DURATION.
    float FadeDuration() const { return m_fadeDuration; }
    void SetFadeDuration(float seconds);
    InterpolationType Interpolation() const { return m_interpolation; }
    void SetInterpolation(InterpolationType interpolation) { m_interpolation = interpolation; }
    bool DisableWhenInvisible() const { return m_disableWhenInvisible; }
    void SetDisableWhenInvisible(bool disable) { m_disableWhenInvisible = disable; }
    bool UseUnscaledTime() const { return m_useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_useUnscaledTime = unscaled; }
    bool IsFadingChildren() const { return m_fadeChildren; }
    void SetIsFadingChildren(bool fadeChildren) { m_fadeChildren = fadeChildren; }
    /// Seconds between the own fade and the children's, 0..MAX_FADE_DELAY.
    float ChildFadeDelay() const { return m_childFadeDelay; }
    void SetChildFadeDelay(float seconds);
    bool HasAutoFadeIn() const { return m_autoFadeIn; }
    void SetHasAutoFadeIn(bool autoFadeIn) { m_autoFadeIn = autoFadeIn; }
    float AutoFadeDelay() const { return m_autoFadeDelay; }
    void SetAutoFadeDelay(float seconds) { m_autoFadeDelay = seconds; }
    bool AutoFadeOnce() const { return m_autoFadeOnlyOnce; }
    void SetAutoFadeOnce(bool once) { m_autoFadeOnlyOnce = once; }

    // Reading
    /// True from the start of a fade until it and the children it fades are over.
    bool IsInFade() const;
    /// Holds a routine while the fade is on.
    Engine::Wait WaitForEndOfFade();

    // Fading
    /// The full fades, from the opposite end of the range.
    void FadeIn(float delay = 0, Callback onFinished = nullptr);
    void FadeOut(float delay = 0, Callback onFinished = nullptr);
    /// From the current alpha; at the end already, only the callback (a fade-out first deactivates the
    /// object when it is disabled when invisible at 0).
    void FadeInFromCurrent(float delay = 0, Callback onFinished = nullptr);
    void FadeOutFromCurrent(float delay = 0, Callback onFinished = nullptr);
    /// A full fade-in when the alpha is below the maximum or the inactive object is disabled when invisible;
    /// otherwise only the callback.
    void FadeInIfRequired(float delay = 0, Callback onFinished = nullptr);
    /// A full fade-out when the alpha is above the minimum; otherwise the deactivation it would end with,
    /// and the callback.
    void FadeOutIfRequired(float delay = 0, Callback onFinished = nullptr);
    /// The in-form when show, else the out-form.
    void ToggleFade(bool show, float delay = 0, Callback onFinished = nullptr);
    void ToggleFadeFromCurrent(bool show, float delay = 0, Callback onFinished = nullptr);
    void ToggleFadeIfRequired(bool show, float delay = 0, Callback onFinished = nullptr);
    /// Stops every fade running on this component and ends IsInFade.
    void StopFades();

    // Cross-fading
    /// from fades out after delay; to fades in min(1, clamp01(relativeOffset) x from's duration) seconds
    /// later and calls onFinished. A missing fader is left out.
    static void CrossFade(XFade* from, XFade* to, float delay = 0, float relativeOffset = 0.5f,
                          Callback onFinished = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The fades' steps
    void FadeIn(bool setStartValue, float delay, Callback onFinished);
    void FadeOut(bool setStartValue, float delay, Callback onFinished);
    bool FadeChildrenSeperately() const;
    /// Fades the own group to target after delay and covers the fade with the timer.
    void OwnFade(float target, bool setStartValue, float delay, Callback onFinished);
    /// Fades every direct child to target after delay and extends the timer to cover them.
    void ChildrenFade(bool fadeIn, bool setStartValue, float delay);
    /// Keeps IsInFade on for at least seconds more.
    void CoverFade(float seconds);
    /// Two frame deltas: real ones in real time, else smoothed game ones.
    float TwoFrames() const;
    Engine::Routine FadeRoutine(Engine::Ref<Engine::CanvasGroup> group, float target, float delay,
                                bool setStartValue, Callback onFinished);

    FloatRange m_alphaRange{0, 1};
    float m_fadeDuration = 0.5f;
    InterpolationType m_interpolation = InterpolationType::Smooth;
    bool m_disableWhenInvisible = true;
    bool m_useUnscaledTime = false;
    bool m_fadeChildren = false;
    float m_childFadeDelay = 0.5f;
    bool m_autoFadeIn = false;
    float m_autoFadeDelay = 1;
    bool m_autoFadeOnlyOnce = false;
    bool m_firstFadeInBegun = false;
    Engine::Ref<Engine::CanvasGroup> m_cg;
    XTimer m_fadeTimer;
};

} // namespace Zemu::UI::Animation
