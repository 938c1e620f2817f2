/*
 * Switches a UIAnimationController onward by rules once its animation finishes. A listener on
 * onAnimationFinished leads to CheckForAutomation, which picks a rule by the current index and
 * hands the switch to DoAfter. A skipped switch raises the event again from within, so checks can
 * nest; m_immediateChain records the states passed on the way and stops a loop.
 */
#include "framework/ui/animation/UIAnimationControllerAutomation.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/BehaviourExtensions.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::UI::Animation
{

void UIAnimationControllerAutomation::Automation::Describe(Engine::TypeBuilder<Automation>& type)
{
    using Engine::FieldAccess;
    type.Field("fromIndex", &Automation::fromIndex, {}, FieldAccess::Public)
        .Field("toIndex", &Automation::toIndex, {}, FieldAccess::Public)
        .Field("extraDelay", &Automation::extraDelay, {}, FieldAccess::Public)
        .Field("skipAnimation", &Automation::skipAnimation, {}, FieldAccess::Public);
}

void UIAnimationControllerAutomation::Describe(Engine::TypeBuilder<UIAnimationControllerAutomation>& type)
{
    type.Base<Engine::Behaviour>().Requires<UIAnimationController>().Field(
        "_automations", &UIAnimationControllerAutomation::m_automations);
}

void UIAnimationControllerAutomation::SetController(UIAnimationController* controller)
{
    // The old listener has to go first, because Unsubscribe reaches it through m_controller and
    // m_subscription.
    Unsubscribe();
    m_controller = controller;
    Subscribe();
}

void UIAnimationControllerAutomation::CheckForAutomation()
{
    UIAnimationController* controller = m_controller.Get();
    if (!IsActiveAndEnabled() || !controller || !controller->CurrentState())
        return;
    int current = controller->CurrentStateIndex();
    auto rule =
        std::ranges::find_if(m_automations, [&](const Automation& a) { return a.fromIndex == current; });
    if (rule == m_automations.end())
        return;
    // Rules 0 to 1 and 1 to 0, both skipped and run at once, build the chain 0, 1; the third check
    // finds 0 in it and stops instead of recursing without end.
    if (std::ranges::find(m_immediateChain, current) != m_immediateChain.end())
    {
        Helpers::ZemuLogger::LogWarning(*this, "Automation stopped: state '" + std::to_string(current) +
                                                   "' was reached again without a delay.");
        return;
    }
    bool outermost = m_immediateChain.empty();
    m_immediateChain.push_back(current);
    // Copied because the callback may run after m_automations has changed.
    Automation chosen = *rule;
    Extensions::BehaviourExtensions::DoAfter(this, chosen.extraDelay,
                                             [this, current, chosen]
                                             {
                                                 UIAnimationController* now = m_controller.Get();
                                                 // The state may have changed during the delay; the
                                                 // planned switch is then dropped.
                                                 if (IsActiveAndEnabled() && now &&
                                                     now->CurrentStateIndex() == current)
                                                     now->SwitchState(chosen.toIndex, chosen.skipAnimation);
                                             });
    // A nested check leaves the chain alone, since the outer ones still need it to spot a loop.
    if (outermost)
        m_immediateChain.clear();
}

void UIAnimationControllerAutomation::Awake()
{
    SetController(GetComponent<UIAnimationController>());
}

void UIAnimationControllerAutomation::OnEnable()
{
    // Makes up for a finish event that came while disabled, when the check returned without
    // planning anything.
    CheckForAutomation();
}

void UIAnimationControllerAutomation::OnDestroy()
{
    // The listener captures this, so it must not outlive the object.
    Unsubscribe();
}

void UIAnimationControllerAutomation::Subscribe()
{
    if (UIAnimationController* controller = m_controller.Get())
        m_subscription = controller->onAnimationFinished.AddListener([this] { CheckForAutomation(); });
}

void UIAnimationControllerAutomation::Unsubscribe()
{
    if (UIAnimationController* controller = m_controller.Get())
        controller->onAnimationFinished.RemoveListener(m_subscription);
    m_subscription = {};
}

} // namespace Zemu::UI::Animation
