/*
 * Runs panel fades as coroutines on the panel itself. On an active panel FadeIn and FadeOut stop
 * what runs there, then start one Fade for the panel and, with a child delay, one for each direct
 * child without an AutoFadeUI; these share the panel's duration and alpha range. The panel's own
 * Fade also keeps m_silenced, filled at its start and read when a fade-in ends, and it alone can
 * deactivate the object.
 */
#include "game/ui/AutoFadeUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Brindlet::UI
{
namespace
{

/// The transform's canvas group, added when missing.
Engine::CanvasGroup& GroupOf(Engine::Transform& transform)
{
    Engine::CanvasGroup* group = transform.GetComponent<Engine::CanvasGroup>();
    return group ? *group : *transform.GetSceneObject()->AddComponent<Engine::CanvasGroup>();
}

} // namespace

void AutoFadeUI::Describe(Engine::TypeBuilder<AutoFadeUI>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_minAlpha", &AutoFadeUI::m_minAlpha)
        .Field("_maxAlpha", &AutoFadeUI::m_maxAlpha)
        .Field("_fadeDuration", &AutoFadeUI::m_fadeDuration)
        .Field("_childFadeDelay", &AutoFadeUI::m_childFadeDelay)
        .Field("_autoFadeInWhenEnabled", &AutoFadeUI::m_autoFadeInWhenEnabled)
        .Field("_initialAutoFadeDelay", &AutoFadeUI::m_initialAutoFadeDelay)
        .Field("_autoFadeOnlyOnce", &AutoFadeUI::m_autoFadeOnlyOnce)
        .Method("FadeIn", &AutoFadeUI::FadeIn)
        .Method("FadeOut", &AutoFadeUI::FadeOut);
}

float AutoFadeUI::Alpha() const
{
    const Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
}

void AutoFadeUI::SetAlpha(float alpha)
{
    // std::clamp needs a lower bound no greater than the upper; with a minimum of 0.6 and a
    // maximum of 0.4 the upper bound becomes 0.6.
    GroupOf(*GetTransform()).SetAlpha(std::clamp(alpha, m_minAlpha, std::max(m_minAlpha, m_maxAlpha)));
}

void AutoFadeUI::SetMinAlpha(float alpha)
{
    m_minAlpha = std::clamp(alpha, 0.0f, std::max(0.0f, m_maxAlpha));
}

void AutoFadeUI::SetMaxAlpha(float alpha)
{
    m_maxAlpha = std::clamp(alpha, std::min(m_minAlpha, 1.0f), 1.0f);
}

void AutoFadeUI::SetFadeDuration(float duration)
{
    m_fadeDuration = std::clamp(duration, 0.0f, 10.0f);
}

void AutoFadeUI::FadeIn(float delay)
{
    Engine::SceneObject* object = GetSceneObject();
    if (!object->ActiveSelf())
        object->SetActive(true);
    if (!object->ActiveInHierarchy())
        return;
    StopAllRoutines();
    StartOwnFade(m_maxAlpha, delay);
    if (m_childFadeDelay > 0)
        FadeChildren(m_maxAlpha, m_childFadeDelay + delay);
}

void AutoFadeUI::FadeOut(float delay)
{
    if (!GetSceneObject()->ActiveInHierarchy())
        return;
    StopAllRoutines();
    if (m_childFadeDelay > 0)
    {
        FadeChildren(m_minAlpha, delay);
        // With the defaults and no delay, plain children fade from 0 s to 2 s and the panel from 1
        // s to 3 s.
        delay += m_childFadeDelay;
    }
    StartOwnFade(m_minAlpha, delay);
}

void AutoFadeUI::CrossFade(AutoFadeUI& from, AutoFadeUI& to, float delay)
{
    from.FadeOut(delay);
    to.FadeIn(from.FadeDuration() + delay);
}

void AutoFadeUI::OnEnable()
{
    if (!m_autoFadeInWhenEnabled || (m_autoFadeOnlyOnce && m_hasFaded))
        return;
    FadeIn(m_initialAutoFadeDelay);
    // Set only here, so an explicit FadeIn alone does not use up the single automatic one.
    m_hasFaded = true;
}

void AutoFadeUI::StartOwnFade(float target, float delay)
{
    m_fadeRoutine = StartRoutine(Fade(GetTransform(), target, delay));
}

void AutoFadeUI::FadeChildren(float target, float delay)
{
    for (Engine::SceneObject* child : GetSceneObject()->Children())
    {
        AutoFadeUI* own = child->GetComponent<AutoFadeUI>();
        if (!own)
            StartRoutine(Fade(child->GetTransform(), target, delay));
        else if (own->HasAutoFadeIn())
            own->FadeIn(delay);
    }
}

Engine::Routine AutoFadeUI::Fade(Engine::Ref<Engine::Transform> transform, float target, float delay)
{
    Engine::Ref<Engine::CanvasGroup> group(&GroupOf(*transform));
    bool own = transform.Get() == GetTransform();
    if (own)
    {
        group->SetInteractable(false);
        // The list is rebuilt without asking whether a group was interactable: one silenced by an
        // interrupted fade is recorded again, and a finished fade-in turns on each recorded group
        // that still exists.
        m_silenced.clear();
        for (Engine::CanvasGroup* below : GetSceneObject()->GetComponentsInChildren<Engine::CanvasGroup>())
            if (below->IsActiveAndEnabled() && below != group.Get())
            {
                below->SetInteractable(false);
                m_silenced.emplace_back(below);
            }
    }
    // A fade always starts from the opposite end.
    float start = target == m_maxAlpha ? m_minAlpha : m_maxAlpha;
    // Set before the wait, so the start alpha holds during the delay; a fade-in from 0.3 with a
    // minimum of 0 first drops to 0.
    group->SetAlpha(start);
    if (delay > 0)
        co_await Engine::Wait::Seconds(delay);
    // Taken after the wait; otherwise a 1 s delay would start a 2 s fade at progress 0.5.
    double begun = Engine::Time::GameTime();
    while (true)
    {
        float progress = m_fadeDuration > 0
                             ? static_cast<float>((Engine::Time::GameTime() - begun) / m_fadeDuration)
                             : 1.0f;
        float alpha = Engine::Mathf::SmoothStep(start, target, progress);
        if (!group)
            co_return;
        group->SetAlpha(alpha);
        if (alpha == target || progress >= 1.0f)
            break;
        co_await Engine::Wait::NextFrame();
    }
    group->SetAlpha(target);
    // Compares with the field as it is now, so the maximum alpha must stay unchanged during a
    // fade-in for interaction to return.
    if (target == m_maxAlpha)
    {
        group->SetInteractable(true);
        if (own)
            for (const Engine::Ref<Engine::CanvasGroup>& silenced : m_silenced)
                if (Engine::CanvasGroup* below = silenced.Get())
                    below->SetInteractable(true);
    }
    // A minimum above 0 leaves the panel active but not interactable. Child fades skip this, since
    // own is false for them.
    if (target == 0 && own)
        GetSceneObject()->SetActive(false);
}

} // namespace Brindlet::UI
