#pragma once

#include "engine/diagnostics/Assert.h"
#include "engine/events/ListenerId.h"
#include "engine/events/ListenerVector.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine
{

/// A multicast callback: listeners are called in the order they were added.
/// Raising works on a snapshot: a listener added during a raise is not called in it, one removed before
/// its turn is not called; a listener may remove itself or others, or raise the event again.
/// Copying an event copies its listeners. Main thread only.
template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    // Adding and removing listeners
    /// Adds listener at the end; an empty function adds nothing and returns an empty id.
    ListenerId Add(Listener listener) { return m_listeners.Add(std::move(listener)); }
    /// Adds target's method at the end; target must be set.
    template <class T>
    ListenerId Add(T* target, void (std::type_identity_t<T>::*method)(Args...))
    {
        ENGINE_ASSERT(target && method, "Event::Add needs a target and a method");
        if (!target || !method)
            return {};
        return m_listeners.Add([target, method](Args... args)
                               { (target->*method)(std::forward<Args>(args)...); },
                               Key::Of(target, method));
    }
    /// False when no listener has that id.
    bool Remove(ListenerId id) { return m_listeners.Remove(id); }
    /// Removes the most recently added listener for target's method; false when there is none.
    template <class T>
    bool Remove(T* target, void (std::type_identity_t<T>::*method)(Args...))
    {
        return m_listeners.RemoveLast(Key::Of(target, method));
    }
    void Clear() { m_listeners.Clear(); }

    // Reading
    bool Empty() const { return m_listeners.Empty(); }
    std::size_t Count() const { return m_listeners.Count(); }

    // Raising
    void Invoke(Args... args) const { m_listeners.Invoke(args...); }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = typename Detail::ListenerVector<Args...>::MethodKey;

    Detail::ListenerVector<Args...> m_listeners;
};

} // namespace Engine
