/*
 * Drives the program frame by frame: it advances the clocks, runs systems, posted work, behaviours
 * and routines in a fixed order, and carries out queued destruction last. Behaviours live in a
 * list sorted by execution order and then by registration. While a callback pass walks that list,
 * newcomers wait in a second list and leavers are only emptied. The queues for starting and
 * destroying hold shared life records, so an object may vanish before its turn comes.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorkerPool.h"
#include "engine/diagnostics/Assert.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{
/// The share of each new frame delta in the smoothed one.
constexpr float SMOOTHING = 0.2f;

// Each runtime remembers the one before it and puts it back when destroyed, so nested runtimes
// must end in reverse order of their creation.
Runtime* g_current = nullptr;
// A count and not a flag, because batches nest.
int g_suspendedActivations = 0;
} // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : m_clock(std::move(clock)), m_previous(g_current), m_workers(std::make_unique<WorkerPool>())
{
    // Without a clock the runtime makes a virtual one. m_virtualClock only borrows it, and being
    // null marks a runtime on real time.
    if (!m_clock)
    {
        auto virtualClock = std::make_unique<VirtualClock>();
        m_virtualClock = virtualClock.get();
        m_clock = std::move(virtualClock);
    }
    m_lastRealtime = m_clock->Now();
    g_current = this;
    m_activeScene = NewScene("Untitled");
    m_activeScene->m_loaded = true;
}

Runtime::~Runtime()
{
    // Background work ends before the scenes are torn down.
    m_workers->Join();
    Shutdown();
    // The list of plain pointers goes before the systems it points to, and the owned ones are then
    // freed last added first. g_current stays set until the end, so destruction handlers can still
    // reach this runtime.
    m_systems.clear();
    while (!m_ownedSystems.empty())
        m_ownedSystems.pop_back();
    g_current = m_previous;
}

Runtime* Runtime::TryCurrent()
{
    return g_current;
}

Runtime& Runtime::Current()
{
    ENGINE_ASSERT(g_current, "no Engine::Runtime is running; make one before using the engine");
    // Guards the dereference below should the assertion let execution go on.
    if (!g_current)
        throw std::logic_error("no Engine::Runtime is running");
    return *g_current;
}

void Runtime::RunFrame()
{
    // A virtual clock moves only by hand, so waiting on it would never end.
    if (!m_virtualClock)
        m_pacer.WaitForFrame(*m_clock, m_settings.vSyncCount);
    AdvanceClocks();
    RunSystems("PollInput", [](EngineSystem& system) { system.PollInput(); });
    RunSystems("DispatchEvents", [](EngineSystem& system) { system.DispatchEvents(); });
    m_mainThread->Drain();
    // Starts run ahead of the callbacks, as RunCallback passes over behaviours that haven't
    // started.
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    RunCallback(Callback::Update);
    m_routines.RunPass(RoutineScheduler::Pass::Frame);
    RunCallback(Callback::LateUpdate);
    RunSystems("RebuildLayout", [](EngineSystem& system) { system.RebuildLayout(); });
    RunSystems("Render", [](EngineSystem& system) { system.Render(); });
    m_routines.RunPass(RoutineScheduler::Pass::EndOfFrame);
    ProcessDestroys();
}

void Runtime::Advance(double seconds)
{
    AdvanceRealTime(seconds);
    RunFrame();
}

void Runtime::AdvanceFrames(int count, double secondsPerFrame)
{
    for (int i = 0; i < count; ++i)
        Advance(secondsPerFrame);
}

void Runtime::AdvancePhysicsSteps(int count)
{
    // The accumulator grows by scaled time, so the real time is divided by the scale: a step of
    // 0.02 s at scale 0.5 needs 0.04 s. The lower bound avoids dividing by zero when the scale is
    // 0.
    for (int i = 0; i < count; ++i)
        Advance(m_settings.fixedDeltaTime / std::max(m_settings.timeScale, 1e-6f));
}

void Runtime::AdvanceRealTime(double seconds)
{
    ENGINE_ASSERT(m_virtualClock, "only a virtual clock can be advanced by hand");
    if (m_virtualClock)
        m_virtualClock->Advance(seconds);
}

void Runtime::AdvanceClocks()
{
    double now = m_clock->Now();
    double realDelta = now - m_lastRealtime;
    m_lastRealtime = now;
    ++m_frameCount;
    // Time beyond the maximum is dropped, not caught up, since m_lastRealtime has already moved
    // on. With a maximum of 0.1, a stall of 0.5 s counts as 0.1 s, or 0.05 s of scaled time at
    // scale 0.5.
    double unscaled = std::min<double>(realDelta, m_settings.maximumDeltaTime);
    m_unscaledDeltaTime = static_cast<float>(unscaled);
    m_deltaTime = static_cast<float>(unscaled * m_settings.timeScale);
    // The first frame takes its delta as it is instead of climbing from zero. Later, a smoothed
    // 0.020 and a new delta of 0.030 give 0.022.
    m_smoothDeltaTime =
        m_frameCount == 1 ? m_deltaTime : m_smoothDeltaTime + (m_deltaTime - m_smoothDeltaTime) * SMOOTHING;
    m_unscaledTime += unscaled;
    m_time += unscaled * m_settings.timeScale;
    m_accumulator += unscaled * m_settings.timeScale;
}

void Runtime::RunFixedSteps()
{
    const double step = m_settings.fixedDeltaTime;
    // A step of zero would never shrink the accumulator, and the loop below would not end.
    if (step <= 0)
        return;
    // What is left over waits for the next frame: 0.05 s with a step of 0.02 s runs two steps and
    // keeps 0.01 s.
    while (m_accumulator >= step)
    {
        m_accumulator -= step;
        m_fixedTime += step;
        m_inFixedStep = true;
        RunCallback(Callback::FixedUpdate);
        m_routines.RunPass(RoutineScheduler::Pass::FixedStep);
        float deltaTime = m_settings.fixedDeltaTime;
        RunSystems("PhysicsStep", [deltaTime](EngineSystem& system) { system.PhysicsStep(deltaTime); });
        m_inFixedStep = false;
        // Behaviours enabled during this step start before the next one.
        RunPendingStarts();
    }
}

void Runtime::NotifyPause(bool paused)
{
    // Walks a copy, because a handler may register or unregister behaviours.
    for (const BehaviourEntry& entry : Snapshot())
        if (entry.life->alive && entry.life->object && entry.behaviour->GetSceneObject()->ActiveInHierarchy())
            CallbackGuard::Run(*entry.behaviour, "OnApplicationPause",
                               [&] { entry.behaviour->OnApplicationPause(paused); });
}

void Runtime::NotifyQuit()
{
    if (m_quitNotified)
        return;
    // Set before the handlers run, so one that asks to quit again doesn't repeat the round.
    m_quitNotified = true;
    for (const BehaviourEntry& entry : Snapshot())
        if (entry.life->alive && entry.life->object && entry.behaviour->GetSceneObject()->ActiveInHierarchy())
            CallbackGuard::Run(*entry.behaviour, "OnApplicationQuit",
                               [&] { entry.behaviour->OnApplicationQuit(); });
}

template <class Hook>
void Runtime::RunSystems(const char* name, Hook hook)
{
    // Systems returns a copy, so a hook may add a system; that one is first called in the next
    // round.
    for (EngineSystem* system : Systems())
        CallbackGuard::Run(*system, name, [&] { hook(*system); });
}

std::vector<EngineSystem*> Runtime::Systems() const
{
    return m_systems;
}

// Null and repeated systems are ignored. The pointer is borrowed, and systems are called in the
// order they were added.
void Runtime::AddSystem(EngineSystem* system)
{
    if (system && std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
        m_systems.push_back(system);
}

void Runtime::RemoveSystem(EngineSystem* system)
{
    std::erase(m_systems, system);
}

void Runtime::RegisterBehaviour(Behaviour& behaviour)
{
    behaviour.m_sequence = m_nextSequence++;
    const TypeInfo& type = behaviour.GetTypeInfo();
    // Execution order and the set of empty callbacks are stored in the entry, so a pass needs no
    // type lookup for each behaviour.
    BehaviourEntry entry{&behaviour, behaviour.Life(), type.ExecutionOrder(), behaviour.m_sequence,
                         type.EmptyCallbacks()};
    if (m_callbackPasses > 0)
        m_registeredInPass.push_back(std::move(entry));
    else
        Insert(std::move(entry));
}

void Runtime::Insert(BehaviourEntry entry)
{
    // Relies on the list being sorted already. A newcomer with order 0 and sequence 3 lands
    // between (0, 1) and (5, 2).
    auto position =
        std::upper_bound(m_behaviours.begin(), m_behaviours.end(), entry,
                         [](const auto& a, const auto& b)
                         { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
    m_behaviours.insert(position, std::move(entry));
}

void Runtime::UnregisterBehaviour(Behaviour& behaviour)
{
    auto same = [&](const BehaviourEntry& entry) { return entry.behaviour == &behaviour; };
    // A behaviour may leave in the same pass it joined in, while it still waits here. That list
    // isn't being walked, so erasing is fine.
    std::erase_if(m_registeredInPass, same);
    if (m_callbackPasses == 0)
    {
        std::erase_if(m_behaviours, same);
        return;
    }
    // The pass walks the list in place: the entry stays, empty, until the pass ends.
    for (BehaviourEntry& entry : m_behaviours)
        if (same(entry))
            entry.behaviour = nullptr;
}

// Passes can nest; only the end of the outermost one may change the list, since the outer ones are
// still walking it by index.
void Runtime::EndCallbackPass()
{
    if (--m_callbackPasses > 0)
        return;
    std::erase_if(m_behaviours, [](const BehaviourEntry& entry) { return entry.behaviour == nullptr; });
    std::vector<BehaviourEntry> registered = std::move(m_registeredInPass);
    m_registeredInPass.clear();
    for (BehaviourEntry& entry : registered)
        Insert(std::move(entry));
}

void Runtime::QueueStart(Behaviour& behaviour)
{
    m_pendingStarts.push_back(behaviour.Life());
}

void Runtime::RunPendingStarts()
{
    // A Start handler may enable further behaviours; the loop goes on until those have started as
    // well.
    while (!m_pendingStarts.empty())
    {
        std::vector<std::shared_ptr<Detail::ObjectLife>> pending = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        std::vector<Behaviour*> starting;
        // QueueStart is what fills this list, from behaviours, so the casts down from Object hold.
        for (const auto& life : pending)
            if (life->alive && life->object)
                starting.push_back(static_cast<Behaviour*>(static_cast<Component*>(life->object)));
        std::stable_sort(starting.begin(), starting.end(),
                         [](const Behaviour* a, const Behaviour* b)
                         {
                             int orderA = a->GetTypeInfo().ExecutionOrder();
                             int orderB = b->GetTypeInfo().ExecutionOrder();
                             return orderA != orderB ? orderA < orderB : a->m_sequence < b->m_sequence;
                         });
        for (Behaviour* behaviour : starting)
        {
            if (!behaviour->IsAlive() || behaviour->m_started)
                continue;
            // Dropped from the queue, not lost: m_started is still false, so Enable queues it
            // again.
            if (!behaviour->IsActiveAndEnabled())
                continue;
            behaviour->m_started = true;
            CallbackGuard::Run(*behaviour, "Start", [behaviour] { behaviour->Start(); });
        }
    }
}

std::vector<Runtime::BehaviourEntry> Runtime::Snapshot() const
{
    return m_behaviours;
}

void Runtime::RunCallback(Callback callback)
{
    // Walks the list in place, without a copy: behaviours registered meanwhile join after the pass, and
    // those that leave are emptied, not removed, until it ends.
    ++m_callbackPasses;
    // Ends the pass from a destructor, so the count is restored even if an exception leaves the
    // loop.
    struct PassEnd
    {
        Runtime& runtime;
        ~PassEnd() { runtime.EndCallbackPass(); }
    } passEnd{*this};
    const unsigned empty = callback == Callback::FixedUpdate ? Behaviour::EmptyFixedUpdate
                           : callback == Callback::Update    ? Behaviour::EmptyUpdate
                                                             : Behaviour::EmptyLateUpdate;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i)
    {
        const BehaviourEntry& entry = m_behaviours[i];
        // The bit for this callback says that the type leaves it empty, which saves the call.
        if ((entry.emptyCallbacks & empty) != 0)
            continue;
        if (!entry.behaviour || !entry.life->alive || !entry.life->object)
            continue;
        Behaviour& behaviour = *entry.behaviour;
        // A behaviour enabled in the middle of a frame gets no callback before its Start has run.
        if (!behaviour.m_started || !behaviour.m_enableNotified)
            continue;
        switch (callback)
        {
        case Callback::FixedUpdate:
            CallbackGuard::Run(behaviour, "FixedUpdate", [&] { behaviour.FixedUpdate(); });
            break;
        case Callback::Update:
            CallbackGuard::Run(behaviour, "Update", [&] { behaviour.Update(); });
            break;
        case Callback::LateUpdate:
            CallbackGuard::Run(behaviour, "LateUpdate", [&] { behaviour.LateUpdate(); });
            break;
        }
    }
}

void Runtime::QueueDestroy(Object& object)
{
    m_destroyQueue.push_back(object.Life());
}

void Runtime::DestroyLater(Object& object, float seconds)
{
    // The due time is in scaled time, so the delay stretches at a low time scale and stands still
    // at 0.
    m_delayedDestroys.push_back({object.Life(), m_time + seconds});
}

void Runtime::ProcessDestroys()
{
    std::vector<DelayedDestroy> due;
    // Entries whose object is already destroyed are taken out as well and then passed over below.
    // Destroy is called only after this walk, as it must not run while the list is being erased
    // from.
    std::erase_if(m_delayedDestroys,
                  [&](const DelayedDestroy& entry)
                  {
                      if (entry.at > m_time && entry.life->alive)
                          return false;
                      due.push_back(entry);
                      return true;
                  });
    for (const DelayedDestroy& entry : due)
        if (entry.life->alive && entry.life->object)
            Object::Destroy(entry.life->object);

    // Destroying an object may queue others, which go in the same call. Only object is tested,
    // because queued objects may no longer count as alive.
    while (!m_destroyQueue.empty())
    {
        std::vector<std::shared_ptr<Detail::ObjectLife>> queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (const auto& life : queue)
            if (life->object)
                life->object->OnDestroyNow();
    }
}

Scene* Runtime::NewScene(const std::string& name)
{
    // The scenes are held by pointer, so the returned address stays valid as the list grows, until
    // ForgetScene or Shutdown frees the scene.
    m_scenes.push_back(std::make_unique<Scene>(name, m_nextSceneHandle++));
    return m_scenes.back().get();
}

void Runtime::ForgetScene(Scene* scene)
{
    std::erase_if(m_scenes, [&](const auto& entry) { return entry.get() == scene; });
}

void Runtime::Shutdown()
{
    // Routines stop first so that none resumes during the teardown, and once more at the end for
    // those that destruction handlers started.
    m_routines.StopEverything();
    // The newest scene goes first; the keep-alive scene, if there is one, outlasts them all.
    while (!m_scenes.empty())
    {
        m_scenes.back()->DestroyAll();
        m_scenes.pop_back();
    }
    if (m_keepAliveScene)
        m_keepAliveScene->DestroyAll();
    m_keepAliveScene.reset();
    m_activeScene = nullptr;
    m_destroyQueue.clear();
    m_behaviours.clear();
    m_routines.StopEverything();
}

ActivationBatch::ActivationBatch()
{
    ++g_suspendedActivations;
}

ActivationBatch::~ActivationBatch()
{
    --g_suspendedActivations;
}

// Stays true until the outermost batch has ended.
bool ActivationBatch::Active()
{
    return g_suspendedActivations > 0;
}

} // namespace Engine
