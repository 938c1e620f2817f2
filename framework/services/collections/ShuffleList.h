#pragma once

#include "engine/math/Random.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Zemu::Collections
{

/// Hands out the items of a list in random order, one pass after another: each pass is a random order of
/// all the items the list holds when it starts, drawn from the global random generator.
template <class T>
class ShuffleList
{
public:
    /// Watches list (it must outlive the shuffle list; null means no list) and fills the first pass.
    explicit ShuffleList(const std::vector<T>* list) : m_list(list) { FillPass(); }

    /// The next item of the pass, starting a new pass when this one is used up. T's default when no pass was
    /// ever filled (the list was missing or empty at construction), or when a new pass finds the list empty.
    T GetNext()
    {
        if (!m_filled)
            return T{};
        if (m_next == m_randomizedQueue.size() && !FillPass())
            return T{};
        return std::move(m_randomizedQueue[m_next++]);
    }

private:
    /// False, changing nothing, when the list is missing or empty.
    bool FillPass()
    {
        if (!m_list || m_list->empty())
            return false;
        m_randomizedQueue.assign(m_list->begin(), m_list->end());
        std::shuffle(m_randomizedQueue.begin(), m_randomizedQueue.end(), Engine::Random::Generator());
        m_next = 0;
        m_filled = true;
        return true;
    }

    const std::vector<T>* m_list;
    /// The current pass; the items from m_next on are still to be handed out.
    std::vector<T> m_randomizedQueue;
    std::size_t m_next = 0;
    bool m_filled = false;
};

} // namespace Zemu::Collections
