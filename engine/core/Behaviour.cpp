/*
 * Ties a behaviour's enabled flag and routines to the engine. Switching the flag goes through
 * Lifecycle, while routines live in the current runtime's scheduler with this behaviour as their
 * owner. The destructor withdraws both from the runtime.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/RoutineTask.h"

namespace Engine
{

Behaviour::~Behaviour()
{
    // The runtime may already be gone at this point, hence TryCurrent instead of Current.
    if (Runtime* runtime = Runtime::TryCurrent())
    {
        runtime->Routines().StopAll(*this);
        runtime->UnregisterBehaviour(*this);
    }
}

void Behaviour::Describe(TypeBuilder<Behaviour>& type)
{
    type.Base<Component>();
}

void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // Stored before Lifecycle is called, so code run from there reads the new state and repeating
    // the same SetEnabled call returns early.
    m_enabled = enabled;
    if (enabled)
        Lifecycle::Enable(*this);
    else
        Lifecycle::Disable(*this);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return m_enabled && GetSceneObject() && GetSceneObject()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!routine || !IsAlive())
        return {};
    if (!GetSceneObject() || !GetSceneObject()->ActiveInHierarchy())
    {
        Log::Warning("A routine can't start on '" + Name() + "': its scene object is inactive.", this);
        return {};
    }
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle)
{
    std::shared_ptr<Detail::RoutineTask> task = handle.Task();
    // The owner check keeps a handle from another behaviour from stopping that behaviour's routine
    // through this one.
    if (task && task->owner == this)
        Runtime::Current().Routines().Stop(*task);
}

void Behaviour::StopAllRoutines()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Routines().StopAll(*this);
}

} // namespace Engine
