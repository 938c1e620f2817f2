#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace Zemu::Collections
{

/// A list kept sorted by a chain of comparisons: the first comparison that tells two items apart decides,
/// items that none tells apart keep their order. Every change made through the ordered list re-sorts it;
/// the sort runs once before the next read through it (enumeration or the plain list it hands out), so a
/// run of changes costs one sort.
template <class T>
class OrderedList
{
public:
    /// Negative when a goes first, 0 when equal, positive when b goes first.
    using Comparison = std::function<int(const T& a, const T& b)>;

    // Construction
    /// Empty, without comparisons.
    OrderedList() : m_list(std::make_shared<std::vector<T>>()) {}
    /// The sequence's items in their order, not sorted.
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<R>, T>
    explicit OrderedList(const R& sequence)
        : m_list(std::make_shared<std::vector<T>>(std::ranges::begin(sequence), std::ranges::end(sequence)))
    {
    }
    /// Empty, with comparison as its only comparison.
    explicit OrderedList(Comparison comparison) : OrderedList()
    {
        m_comparisons.push_back(std::move(comparison));
    }
    /// Without comparisons, over list itself (shared, not copied, not sorted).
    OrderedList(std::shared_ptr<std::vector<T>> list)
        : m_list(list ? std::move(list) : std::make_shared<std::vector<T>>())
    {
    }
    static OrderedList FromList(std::shared_ptr<std::vector<T>> list) { return OrderedList(std::move(list)); }
    /// Copies get their own inner list.
    OrderedList(const OrderedList& other)
        : m_list(std::make_shared<std::vector<T>>(*other.m_list)), m_comparisons(other.m_comparisons),
          m_sortPending(other.m_sortPending)
    {
    }
    OrderedList& operator=(const OrderedList& other)
    {
        if (this != &other)
            *this = OrderedList(other);
        return *this;
    }
    OrderedList(OrderedList&&) noexcept = default;
    OrderedList& operator=(OrderedList&&) noexcept = default;

    // Comparisons
    /// Appends comparison after the others, then re-sorts.
    void AddComparison(Comparison comparison)
    {
        m_comparisons.push_back(std::move(comparison));
        m_sortPending = true;
    }
    /// The items keep their present order.
    void ClearComparisons()
    {
        SortIfPending();
        m_comparisons.clear();
    }
    /// Sorts the items by the comparison chain now.
    void UpdateOrder()
    {
        m_sortPending = true;
        SortIfPending();
    }

    // Items
    void Add(T item)
    {
        m_list->push_back(std::move(item));
        m_sortPending = true;
    }
    /// Appends every item, then re-sorts once.
    template <std::ranges::input_range R>
    void AddRange(const R& items)
    {
        m_list->insert(m_list->end(), std::ranges::begin(items), std::ranges::end(items));
        m_sortPending = true;
    }
    /// Removes the first equal item, if any, then re-sorts.
    void Remove(const T& item)
    {
        if (auto found = std::ranges::find(*m_list, item); found != m_list->end())
            m_list->erase(found);
        m_sortPending = true;
    }
    bool Contains(const T& item) const { return std::ranges::find(*m_list, item) != m_list->end(); }
    int Count() const { return static_cast<int>(m_list->size()); }
    int Capacity() const { return static_cast<int>(m_list->capacity()); }

    // The plain list
    /// The inner list itself, sorted.
    std::vector<T>& List() const
    {
        SortIfPending();
        return *m_list;
    }
    operator std::vector<T>&() const { return List(); }
    /// The inner list as it can be shared with other owners.
    const std::shared_ptr<std::vector<T>>& SharedList() const
    {
        SortIfPending();
        return m_list;
    }

    // Enumeration (in order)
    auto begin() const { return List().begin(); }
    auto end() const { return m_list->end(); }

private:
    /// The comparison chain's verdict.
    int Compare(const T& a, const T& b) const
    {
        for (const Comparison& comparison : m_comparisons)
            if (int result = comparison(a, b); result != 0)
                return result;
        return 0;
    }
    void SortIfPending() const
    {
        if (!m_sortPending)
            return;
        m_sortPending = false;
        if (!m_comparisons.empty())
            std::stable_sort(m_list->begin(), m_list->end(),
                             [this](const T& a, const T& b) { return Compare(a, b) < 0; });
    }

    std::shared_ptr<std::vector<T>> m_list;
    std::vector<Comparison> m_comparisons;
    mutable bool m_sortPending = false;
};

} // namespace Zemu::Collections
