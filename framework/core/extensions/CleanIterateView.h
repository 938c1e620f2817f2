#pragma once

#include "framework/core/extensions/NullTest.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Zemu::Extensions
{

/// The lazy sequence of IListExtensions::CleanIterate: walks a list by index, yielding every item that is
/// not null (destroyed engine objects included) and removing null items as it meets them. The index is
/// checked against the list's current size at every step, so the consumer may change the list in between.
/// A const list is read-only: its null items are skipped, not removed. Nothing is read before begin().
template <class List>
class CleanIterateView
{
public:
    using Item = typename std::remove_const_t<List>::value_type;
    using Reference = std::conditional_t<std::is_const_v<List>, const Item&, Item&>;

    class Iterator
    {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(List* list) : m_list(list) { Settle(); }

        Reference operator*() const { return (*m_list)[m_index]; }
        Iterator& operator++()
        {
            ++m_index;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_list || m_index >= m_list->size(); }

    private:
        /// Moves to the next index that holds a non-null item, removing the null ones of a writable list.
        void Settle()
        {
            while (m_list && m_index < m_list->size() && NullTest::IsNull((*m_list)[m_index]))
            {
                if constexpr (std::is_const_v<List>)
                    ++m_index;
                else
                    m_list->erase(m_list->begin() + static_cast<std::ptrdiff_t>(m_index));
            }
        }

        List* m_list = nullptr;
        std::size_t m_index = 0;
    };

    explicit CleanIterateView(List& list) : m_list(&list) {}

    /// Starts a fresh walk from index 0.
    Iterator begin() const { return Iterator(m_list); }
    std::default_sentinel_t end() const { return {}; }

private:
    List* m_list;
};

} // namespace Zemu::Extensions
