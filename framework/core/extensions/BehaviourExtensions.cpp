/*
 * Starts routines on a behaviour that call a given action later: after some seconds, a wait or
 * another routine. Each overload first checks its arguments with CanStart, then moves them into
 * one of two small coroutines and returns the handle that StartRoutine gives.
 */
#include "framework/core/extensions/BehaviourExtensions.h"

namespace Zemu::Extensions
{
namespace
{

// Takes its parameters by value because they must live on in the coroutine's frame after DoAfter
// has returned; a reference would dangle.
Engine::Routine WaitThenCall(Engine::Wait wait, std::function<void()> action)
{
    co_await std::move(wait);
    action();
}

Engine::Routine RunThenCall(Engine::Routine nested, std::function<void()> action)
{
    co_await std::move(nested);
    action();
}

bool CanStart(const Engine::Behaviour* behaviour, const std::function<void()>& action)
{
    return action && Engine::IsAlive(behaviour);
}

} // namespace

Engine::RoutineHandle BehaviourExtensions::DoAfter(Engine::Behaviour* behaviour, float seconds,
                                                   std::function<void()> action, bool unscaledTime)
{
    if (!CanStart(behaviour, action))
        return {};
    if (seconds <= 0)
    {
        // Runs before DoAfter returns, so the caller gets an empty handle although the action was
        // called.
        action();
        return {};
    }
    Engine::Wait wait = unscaledTime ? Engine::Wait::RealSeconds(seconds) : Engine::Wait::Seconds(seconds);
    return behaviour->StartRoutine(WaitThenCall(std::move(wait), std::move(action)));
}

Engine::RoutineHandle BehaviourExtensions::DoAfter(Engine::Behaviour* behaviour, Engine::Wait waitFor,
                                                   std::function<void()> action)
{
    if (!CanStart(behaviour, action))
        return {};
    return behaviour->StartRoutine(WaitThenCall(std::move(waitFor), std::move(action)));
}

Engine::RoutineHandle BehaviourExtensions::DoAfter(Engine::Behaviour* behaviour, Engine::Routine waitFor,
                                                   std::function<void()> action)
{
    if (!CanStart(behaviour, action))
        return {};
    return behaviour->StartRoutine(RunThenCall(std::move(waitFor), std::move(action)));
}

} // namespace Zemu::Extensions
