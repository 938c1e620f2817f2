#pragma once

#include <ranges>
#include <regex>

namespace Zemu::Extensions
{

/// Walking the groups of a regular-expression match.
struct RegexExtensions
{
    /// A view of the match's groups (the whole match first), in order; it can be walked more than once,
    /// each time from the start, while the match lives.
    template <class BidirIt, class Alloc>
    static auto Enumerate(const std::match_results<BidirIt, Alloc>& col)
    {
        return std::ranges::subrange(col.begin(), col.end());
    }
};

} // namespace Zemu::Extensions
