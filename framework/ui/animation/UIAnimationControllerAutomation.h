#pragma once

#include "framework/ui/animation/UIAnimationController.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"

#include <vector>

namespace Zemu::UI::Animation
{

/// Chains the states of the controller on its own object: whenever an animation has finished (and each
/// time it is enabled), the first rule from the current state switches on to its next state after its
/// extra delay, if the controller is still in that state then.
class UIAnimationControllerAutomation : public Engine::Behaviour
{
public:
    /// One rule: from the state at fromIndex on to the state at toIndex.
    struct Automation
    {
        static void Describe(Engine::TypeBuilder<Automation>& type);

        int fromIndex = 0;
        int toIndex = 1;
        /// Seconds of game time between the end of the animation and the switch.
        float extraDelay = 0;
        bool skipAnimation = false;
    };

    static void Describe(Engine::TypeBuilder<UIAnimationControllerAutomation>& type);

    std::vector<Automation>& Automations() { return m_automations; }
    UIAnimationController* Controller() const { return m_controller.Get(); }
    void SetController(UIAnimationController* controller);
    /// Plans the switch of the first rule from the current state; nothing while disabled or without a
    /// current state.
    void CheckForAutomation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<Automation> m_automations;
    Engine::Ref<UIAnimationController> m_controller;
    Engine::ListenerId m_subscription;
    /// The states passed through by switches made at once inside the CheckForAutomation now running.
    std::vector<int> m_immediateChain;
};

} // namespace Zemu::UI::Animation
