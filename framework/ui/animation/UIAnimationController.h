#pragma once

#include "framework/ui/animation/UIAnimationState.h"

#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

#include <string>
#include <vector>

namespace Zemu::UI::Animation
{

/// Holds named animation states of a UI element and runs the current one: switching prepares a state (or
/// finishes it at once when skipped), each frame advances it until every step has reached its target, and
/// onAnimationFinished is raised once per completed run.
class UIAnimationController : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimationController>& type);

    // Current state
    /// The state last set, or null.
    UIAnimationState* CurrentState();
    /// The position of CurrentState in states, -1 when there is none.
    int CurrentStateIndex() const { return IsIndex(m_currentIndex) ? m_currentIndex : -1; }

    // Switching (a skipped switch finishes the state at once and raises onAnimationFinished)
    /// False, with a warning, for an index outside states.
    bool SwitchState(int index, bool skipAnimation);
    void SwitchState(int index) { SwitchState(index, false); }
    /// The first state of that name, ignoring case; false, with a warning, when there is none.
    bool SwitchState(const std::string& name, bool skipAnimation);
    void SwitchState(const std::string& name) { SwitchState(name, false); }
    /// False, with a warning, for a state that is not one of states.
    bool SwitchState(UIAnimationState& state, bool skipAnimation = false);
    /// The state after the current one, wrapping round; state 0 without a current one.
    void NextState(bool skipAnimation = false);
    /// The state before the current one, wrapping round; the last without a current one.
    void PreviousState(bool skipAnimation = false);

    // Finding states
    /// The state at index, or null after a warning.
    UIAnimationState* GetState(int index);
    /// The first state whose name equals name ignoring case, or null.
    UIAnimationState* GetState(const std::string& name);

    // Settings
    std::vector<UIAnimationState> states;
    Engine::ListenerList<> onAnimationFinished;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(states.size()); }
    void Set(int index, bool skipAnimation);

    bool m_setFirstStateOnCreate = true;
    bool m_useUnscaledTime = false;
    int m_currentIndex = -1;
};

} // namespace Zemu::UI::Animation
