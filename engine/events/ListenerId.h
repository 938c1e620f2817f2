#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>

namespace Engine
{

/// Names one listener of an Event or ListenerList so that it can be removed again.
/// A default-constructed id is empty and names no listener; ids are unique in the whole program.
class ListenerId
{
public:
    constexpr ListenerId() = default;

    /// A new id, never empty and never handed out before.
    static ListenerId Next()
    {
        static std::atomic<std::uint64_t> s_last{0};
        return ListenerId(s_last.fetch_add(1, std::memory_order_relaxed) + 1);
    }

    constexpr bool IsEmpty() const { return m_value == 0; }
    constexpr explicit operator bool() const { return !IsEmpty(); }
    constexpr std::uint64_t Value() const { return m_value; }

    constexpr auto operator<=>(const ListenerId&) const = default;

private:
    constexpr explicit ListenerId(std::uint64_t value) : m_value(value) {}

    std::uint64_t m_value = 0;
};

} // namespace Engine

template <>
struct std::hash<Engine::ListenerId>
{
    std::size_t operator()(Engine::ListenerId id) const noexcept
    {
        return std::hash<std::uint64_t>()(id.Value());
    }
};
