/*
 * Offers static calls that start, delay and stop routines on the one published runner instance.
 * Three coroutines put a wait in front of a routine or a callback, and the static functions choose
 * between them and a direct start. Live stands before each use of the instance, so without a
 * runner the routine or waiting action handed in is dropped and never run.
 */
#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"

namespace Zemu
{

void RoutineRunner::Describe(Engine::TypeBuilder<RoutineRunner>& type)
{
    type.Base<XSingletonBehaviour<RoutineRunner>>();
}

void RoutineRunner::SingletonInit()
{
    // A runner under a parent is left as it is, for example one below the object of
    // SingletonActivator, which that class keeps alive itself.
    if (!GetSceneObject()->Parent())
        Engine::SceneManager::KeepAlive(GetSceneObject());
}

RoutineRunner* RoutineRunner::Live(const char* operation)
{
    if (RoutineRunner* runner = Instance.Get())
        return runner;
    Engine::Log::Error(std::string("RoutineRunner ") + operation +
                       " needs a live RoutineRunner; place one in the first scene.");
    return nullptr;
}

Engine::RoutineHandle RoutineRunner::Run(Engine::Routine routine, float delay)
{
    RoutineRunner* runner = Live("Run");
    if (!runner)
        return {};
    // With a delay the handle belongs to the wrapping routine, so stopping it during the wait
    // means the inner routine never starts. A delay of 0 or less skips the wrapper.
    if (delay > 0)
        return runner->StartRoutine(DelayedRoutine(delay, std::move(routine)));
    return runner->StartRoutine(std::move(routine));
}

void RoutineRunner::Stop(const Engine::RoutineHandle& handle)
{
    // Tested before Live, so stopping an empty handle logs no error even when there is no runner.
    if (!handle)
        return;
    if (RoutineRunner* runner = Live("Stop"))
        runner->StopRoutine(handle);
}

void RoutineRunner::StopAll()
{
    if (RoutineRunner* runner = Live("StopAll"))
        runner->StopAllRoutines();
}

Engine::RoutineHandle RoutineRunner::ExecuteDelayed(float seconds, std::function<void()> action,
                                                    bool unscaledTime)
{
    if (!action)
        return {};
    // This case comes before Live and so needs no runner; the action has already run when the call
    // returns.
    if (seconds <= 0)
    {
        action();
        return {};
    }
    RoutineRunner* runner = Live("ExecuteDelayed");
    if (!runner)
        return {};
    return runner->StartRoutine(DelayedActionRoutine(seconds, std::move(action), unscaledTime));
}

Engine::RoutineHandle RoutineRunner::ExecuteAfter(std::optional<Engine::Wait> waitFor,
                                                  std::function<void()> action)
{
    if (!action)
        return {};
    RoutineRunner* runner = Live("ExecuteAfter");
    if (!runner)
        return {};
    return runner->StartRoutine(ExecuteAfterRoutine(std::move(waitFor), std::move(action)));
}

Engine::RoutineHandle RoutineRunner::ExecuteAfter(std::shared_ptr<Engine::CustomWait> waitFor,
                                                  std::function<void()> action)
{
    // A null waitFor leaves this empty, which ExecuteAfterRoutine turns into a wait for the next
    // frame.
    std::optional<Engine::Wait> wait;
    if (waitFor)
        wait = Engine::Wait::For(std::move(waitFor));
    return ExecuteAfter(std::move(wait), std::move(action));
}

// The routine is taken by value so that the coroutine frame owns it during the delay; a reference
// could outlive the caller's object.
Engine::Routine RoutineRunner::DelayedRoutine(float delay, Engine::Routine routine)
{
    co_await Engine::Wait::Seconds(delay);
    co_await std::move(routine);
}

Engine::Routine RoutineRunner::DelayedActionRoutine(float seconds, std::function<void()> action,
                                                    bool unscaledTime)
{
    Engine::Wait wait = unscaledTime ? Engine::Wait::RealSeconds(seconds) : Engine::Wait::Seconds(seconds);
    co_await std::move(wait);
    if (action)
        action();
}

Engine::Routine RoutineRunner::ExecuteAfterRoutine(std::optional<Engine::Wait> waitFor,
                                                   std::function<void()> action)
{
    Engine::Wait wait = waitFor ? std::move(*waitFor) : Engine::Wait::NextFrame();
    co_await std::move(wait);
    if (action)
        action();
}

} // namespace Zemu
