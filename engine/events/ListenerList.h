#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/diagnostics/Assert.h"
#include "engine/events/ListenerId.h"
#include "engine/events/ListenerVector.h"
#include "engine/events/PersistentListener.h"
#include "engine/reflection/MethodArgument.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine
{

class SerializeContext;
class DeserializeContext;

/// The listener list of a component: listeners set in scene data ("persistent": a target and a method
/// registered on its class, see PersistentListener) and listeners added in code. Raising calls the
/// persistent ones first, in their order, then the code-added ones in order of addition, on a snapshot with
/// the same rules as Event. A stored field of this type keeps the persistent listeners (an array of
/// {"target", "method", "argument"}); a list raising one value passes it to methods taking its type.
/// Main thread only.
template <class... Args>
class ListenerList
{
public:
    using Listener = std::function<void(Args...)>;

    // Listeners set in scene data
    /// Adds a listener calling target's registered method methodName, with argument when the method takes
    /// one that the list does not pass; it is skipped while the target is missing or destroyed.
    /// An unknown method is logged and calls nothing (the record is kept for saving).
    void AddPersistentListener(Ref<Object> target, std::string methodName, MethodArgument argument = {})
    {
        Add(PersistentListener::Resolve(std::move(target), std::move(methodName), std::move(argument)));
    }
    /// Adds a listener calling target's method methodName through call; it is skipped while the target is
    /// missing or destroyed. An empty call keeps the record (for saving) and calls nothing.
    void AddPersistentListener(Ref<Object> target, std::string methodName, Listener call)
    {
        m_persistent.emplace_back(target, std::move(methodName));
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
        return index < m_persistent.size() ? m_persistent[index].MethodName() : none;
    }
    /// The target of persistent listener index, or null when it is missing or destroyed.
    Object* PersistentTarget(std::size_t index) const
    {
        ENGINE_ASSERT(index < m_persistent.size(), "persistent listener index out of range");
        return index < m_persistent.size() ? m_persistent[index].Target() : nullptr;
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

    // Stored form (the persistent listeners)
    nlohmann::json WriteStored(SerializeContext& context) const
    {
        nlohmann::json stored = nlohmann::json::array();
        for (const PersistentListener& listener : m_persistent)
            stored.push_back(listener.Write(context));
        return stored;
    }
    /// Replaces the persistent listeners by those stored; code-added ones stay.
    void ReadStored(const nlohmann::json& stored, DeserializeContext& context)
    {
        if (!stored.is_array())
            return;
        m_persistent.clear();
        m_persistentCalls.Clear();
        for (const nlohmann::json& entry : stored)
            Add(PersistentListener::Read(entry, context));
    }

private:
    /// The type of the one value the list raises; void when it raises none or several.
    static std::type_index RaisedType()
    {
        if constexpr (sizeof...(Args) == 1)
            return typeid(std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>);
        else
            return typeid(void);
    }

    void Add(PersistentListener listener)
    {
        m_persistent.push_back(listener);
        if (!listener.CanBeCalledWith(RaisedType()))
            return;
        m_persistentCalls.Add(
            [listener = std::move(listener)](Args... args)
            {
                if constexpr (sizeof...(Args) == 1)
                    listener.Call(&args..., RaisedType());
                else
                    listener.Call(nullptr, typeid(void));
            });
    }

    std::vector<PersistentListener> m_persistent;
    Detail::ListenerVector<Args...> m_persistentCalls;
    Detail::ListenerVector<Args...> m_listeners;
};

} // namespace Engine
