#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Zemu::Extensions
{

/// A lazy view of the items of a range for which a predicate holds, each passed through a projection, read
/// while it is walked. An lvalue range is referred to, an rvalue range is kept. Like the standard filter
/// view it is walked through a non-const view, and its iterators point into the view.
template <class Range, class Predicate, class Projection = std::identity>
class FilteredView
{
    using Base = std::ranges::iterator_t<std::remove_reference_t<Range>>;

public:
    FilteredView(Range&& range, Predicate predicate, Projection projection = {})
        : m_range(std::forward<Range>(range)), m_predicate(std::move(predicate)),
          m_projection(std::move(projection))
    {
    }

    class Iterator
    {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using reference = std::invoke_result_t<const Projection&, std::iter_reference_t<Base>>;
        using value_type = std::remove_cvref_t<reference>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;

        Iterator() = default;
        Iterator(FilteredView* view, Base at) : m_view(view), m_at(std::move(at)) { Skip(); }

        reference operator*() const { return std::invoke(m_view->m_projection, *m_at); }
        Iterator& operator++()
        {
            ++m_at;
            Skip();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        void Skip()
        {
            auto end = std::ranges::end(m_view->m_range);
            while (m_at != end && !std::invoke(m_view->m_predicate, *m_at))
                ++m_at;
        }

        FilteredView* m_view = nullptr;
        Base m_at{};
    };

    Iterator begin() { return Iterator(this, std::ranges::begin(m_range)); }
    Iterator end() { return Iterator(this, std::ranges::end(m_range)); }

private:
    Range m_range;
    Predicate m_predicate;
    Projection m_projection;
};

} // namespace Zemu::Extensions
