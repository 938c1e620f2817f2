#pragma once

// Sections: filters and tests, best-element scans, joining into one text.

#include "framework/core/extensions/FilteredView.h"
#include "framework/core/extensions/NullTest.h"
#include "framework/core/extensions/StringExtensions.h"

#include "engine/reflection/PropertyInfo.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zemu::Extensions
{

/// Helpers over any range of items.
struct IEnumerableExtensions
{
    // Filters and tests
    /// A lazy view of the items that are not absent (null, or a destroyed engine object), in order. An
    /// lvalue range is read when the view is walked; an rvalue range is kept by the view.
    template <std::ranges::input_range Range>
    static auto WhereNotNull(Range&& sequence)
    {
        auto present = [](const auto& item) { return !NullTest::IsAbsent(item); };
        return FilteredView<Range, decltype(present)>(std::forward<Range>(sequence), present);
    }

    /// True when no item satisfies predicate.
    template <std::ranges::input_range Range, class Predicate>
    static bool None(Range&& sequence, const Predicate& predicate)
    {
        return std::ranges::none_of(sequence, predicate);
    }

    // Best-element scans
    /// The element that wins the scan: the first element is the best at first, then every element in order
    /// (the first included) whose key satisfies predicate(key, best key) becomes the best.
    /// An empty selector or predicate throws std::invalid_argument naming it ("selector", "predicate");
    /// an empty sequence throws std::logic_error "Sequence is empty".
    template <std::ranges::input_range Range, class Selector, class Predicate>
    static auto FindByComparison(Range&& elements, const Selector& selector, const Predicate& predicate)
    {
        if (NullTest::IsNull(selector))
            throw std::invalid_argument("selector");
        if (NullTest::IsNull(predicate))
            throw std::invalid_argument("predicate");
        auto it = std::ranges::begin(elements);
        auto end = std::ranges::end(elements);
        if (it == end)
            throw std::logic_error("Sequence is empty");
        std::ranges::range_value_t<Range> best = *it;
        auto bestKey = selector(best);
        for (; it != end; ++it)
        {
            auto key = selector(*it);
            if (predicate(key, bestKey))
            {
                best = *it;
                bestKey = std::move(key);
            }
        }
        return best;
    }

    /// The first element with the smallest key; throws as FindByComparison.
    template <std::ranges::input_range Range, class Selector>
    static auto MinBy(Range&& elements, const Selector& selector)
    {
        return FindByComparison(std::forward<Range>(elements), selector,
                                [](const auto& key, const auto& bestKey) { return key < bestKey; });
    }
    /// The first element with the largest key; throws as FindByComparison.
    template <std::ranges::input_range Range, class Selector>
    static auto MaxBy(Range&& elements, const Selector& selector)
    {
        return FindByComparison(std::forward<Range>(elements), selector,
                                [](const auto& key, const auto& bestKey) { return bestKey < key; });
    }

    // Joining into one text
    /// The items' texts joined by concatChar (and a blank with insertSpace): "NULL" for absent items,
    /// texts as they are, anything else in its value text (Engine::PropertyInfo::ValueText).
    /// The separator is trimmed once from the end, so a last empty text leaves one separator.
    template <std::ranges::input_range Range>
    static std::string ToConcattedString(Range&& sequence, char concatChar = ',', bool insertSpace = true)
    {
        std::string separator = Separator(concatChar, insertSpace);
        std::string text;
        for (const auto& item : sequence)
            text += ItemText(item) + separator;
        return StringExtensions::TrimEnd(text, separator);
    }
    /// Each item turned into text by toString first ("NULL" for absent items and for a missing text),
    /// then joined as above. An empty toString throws std::invalid_argument "toString".
    template <std::ranges::input_range Range, class ToString>
    requires std::is_invocable_v<const ToString&, std::ranges::range_reference_t<Range>>
    static std::string ToConcattedString(Range&& sequence, const ToString& toString, char concatChar = ',',
                                         bool insertSpace = true)
    {
        if (NullTest::IsNull(toString))
            throw std::invalid_argument("toString");
        std::vector<std::string> texts;
        for (const auto& item : sequence)
            texts.push_back(NullTest::IsAbsent(item) ? NULL_TEXT : TextOf(toString(item)));
        return ToConcattedString(texts, concatChar, insertSpace);
    }

private:
    static constexpr const char* NULL_TEXT = "NULL";

    static std::string Separator(char concatChar, bool insertSpace)
    {
        return insertSpace ? std::string{concatChar, ' '} : std::string(1, concatChar);
    }
    template <class T>
    static std::string ItemText(const T& item)
    {
        if (NullTest::IsAbsent(item))
            return NULL_TEXT;
        return Engine::PropertyInfo::ValueText(item);
    }
    /// The text a toString gave: a missing one (empty optional, null pointer) reads "NULL".
    template <class Text>
    static std::string TextOf(const Text& text)
    {
        if constexpr (std::is_convertible_v<Text, const char*>)
            return text ? std::string(text) : NULL_TEXT;
        else if (NullTest::IsNull(text))
            return NULL_TEXT;
        else if constexpr (std::is_convertible_v<Text, std::string>)
            return std::string(text);
        else
            return std::string(*text);
    }
};

} // namespace Zemu::Extensions
