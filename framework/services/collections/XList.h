#pragma once

// Sections: construction, items, adding and removing, searching, ordering, copying, enumeration.

#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Zemu::Collections
{

/// A list that can be a stored setting and otherwise behaves as an ordinary list. Indices out of range
/// throw std::out_of_range; a change made through the list while it is enumerated makes the enumeration
/// throw std::logic_error.
template <class T>
class XList
{
public:
    /// The result of a comparison: negative when a goes first, 0 when equal, positive when b goes first.
    using Comparison = std::function<int(const T& a, const T& b)>;
    using Predicate = std::function<bool(const T& item)>;

    // Construction
    XList() = default;
    /// A copy of the sequence's items; later changes of the sequence do not show.
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<R>, T>
    explicit XList(const R& sequence) : m_list(std::ranges::begin(sequence), std::ranges::end(sequence)) {}
    XList(std::initializer_list<T> items) : m_list(items) {}
    /// Empty, with room for capacity items.
    explicit XList(int capacity) { m_list.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

    static void Describe(Engine::TypeBuilder<XList<T>>& type) { type.Field("_list", &XList::m_list); }

    // Items
    T& operator[](int index) { return m_list[Checked(index)]; }
    const T& operator[](int index) const { return m_list[Checked(index)]; }
    int Count() const { return static_cast<int>(m_list.size()); }
    bool IsReadOnly() const { return false; }
    /// The inner list itself: a change made through either shows in both.
    operator std::vector<T>&() { return m_list; }
    operator const std::vector<T>&() const { return m_list; }

    // Adding and removing
    void Add(T item)
    {
        m_list.push_back(std::move(item));
        Changed();
    }
    template <std::ranges::input_range R>
    void AddRange(const R& sequence)
    {
        m_list.insert(m_list.end(), std::ranges::begin(sequence), std::ranges::end(sequence));
        Changed();
    }
    /// index from 0 to Count().
    void Insert(int index, T item)
    {
        if (index < 0 || index > Count())
            throw std::out_of_range("Index must be within the bounds of the list.");
        m_list.insert(m_list.begin() + index, std::move(item));
        Changed();
    }
    /// True when an item was removed (the first equal one).
    bool Remove(const T& item)
    {
        auto found = std::find(m_list.begin(), m_list.end(), item);
        if (found == m_list.end())
            return false;
        m_list.erase(found);
        Changed();
        return true;
    }
    void RemoveAt(int index)
    {
        m_list.erase(m_list.begin() + Checked(index));
        Changed();
    }
    void RemoveAll(const Predicate& match)
    {
        std::erase_if(m_list, match);
        Changed();
    }
    /// count items from index; both must lie within the list.
    void RemoveRange(int index, int count)
    {
        CheckRange(index, count);
        m_list.erase(m_list.begin() + index, m_list.begin() + index + count);
        Changed();
    }
    void Clear()
    {
        m_list.clear();
        Changed();
    }

    // Searching
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// The index of the first equal item, or -1.
    int IndexOf(const T& item) const
    {
        auto found = std::find(m_list.begin(), m_list.end(), item);
        return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
    }
    bool Exists(const Predicate& match) const { return FindIndex(match) >= 0; }
    /// The first item that matches, or T's default.
    T Find(const Predicate& match) const
    {
        int index = FindIndex(match);
        return index >= 0 ? m_list[static_cast<std::size_t>(index)] : T{};
    }
    T FindLast(const Predicate& match) const
    {
        int index = FindLastIndex(match);
        return index >= 0 ? m_list[static_cast<std::size_t>(index)] : T{};
    }
    /// A new list of the items that match, in order.
    std::vector<T> FindAll(const Predicate& match) const
    {
        std::vector<T> found;
        std::ranges::copy_if(m_list, std::back_inserter(found), match);
        return found;
    }
    /// -1 when none matches.
    int FindIndex(const Predicate& match) const
    {
        auto found = std::find_if(m_list.begin(), m_list.end(), match);
        return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
    }
    int FindLastIndex(const Predicate& match) const
    {
        for (int index = Count() - 1; index >= 0; --index)
            if (match(m_list[static_cast<std::size_t>(index)]))
                return index;
        return -1;
    }
    /// Calls action on every item in order; changing the list meanwhile throws std::logic_error.
    void ForEach(const std::function<void(T& item)>& action)
    {
        for (T& item : *this)
            action(item);
    }

    // Ordering
    void Reverse()
    {
        std::ranges::reverse(m_list);
        Changed();
    }
    void Sort(const Comparison& comparison) { Sort(0, Count(), comparison); }
    /// Sorts count items from index.
    void Sort(int index, int count, const Comparison& comparer)
    {
        CheckRange(index, count);
        std::sort(m_list.begin() + index, m_list.begin() + index + count,
                  [&comparer](const T& a, const T& b) { return comparer(a, b) < 0; });
        Changed();
    }
    /// The items' natural order (operator<).
    void Sort()
    {
        std::ranges::sort(m_list);
        Changed();
    }

    // Copying
    /// Copies every item into array from arrayIndex on; throws when they do not fit.
    void CopyTo(std::span<T> array, int arrayIndex) const
    {
        if (arrayIndex < 0 || arrayIndex > static_cast<int>(array.size()))
            throw std::out_of_range("Index must be within the bounds of the array.");
        if (array.size() - static_cast<std::size_t>(arrayIndex) < m_list.size())
            throw std::invalid_argument("The array is too small to hold the list's items.");
        std::ranges::copy(m_list, array.begin() + arrayIndex);
    }
    std::vector<T> ToArray() const { return m_list; }

    // Enumeration (list order)
    template <class Owner, class Item>
    class Iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index)
            : m_owner(owner), m_index(index), m_version(owner->m_version)
        {
        }

        Item& operator*() const
        {
            Check();
            if (m_index >= m_owner->m_list.size())
                throw std::logic_error(CHANGED_MESSAGE);
            return m_owner->m_list[m_index];
        }
        Item* operator->() const { return &**this; }
        Iterator& operator++()
        {
            Check();
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return m_index >= m_owner->m_list.size(); }

    private:
        void Check() const
        {
            if (m_owner->m_version != m_version)
                throw std::logic_error(CHANGED_MESSAGE);
        }

        Owner* m_owner = nullptr;
        std::size_t m_index = 0;
        std::uint64_t m_version = 0;
    };

    Iterator<XList, T> begin() { return {this, 0}; }
    Iterator<const XList, const T> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr const char* CHANGED_MESSAGE = "The list was changed while it was enumerated.";

    std::size_t Checked(int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index must be within the bounds of the list.");
        return static_cast<std::size_t>(index);
    }
    void CheckRange(int index, int count) const
    {
        if (index < 0 || count < 0)
            throw std::out_of_range("Index and count must not be negative.");
        if (Count() - index < count)
            throw std::invalid_argument("Index and count do not denote a range of the list.");
    }
    /// Ends every enumeration running over the list.
    void Changed() { ++m_version; }

    std::vector<T> m_list;
    std::uint64_t m_version = 0;
};

} // namespace Zemu::Collections
