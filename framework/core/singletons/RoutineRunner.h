#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <functional>
#include <memory>
#include <optional>

namespace Zemu
{

/// The singleton on whose scene object code without a scene object of its own runs routines.
/// Every operation acts on the live instance; without one it logs an error and returns an empty handle.
class RoutineRunner : public XSingletonBehaviour<RoutineRunner>
{
public:
    static void Describe(Engine::TypeBuilder<RoutineRunner>& type);

    int SingletonInitPriority() const override { return 100; }
    /// Keeps a runner without parent alive across scene loads.
    void SingletonInit() override;

    // Running routines
    /// Starts routine on the runner; delay > 0 starts it after that many game seconds.
    static Engine::RoutineHandle Run(Engine::Routine routine, float delay = 0);
    /// Stops that routine on the runner; an empty handle is ignored.
    static void Stop(const Engine::RoutineHandle& handle);
    /// Stops every routine of the runner, those that timers planned included.
    static void StopAll();

    // Deferred actions
    /// seconds <= 0 calls action at once and returns an empty handle; a missing action does nothing.
    static Engine::RoutineHandle ExecuteDelayed(float seconds, std::function<void()> action,
                                                bool unscaledTime = false);
    /// Calls action after waiting for waitFor once; without a wait, after one frame.
    static Engine::RoutineHandle ExecuteAfter(std::optional<Engine::Wait> waitFor,
                                              std::function<void()> action);
    static Engine::RoutineHandle ExecuteAfter(std::shared_ptr<Engine::CustomWait> waitFor,
                                              std::function<void()> action);

    // The routines behind them
    static Engine::Routine DelayedRoutine(float delay, Engine::Routine routine);
    static Engine::Routine DelayedActionRoutine(float seconds, std::function<void()> action,
                                                bool unscaledTime);
    static Engine::Routine ExecuteAfterRoutine(std::optional<Engine::Wait> waitFor,
                                               std::function<void()> action);

private:
    /// The live runner, or null after logging that operation needs one.
    static RoutineRunner* Live(const char* operation);
};

} // namespace Zemu
