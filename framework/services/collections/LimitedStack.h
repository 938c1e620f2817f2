#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

namespace Zemu::Collections
{

/// A stack of at most Capacity items: a push that overflows it drops the oldest item. Reading by index and
/// enumeration run from the oldest item to the newest.
template <class T>
class LimitedStack
{
public:
    /// A capacity below 1 becomes 1.
    explicit LimitedStack(int capacity) : m_capacity(std::max(capacity, 1)) {}

    int Capacity() const { return m_capacity; }
    int Count() const { return static_cast<int>(m_list.size()); }

    // Pushing and popping
    /// Adds element as the newest, dropping the oldest when the stack overflows.
    void Push(T element)
    {
        m_list.push_back(std::move(element));
        if (Count() > m_capacity)
            m_list.pop_front();
    }
    /// Removes and returns the newest item; T's default when empty.
    T Pop()
    {
        if (m_list.empty())
            return T{};
        T newest = std::move(m_list.back());
        m_list.pop_back();
        return newest;
    }
    /// The newest item; T's default when empty.
    T Peek() const { return m_list.empty() ? T{} : m_list.back(); }
    void Clear() { m_list.clear(); }

    // Reading
    /// Index 0 is the oldest item; an index outside the stack throws std::out_of_range.
    const T& operator[](int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index must be within the bounds of the stack.");
        return m_list[static_cast<std::size_t>(index)];
    }
    bool Contains(const T& item) const
    {
        return std::find(m_list.begin(), m_list.end(), item) != m_list.end();
    }
    /// Oldest first.
    std::vector<T> ToArray() const { return {m_list.begin(), m_list.end()}; }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    std::deque<T> m_list;
    int m_capacity;
};

} // namespace Zemu::Collections
