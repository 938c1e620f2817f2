#pragma once

#include "engine/events/ListenerId.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::Detail
{

/// The ordered listeners behind Event and ListenerList, raised on a snapshot:
/// a listener added during a raise is not called in it, one removed before its turn is not called,
/// and listeners may remove themselves or others and raise the list again while it is being raised.
/// Main thread only.
template <class... Args>
class ListenerVector
{
public:
    using Call = std::function<void(Args...)>;

    /// Identifies a member-function listener by its target and method, so that it can be removed by them.
    struct MethodKey
    {
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 32> bytes{};

        template <class T, class M>
        static MethodKey Of(const T* target, M method)
        {
            static_assert(sizeof(M) <= sizeof(bytes));
            MethodKey key;
            key.target = target;
            key.type = &typeid(M);
            std::memcpy(key.bytes.data(), &method, sizeof(M));
            return key;
        }

        explicit operator bool() const { return type != nullptr; }
        bool operator==(const MethodKey& other) const
        {
            return target == other.target && bytes == other.bytes &&
                   (type == other.type || (type && other.type && *type == *other.type));
        }
    };

    /// One listener; a snapshot keeps it alive while it runs, even after its removal.
    struct Entry
    {
        ListenerId id;
        Call call;
        MethodKey method;
        bool removed = false;
    };
    using Snapshot = std::vector<std::shared_ptr<Entry>>;

    ListenerVector() = default;
    /// Copies the listeners (with their ids); the copies are independent of the originals.
    ListenerVector(const ListenerVector& other) { CopyFrom(other); }
    ListenerVector(ListenerVector&& other) noexcept : m_entries(std::exchange(other.m_entries, {})) {}
    ListenerVector& operator=(const ListenerVector& other)
    {
        if (this != &other)
        {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    ListenerVector& operator=(ListenerVector&& other) noexcept
    {
        if (this != &other)
        {
            Clear();
            m_entries = std::exchange(other.m_entries, {});
        }
        return *this;
    }
    /// Listeners still waiting in a running raise are not called once their list is gone.
    ~ListenerVector() { Clear(); }

    // Changing the listeners
    /// Appends call; an empty call adds nothing and returns an empty id.
    ListenerId Add(Call call, MethodKey method = {})
    {
        if (!call)
            return {};
        auto entry = std::make_shared<Entry>(Entry{ListenerId::Next(), std::move(call), method});
        m_entries.push_back(std::move(entry));
        return m_entries.back()->id;
    }
    /// False when no listener has that id.
    bool Remove(ListenerId id)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if ((*it)->id == id)
                return Erase(it);
        return false;
    }
    /// Removes the most recently added listener with that method key; false when there is none.
    bool RemoveLast(const MethodKey& method)
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if ((*it)->method && (*it)->method == method)
                return Erase(std::next(it).base());
        return false;
    }
    void Clear()
    {
        Snapshot removed = std::exchange(m_entries, {});
        for (const auto& entry : removed)
            entry->removed = true;
    }

    // Reading
    bool Empty() const { return m_entries.empty(); }
    std::size_t Count() const { return m_entries.size(); }

    // Raising
    /// The listeners as they are now, for a later Run.
    Snapshot Take() const { return m_entries; }
    /// Calls every listener of snapshot that has not been removed meanwhile, in order.
    static void Run(const Snapshot& snapshot, Args... args)
    {
        for (const auto& entry : snapshot)
            if (!entry->removed)
                entry->call(args...);
    }
    void Invoke(Args... args) const
    {
        if (!m_entries.empty())
            Run(Take(), args...);
    }

private:
    void CopyFrom(const ListenerVector& other)
    {
        m_entries.reserve(other.m_entries.size());
        for (const auto& entry : other.m_entries)
            m_entries.push_back(std::make_shared<Entry>(Entry{entry->id, entry->call, entry->method}));
    }
    /// Frees the entry only after the list is whole again (its captures may touch the list).
    bool Erase(typename Snapshot::iterator it)
    {
        std::shared_ptr<Entry> removed = std::move(*it);
        m_entries.erase(it);
        removed->removed = true;
        return true;
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace Engine::Detail
