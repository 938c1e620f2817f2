#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <vector>

namespace Zemu::Extensions
{

/// Searching and combining arrays (vectors, std::arrays, built-in arrays).
struct ArrayExtensions
{
    /// The first index whose item equals element; -1 when none does.
    template <std::ranges::random_access_range Array, class T>
    static int IndexOf(const Array& array, const T& element)
    {
        auto found = std::ranges::find(array, element);
        return found == std::ranges::end(array) ? -1 : static_cast<int>(found - std::ranges::begin(array));
    }

    /// A new array: original's items before index (clamped to 0..original's length), then elements, then
    /// the rest of original. Neither input changes.
    template <class T>
    static std::vector<T> Insert(const std::vector<T>& original, int index, const std::vector<T>& elements)
    {
        auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(original.size())));
        std::vector<T> combined;
        combined.reserve(original.size() + elements.size());
        combined.insert(combined.end(), original.begin(), original.begin() + at);
        combined.insert(combined.end(), elements.begin(), elements.end());
        combined.insert(combined.end(), original.begin() + at, original.end());
        return combined;
    }
};

} // namespace Zemu::Extensions
