#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Zemu::Helpers
{

/// A lazy sequence of random picks: nothing is checked or drawn until enumeration starts, and every
/// enumeration checks again and draws anew.
template <class T>
class ZemuRandomSequence
{
public:
    /// Yields the next pick, or nothing when the sequence is done.
    using Step = std::function<std::optional<T>()>;
    /// Checks the source (raising its errors) and returns the steps of one enumeration.
    using Start = std::function<Step()>;

    /// Walks one enumeration; copies share its position.
    class Iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<Step> step) : m_step(std::move(step)) { Advance(); }

        const T& operator*() const { return *m_current; }
        Iterator& operator++()
        {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !m_current.has_value(); }

    private:
        void Advance() { m_current = (*m_step)(); }

        std::shared_ptr<Step> m_step;
        std::optional<T> m_current;
    };

    // Construction
    explicit ZemuRandomSequence(Start start) : m_start(std::move(start)) {}

    // Enumeration
    /// Runs the checks, which may raise, and starts a new enumeration with fresh draws.
    Iterator begin() const { return Iterator(std::make_shared<Step>(m_start())); }
    std::default_sentinel_t end() const { return {}; }
    /// One whole enumeration.
    std::vector<T> ToVector() const
    {
        std::vector<T> items;
        for (const T& item : *this)
        {
            items.push_back(item);
        }
        return items;
    }

private:
    Start m_start;
};

} // namespace Zemu::Helpers
