#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace Engine
{

/// Hands an event to the behaviours that handle it: those implementing a handler interface
/// (IPointerDownHandler, ISubmitHandler ...) that are enabled on an active object. Handlers may destroy
/// objects or disable themselves while they run; the ones still alive and enabled are called. A handler that
/// throws is logged under its interface's name ("IPointerDownHandler") and the next goes on.
class ExecuteEvents
{
public:
    /// True when object has an active, enabled behaviour implementing Handler.
    template <class Handler>
    static bool CanHandle(const SceneObject* object);
    /// The nearest object at or above object that can handle Handler, or null.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* object);
    /// Calls call(arguments) on every handler on object; false when it has none.
    template <class Handler, class... Parameters, class... Arguments>
    static bool Execute(SceneObject* object, void (Handler::*call)(Parameters...), Arguments&&... arguments);
    /// Execute on the nearest object at or above object that can handle Handler; that object, or null.
    template <class Handler, class... Parameters, class... Arguments>
    static SceneObject* ExecuteHierarchy(SceneObject* object, void (Handler::*call)(Parameters...),
                                         Arguments&&... arguments);
};

template <class Handler>
bool ExecuteEvents::CanHandle(const SceneObject* object)
{
    if (!IsAlive(object))
        return false;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>())
        if (behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour))
            return true;
    return false;
}

template <class Handler>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* object)
{
    for (; IsAlive(object); object = object->Parent())
        if (CanHandle<Handler>(object))
            return object;
    return nullptr;
}

template <class Handler, class... Parameters, class... Arguments>
bool ExecuteEvents::Execute(SceneObject* object, void (Handler::*call)(Parameters...),
                            Arguments&&... arguments)
{
    if (!CanHandle<Handler>(object))
        return false;
    Ref<SceneObject> alive(object);
    for (Behaviour* behaviour : object->GetComponents<Behaviour>())
        if (alive && IsAlive(behaviour) && behaviour->IsActiveAndEnabled())
            if (auto* typed = dynamic_cast<Handler*>(behaviour))
                CallbackGuard::Run(*behaviour, TypeName::Of<Handler>(),
                                   [&] { (typed->*call)(arguments...); });
    return true;
}

template <class Handler, class... Parameters, class... Arguments>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* object, void (Handler::*call)(Parameters...),
                                             Arguments&&... arguments)
{
    SceneObject* handler = GetEventHandler<Handler>(object);
    if (handler)
        Execute(handler, call, std::forward<Arguments>(arguments)...);
    return handler;
}

} // namespace Engine
