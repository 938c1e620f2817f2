#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class Transform;
} // namespace Engine

namespace Brindlet::UI
{

/// The fading panel that every menu, group, screen and dialog of the game is: it fades the canvas group on
/// its object (made when missing) between its minimum and maximum alpha, always from the opposite end,
/// eased by smoothstep over the fade duration; with a child fade delay its direct children fade on their
/// own, that much later on a fade-in and earlier on a fade-out. While it fades the panel and every group
/// below it take no input; a fade-in makes them interactable again, a fade-out to 0 deactivates the panel.
/// Game time throughout.
class AutoFadeUI : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AutoFadeUI>& type);

    // Alpha and settings
    /// The canvas group's alpha on the panel's object; 1 without one.
    float Alpha() const;
    /// Adds a canvas group when missing and sets its alpha, clamped to MinAlpha..MaxAlpha.
    void SetAlpha(float alpha);
    float MinAlpha() const { return m_minAlpha; }
    /// Clamped to 0..MaxAlpha.
    void SetMinAlpha(float alpha);
    float MaxAlpha() const { return m_maxAlpha; }
    /// Clamped to MinAlpha..1.
    void SetMaxAlpha(float alpha);
    float FadeDuration() const { return m_fadeDuration; }
    /// Clamped to 0..10 seconds.
    void SetFadeDuration(float duration);
    bool HasAutoFadeIn() const { return m_autoFadeInWhenEnabled; }
    /// The panel's last own fade routine.
    const Engine::RoutineHandle& FadeRoutine() const { return m_fadeRoutine; }

    // Fading
    /// Activates the panel's object when it is inactive; then, when it is active in the hierarchy, stops the
    /// panel's fades and fades in after delay seconds (the children childFadeDelay later).
    void FadeIn(float delay);
    /// When the panel is active in the hierarchy, stops its fades and fades out after delay seconds (the
    /// children first, childFadeDelay earlier than the panel).
    void FadeOut(float delay);
    /// from fades out after delay; to fades in once from's fade duration has passed too.
    static void CrossFade(AutoFadeUI& from, AutoFadeUI& to, float delay = 0);

protected:
    void OnEnable() override;

private:
    /// Fades transform's canvas group (made when missing) to target after delay seconds; the panel's own
    /// object takes the interaction away from every group below it meanwhile.
    Engine::Routine Fade(Engine::Ref<Engine::Transform> transform, float target, float delay);
    /// The fade of each direct child: a plain child fades with the panel, one with its own automatic
    /// fade-in is told to fade in, others are left alone.
    void FadeChildren(float target, float delay);
    void StartOwnFade(float target, float delay);

    float m_minAlpha = 0;
    float m_maxAlpha = 1;
    float m_fadeDuration = 2;
    float m_childFadeDelay = 1;
    bool m_autoFadeInWhenEnabled = false;
    float m_initialAutoFadeDelay = 1;
    bool m_autoFadeOnlyOnce = false;

    bool m_hasFaded = false;
    Engine::RoutineHandle m_fadeRoutine;
    /// The groups below the panel that its own fade made non-interactable.
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_silenced;
};

} // namespace Brindlet::UI
