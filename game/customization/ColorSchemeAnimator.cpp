/*
 * Keeps a static list of animators, one per animated element type, each running an endless loop
 * through its type's colours. The customization manager destroys and recreates the list on a
 * scheme change; creation reads the current scheme, so the new scheme must already be set. Each
 * animator restarts its transition routine from Update whenever the last one has ended, and
 * GetColor hands the resulting colour to the coloured components.
 */
#include "game/customization/ColorSchemeAnimator.h"

#include "engine/base/EnumInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_ColorScheme.h"

namespace
{

const SO_ColorScheme* CurrentScheme()
{
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    return manager ? manager->CurrentColorScheme() : nullptr;
}

} // namespace

void ColorSchemeAnimator::Describe(Engine::TypeBuilder<ColorSchemeAnimator>& type)
{
    type.Base<Engine::Behaviour>();
}

void ColorSchemeAnimator::CreateAnimatorsForCurrentColorScheme()
{
    const SO_ColorScheme* scheme = CurrentScheme();
    if (!scheme)
        return;
    for (const Engine::EnumMember& member : Engine::EnumInfo::Of<ColorElementType>().Members())
    {
        auto type = static_cast<ColorElementType>(member.value);
        if (type == ColorElementType::None || !scheme->IsAnimated(type))
            continue;
        Engine::SceneObject* object =
            Engine::SceneObject::Create(Engine::Format("ColorSchemeAnimator - {0}", member.name));
        Engine::SceneManager::KeepAlive(object);
        auto* animator = object->AddComponent<ColorSchemeAnimator>();
        animator->Init(type);
        s_colorSchemeAnimators.emplace_back(animator);
    }
}

void ColorSchemeAnimator::DestroyAllAnimators()
{
    for (auto animator = s_colorSchemeAnimators.rbegin(); animator != s_colorSchemeAnimators.rend();
         ++animator)
        if (*animator)
            Engine::Object::Destroy((*animator)->GetSceneObject());
    s_colorSchemeAnimators.clear();
}

Engine::Color ColorSchemeAnimator::GetColor(ColorElementType type)
{
    // A reference whose animator is gone tests false, so the list may hold dead entries until it
    // is cleared.
    for (const Engine::Ref<ColorSchemeAnimator>& animator : s_colorSchemeAnimators)
        if (animator && animator->m_type == type)
            return animator->CurrentColor();
    return {};
}

void ColorSchemeAnimator::Init(ColorElementType type)
{
    m_type = type;
    const SO_ColorScheme* scheme = CurrentScheme();
    const SO_ColorScheme::Colors* colors = scheme ? scheme->GetColor(type) : nullptr;
    // Without colours the animator stays idle: m_animate remains false, so Update never reaches
    // Transition, which needs a filled queue.
    if (!colors || colors->Count() == 0)
        return;
    m_animationQueue.clear();
    // The first colour goes to the back of the queue because the animator already shows it.
    // Colours A, B, C give the queue B, C, A, so the cycle runs A to B to C and back to A.
    for (int i = 1; i < colors->Count(); ++i)
        m_animationQueue.push_back(colors->Item(i));
    m_animationTimer = Zemu::XTimer(scheme->GetInterpolationDuration(type), true);
    m_currentColor = colors->Item(0);
    m_animationQueue.push_back(colors->Item(0));
    m_animate = true;
}

void ColorSchemeAnimator::Update()
{
    if (m_animate && !m_animationRoutine.IsRunning())
        m_animationRoutine = StartRoutine(Transition());
}

Engine::Routine ColorSchemeAnimator::Transition()
{
    // Starting from the colour held, not from the last target, joins two steps without a jump even
    // if the last frame stopped short of its target.
    Engine::Color start = m_currentColor;
    Engine::Color target = m_animationQueue.front();
    m_animationQueue.pop_front();
    m_animationTimer.Restart();
    while (m_animationTimer.IsRunning())
    {
        // For a channel going from 0.2 to 0.6, a progress of 0.5 gives 0.2 + 0.4 * 0.5 = 0.4.
        m_currentColor = start + (target - start) * Engine::Mathf::Clamp01(m_animationTimer.Progress());
        co_await Engine::Wait::NextFrame();
    }
    m_animationQueue.push_back(target);
}
