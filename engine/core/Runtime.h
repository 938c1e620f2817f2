#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FramePacer.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeSettings.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineScheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Behaviour;
class Object;
class Scene;
class WorkerPool;

/// One running world: its scenes, behaviours, routines and clocks. The game makes one with the
/// real clock; each test makes its own with the virtual clock and steps frames by hand.
class Runtime : private RoutineClock
{
public:
    /// Null clock: a virtual clock.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime made last and still alive, or null.
    static Runtime* TryCurrent();
    /// The current runtime; without one a failed assertion (a replaced handler that returns gets
    /// std::logic_error instead of a null reference).
    static Runtime& Current();

    // Running frames
    /// One frame at the clock's present time; on a real clock it first waits as the pacer says (with
    /// vertical sync off, until 1/60 s has passed since the previous frame began).
    void RunFrame();
    /// Virtual clock only: moves it by seconds, then runs a frame.
    void Advance(double seconds);
    void AdvanceFrames(int count, double secondsPerFrame);
    /// Runs count frames of exactly one physics step each.
    void AdvancePhysicsSteps(int count);
    /// Virtual clock only (a failed assertion otherwise): moves real time without running a frame.
    void AdvanceRealTime(double seconds);
    VirtualClock* GetVirtualClock() const { return m_virtualClock; }
    /// Paces frames on a real clock (a virtual clock is never paced).
    FramePacer& Pacer() { return m_pacer; }

    // Work from other threads
    /// The queue whose work runs on the main thread at the start of each frame.
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return m_mainThread; }
    /// The threads for background reads, joined when the runtime goes.
    WorkerPool& Workers() { return *m_workers; }

    // Application
    void NotifyPause(bool paused);
    /// Runs the quit callbacks once.
    void NotifyQuit();
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Destroying
    /// Ends the world now: stops every routine and destroys every scene, the kept-alive one too, running
    /// their objects' disabling and destruction handlers. Call it while whatever their listeners touch still
    /// lives (the destructor does it otherwise); afterwards only the runtime's destruction is left.
    void Shutdown();
    /// Destroys object once seconds of game time have passed (at the end of that frame).
    void DestroyLater(Object& object, float seconds);

    // Settings and parts
    TimeSettings& Settings() { return m_settings; }
    RoutineScheduler& Routines() { return m_routines; }
    /// Adds a subsystem the frame drives, in the order added; the runtime does not own it.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    /// The runtime's own subsystem of type T, made (and driven by the frame) on first use; it outlives
    /// every scene object of the runtime.
    template <class T>
    T& System()
    {
        for (const auto& owned : m_ownedSystems)
            if (auto* typed = dynamic_cast<T*>(owned.get()))
                return *typed;
        m_ownedSystems.push_back(std::make_unique<T>());
        AddSystem(m_ownedSystems.back().get());
        return static_cast<T&>(*m_ownedSystems.back());
    }
    /// The runtime's own subsystem of type T, or null when none was made.
    template <class T>
    T* FindSystem() const
    {
        for (const auto& owned : m_ownedSystems)
            if (auto* typed = dynamic_cast<T*>(owned.get()))
                return typed;
        return nullptr;
    }

    // Clock readings (see Time)
    double GameTime() const override { return m_inFixedStep ? m_fixedTime : m_time; }
    float DeltaTime() const { return m_inFixedStep ? m_settings.fixedDeltaTime : m_deltaTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float SmoothDeltaTime() const { return m_smoothDeltaTime; }
    double RealtimeSinceStartup() const override { return m_clock->Now(); }
    double FixedTime() const { return m_fixedTime; }
    long long FrameCount() const override { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class Lifecycle;
    friend class Object;
    friend class ActivationBatch;

    struct BehaviourEntry
    {
        Behaviour* behaviour;
        std::shared_ptr<Detail::ObjectLife> life;
        int order;
        long long sequence;
        /// The class's empty per-frame callbacks (TypeInfo::EmptyCallbacks), which the passes skip.
        unsigned emptyCallbacks;
    };
    struct DelayedDestroy
    {
        std::shared_ptr<Detail::ObjectLife> life;
        double at;
    };
    enum class Callback
    {
        FixedUpdate,
        Update,
        LateUpdate,
    };

    // Behaviours
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    /// Puts entry in its place by order, then by registration.
    void Insert(BehaviourEntry entry);
    /// Drops the entries emptied during the pass and places those registered during it.
    void EndCallbackPass();
    void QueueStart(Behaviour& behaviour);
    void RunPendingStarts();
    void RunCallback(Callback callback);
    std::vector<BehaviourEntry> Snapshot() const;

    // Destroying
    void QueueDestroy(Object& object);
    void ProcessDestroys();

    // Frame parts
    /// A copy of the driven subsystems, so one made during a frame part waits for the next part.
    std::vector<EngineSystem*> Systems() const;
    /// Runs hook on every driven subsystem; one that throws is logged and the next goes on.
    template <class Hook>
    void RunSystems(const char* name, Hook hook);
    void AdvanceClocks();
    void RunFixedSteps();

    // Scenes
    Scene* NewScene(const std::string& name);
    void ForgetScene(Scene* scene);

    std::vector<std::unique_ptr<EngineSystem>> m_ownedSystems;
    std::unique_ptr<Clock> m_clock;
    VirtualClock* m_virtualClock = nullptr;
    TimeSettings m_settings;
    Runtime* m_previous = nullptr;

    double m_time = 0;
    double m_unscaledTime = 0;
    double m_fixedTime = 0;
    double m_accumulator = 0;
    double m_lastRealtime = 0;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_smoothDeltaTime = 0;
    FramePacer m_pacer;
    long long m_frameCount = 0;
    bool m_inFixedStep = false;
    bool m_quitRequested = false;
    bool m_quitNotified = false;

    std::vector<BehaviourEntry> m_behaviours;
    std::vector<BehaviourEntry> m_registeredInPass;
    /// Callback passes running now (one, unless a callback runs frames itself).
    int m_callbackPasses = 0;
    std::vector<std::shared_ptr<Detail::ObjectLife>> m_pendingStarts;
    long long m_nextSequence = 0;
    std::vector<std::shared_ptr<Detail::ObjectLife>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<EngineSystem*> m_systems;
    RoutineScheduler m_routines{*this};
    std::shared_ptr<MainThreadQueue> m_mainThread = std::make_shared<MainThreadQueue>();
    std::unique_ptr<WorkerPool> m_workers;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keepAliveScene;
    Scene* m_activeScene = nullptr;
    Scene* m_loadingScene = nullptr;
    int m_nextSceneHandle = 1;
    int m_activationSuspended = 0;
    std::map<std::string, SceneManager::SceneSource> m_sceneSources;
    Event<Scene*, LoadSceneMode> m_sceneLoaded;
    Event<Scene*> m_sceneUnloaded;
    Event<Scene*, Scene*> m_activeSceneChanged;
};

/// Holds back creation and enabling handlers while objects are built (scene loading, cloning);
/// the builder activates the built roots itself afterwards.
class ActivationBatch
{
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
    static bool Active();
};

} // namespace Engine
