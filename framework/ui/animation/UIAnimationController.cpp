/*
 * Runs one animation state at a time out of an indexed list and tells listeners when it is done.
 * Each way of switching ends in Set, which records the index and then either prepares the state,
 * for Update to advance frame by frame, or finishes it on the spot. A completed run raises
 * onAnimationFinished from Update, a skipped one from Set. The current state is kept as an index
 * and turned into a pointer on demand, so an index outside the list reads as no state.
 */
#include "framework/ui/animation/UIAnimationController.h"

#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cctype>

namespace Zemu::UI::Animation
{

namespace
{

// Strings of different length compare unequal. The characters are taken as unsigned char because
// std::tolower is undefined for negative values other than EOF.
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void UIAnimationController::Describe(Engine::TypeBuilder<UIAnimationController>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_setFirstStateOnCreate", &UIAnimationController::m_setFirstStateOnCreate)
        .Field("_useUnscaledTime", &UIAnimationController::m_useUnscaledTime)
        .Field("states", &UIAnimationController::states, {}, Engine::FieldAccess::Public)
        .Field("onAnimationFinished", &UIAnimationController::onAnimationFinished, {},
               Engine::FieldAccess::Public)
        .Method("SwitchState",
                static_cast<void (UIAnimationController::*)(int)>(&UIAnimationController::SwitchState))
        .Method("NextState", &UIAnimationController::NextState)
        .Method("PreviousState", &UIAnimationController::PreviousState);
}

UIAnimationState* UIAnimationController::CurrentState()
{
    int index = CurrentStateIndex();
    return index < 0 ? nullptr : &states[static_cast<std::size_t>(index)];
}

bool UIAnimationController::SwitchState(int index, bool skipAnimation)
{
    if (!IsIndex(index))
    {
        Helpers::ZemuLogger::LogWarning(*this, "Can't set state, index '" + std::to_string(index) +
                                                   "' is out of bounds.");
        return false;
    }
    Set(index, skipAnimation);
    return true;
}

bool UIAnimationController::SwitchState(const std::string& name, bool skipAnimation)
{
    if (UIAnimationState* state = GetState(name))
    {
        // GetState returns a pointer into states, so subtracting data() gives the index.
        Set(static_cast<int>(state - states.data()), skipAnimation);
        return true;
    }
    Helpers::ZemuLogger::LogWarning(*this, "Can't set state '" + name + "', no such state.");
    return false;
}

bool UIAnimationController::SwitchState(UIAnimationState& state, bool skipAnimation)
{
    // Compares addresses, not names, so a copy of a listed state is refused.
    auto found = std::ranges::find_if(states, [&](const UIAnimationState& own) { return &own == &state; });
    if (found == states.end())
    {
        Helpers::ZemuLogger::LogWarning(*this, "Can't set state '" + state.name +
                                                   "', not part of this animation controller.");
        return false;
    }
    Set(static_cast<int>(found - states.begin()), skipAnimation);
    return true;
}

void UIAnimationController::NextState(bool skipAnimation)
{
    // An empty list returns silently here; SwitchState would log a warning for index 0.
    if (states.empty())
        return;
    int current = CurrentStateIndex();
    int count = static_cast<int>(states.size());
    // With three states, 2 leads to (2 + 1) % 3 = 0.
    SwitchState(current < 0 ? 0 : (current + 1) % count, skipAnimation);
}

void UIAnimationController::PreviousState(bool skipAnimation)
{
    if (states.empty())
        return;
    int current = CurrentStateIndex();
    int count = static_cast<int>(states.size());
    // Covers both -1 and 0: with three states either leads to 2, while 2 leads to 1.
    SwitchState(current <= 0 ? count - 1 : current - 1, skipAnimation);
}

UIAnimationState* UIAnimationController::GetState(int index)
{
    if (IsIndex(index))
        return &states[static_cast<std::size_t>(index)];
    Helpers::ZemuLogger::LogWarning(*this, "Can't get state, index '" + std::to_string(index) +
                                               "' is out of bounds.");
    return nullptr;
}

UIAnimationState* UIAnimationController::GetState(const std::string& name)
{
    auto found = std::ranges::find_if(states, [&](const UIAnimationState& state)
                                      { return EqualsIgnoringCase(state.name, name); });
    return found == states.end() ? nullptr : &*found;
}

void UIAnimationController::Awake()
{
    if (m_setFirstStateOnCreate)
        SwitchState(0, true);
}

void UIAnimationController::Update()
{
    UIAnimationState* state = CurrentState();
    // UIAnimationState::Update returns true for a finished state too, so without this test the
    // event would be raised again on each frame.
    if (!state || state->IsFinished())
        return;
    if (state->Update(m_useUnscaledTime))
        onAnimationFinished.Invoke();
}

void UIAnimationController::Set(int index, bool skipAnimation)
{
    // Stored before the event is raised, since a listener may read the current index and switch
    // again from inside Invoke.
    m_currentIndex = index;
    UIAnimationState& state = states[static_cast<std::size_t>(index)];
    if (!skipAnimation)
    {
        state.PrepareAnimation();
        return;
    }
    state.Finish();
    onAnimationFinished.Invoke();
}

} // namespace Zemu::UI::Animation
