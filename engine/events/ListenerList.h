#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/diagnostics/Assert.h"
#include "engine/events/ListenerId.h"
#include "engine/events/ListenerVector.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

/// The listener list of a component: listeners set in scene data ("persistent": a target object and a
/// method name) and listeners added in code. Raising calls the persistent ones first, in their order,
/// then the code-added ones in order of addition, on a snapshot with the same rules as Event.
/// Main thread only.
template <class... Args>
class ListenerList
{
public:
    using Listener = std::function<void(Args...)>;

    // Listeners set in scene data
    /// Adds a listener calling target's method methodName through call; it is skipped while the target is
    /// missing or destroyed. An empty call keeps the record (for saving) and calls nothing.
    void AddPersistentListener(Ref<Object> target, std::string methodName, Listener call)
    {
        m_persistent.push_back({target, std::move(methodName)});
        m_persistentCalls.Add(
            [target, call = std::move(call)](Args... args)
            {
                if (call && target.Get())
                    call(args...);
            });
    }
    std::size_t PersistentListenerCount() const { return m_persistent.size(); }
    /// The method name of persistent listener index (in order of addition).
    const std::string& PersistentMethodName(std::size_t index) const
    {
        static const std::string none;
        ENGINE_ASSERT(index < m_persistent.size(), "persistent listener index out of range");
        return index < m_persistent.size() ? m_persistent[index].methodName : none;
    }
    /// The target of persistent listener index, or null when it is missing or destroyed.
    Object* PersistentTarget(std::size_t index) const
    {
        ENGINE_ASSERT(index < m_persistent.size(), "persistent listener index out of range");
        return index < m_persistent.size() ? m_persistent[index].target.Get() : nullptr;
    }

    // Listeners added in code
    /// Adds listener after every other; an empty function adds nothing and returns an empty id.
    ListenerId AddListener(Listener listener) { return m_listeners.Add(std::move(listener)); }
    /// False when no code-added listener has that id.
    bool RemoveListener(ListenerId id) { return m_listeners.Remove(id); }
    /// Removes the code-added listeners; persistent ones stay.
    void RemoveAllListeners() { m_listeners.Clear(); }
    std::size_t ListenerCount() const { return m_listeners.Count(); }

    // Raising
    void Invoke(Args... args) const
    {
        auto persistent = m_persistentCalls.Take();
        auto added = m_listeners.Take();
        Detail::ListenerVector<Args...>::Run(persistent, args...);
        Detail::ListenerVector<Args...>::Run(added, args...);
    }

private:
    struct PersistentListener
    {
        Ref<Object> target;
        std::string methodName;
    };

    std::vector<PersistentListener> m_persistent;
    Detail::ListenerVector<Args...> m_persistentCalls;
    Detail::ListenerVector<Args...> m_listeners;
};

} // namespace Engine
