#pragma once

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
        return Groups<typename std::match_results<BidirIt, Alloc>::const_iterator>{col.begin(), col.end()};
    }

private:
    /// The groups between two iterators (clang cannot form the standard subrange over these).
    template <class Iterator>
    struct Groups
    {
        Iterator first;
        Iterator last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };
};

} // namespace Zemu::Extensions
