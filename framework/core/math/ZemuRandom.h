#pragma once

// Sections: error values, chances and signs, uniform picks, lazy multi-picks, weighted picks, removing and
// moving picks, index sets, directions and points, and the private checks and draws.

#include "framework/core/math/ZemuRandomSequence.h"
#include "framework/core/values/FloatRange.h"

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{
class Collider;
}

namespace Zemu::Helpers
{

/// Any forward range of items, such as a vector, a deque or a list.
template <class C>
concept RandomSource = std::ranges::forward_range<std::remove_const_t<C>>;

/// A collection whose items can be removed and added (may be const-qualified: then it is read-only).
template <class C>
concept RandomTarget = RandomSource<C> && requires(std::remove_const_t<C>& items)
{
    items.erase(items.begin());
    items.push_back(*items.begin());
};

/// A range of weighted entries: (item, weight) pairs.
template <class C>
concept WeightedSource = RandomSource<C> &&
    requires(const std::ranges::range_value_t<std::remove_const_t<C>>& entry)
{
    entry.first;
    {
        entry.second
        } -> std::convertible_to<int>;
};

/// The item type of a collection.
template <class C>
using ItemOf = std::ranges::range_value_t<std::remove_const_t<C>>;
/// The item type of a collection of weighted entries.
template <class C>
using WeightedItemOf = typename ItemOf<C>::first_type;

/// The framework's random choices over collections, chances, index sets, directions and points, all drawn
/// from the engine's global generator. Collections may be passed by reference or by pointer; a null
/// pointer raises CollectionNullException. Errors are thrown as copies of the five values below.
class ZemuRandom
{
public:
    // Error values, made on first use
    /// "The collection is NULL."
    static const std::invalid_argument& CollectionNullException();
    /// "The collection is empty."
    static const std::invalid_argument& CollectionEmptyException();
    /// "The collection does not contain enough elements."
    static const std::invalid_argument& CollectionTooSmallException();
    /// "The collection is read-only."; not an argument error.
    static const std::logic_error& CollectionReadOnlyException();
    /// "The amount needs to be a positive value."
    static const std::invalid_argument& NonPositiveAmountException();

    // Chances and signs
    /// True with probability chance (0..1); <= 0 and >= 1 decide without a draw.
    static bool Chance(float chance);
    /// True with probability percent / 100; <= 0 and >= 100 decide without a draw.
    static bool Chance(int percent);
    static bool CoinToss();
    /// -1 or +1.
    static int PlusMinusOne();

    // Uniform picks
    /// One element at a uniformly drawn position.
    template <RandomSource C>
    static ItemOf<C> Pick(const C& collection)
    {
        int count = CountNotEmpty(collection);
        return *std::ranges::next(std::ranges::begin(collection), Engine::Random::Range(0, count));
    }
    template <RandomSource C>
    static ItemOf<C> Pick(const C* collection)
    {
        return Pick(Require(collection));
    }
    /// One of the given items.
    template <class T>
    static T PickAny(std::initializer_list<T> items)
    {
        return Pick(items);
    }

    // Lazy multi-picks: checks and draws happen when the sequence is enumerated
    /// amount elements of distinct positions in random order; the source is not changed.
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultiple(const C* collection, int amount)
    {
        return ZemuRandomSequence<ItemOf<C>>(
            [collection, amount]
            {
                CheckSize(collection, amount);
                return ExtractSteps(Copy(*collection), amount, std::vector<ItemOf<C>>{});
            });
    }
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultiple(const C& collection, int amount)
    {
        return PickMultiple(&collection, amount);
    }
    /// amount independent picks.
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultipleWithDuplicates(const C* collection, int amount)
    {
        return ZemuRandomSequence<ItemOf<C>>(
            [collection, amount]() -> typename ZemuRandomSequence<ItemOf<C>>::Step
            {
                CheckAmount(collection, amount);
                return [items = Copy(*collection), remaining = amount]() mutable -> std::optional<ItemOf<C>>
                {
                    if (remaining-- <= 0)
                    {
                        return std::nullopt;
                    }
                    return items[Engine::Random::Range(0, static_cast<int>(items.size()))];
                };
            });
    }
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultipleWithDuplicates(const C& collection, int amount)
    {
        return PickMultipleWithDuplicates(&collection, amount);
    }
    /// amount picks in passes: each pass is a random order of all elements, the next pass starts when one
    /// is used up.
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultipleWithMinimalDuplicates(const C* collection, int amount)
    {
        return ZemuRandomSequence<ItemOf<C>>(
            [collection, amount]
            {
                CheckAmount(collection, amount);
                std::vector<ItemOf<C>> items = Copy(*collection);
                return ExtractSteps(items, amount, items);
            });
    }
    template <RandomSource C>
    static ZemuRandomSequence<ItemOf<C>> PickMultipleWithMinimalDuplicates(const C& collection, int amount)
    {
        return PickMultipleWithMinimalDuplicates(&collection, amount);
    }
    // Temporaries would be gone before the sequence is enumerated.
    template <RandomSource C>
    static void PickMultiple(const C&&, int) = delete;
    template <RandomSource C>
    static void PickMultipleWithDuplicates(const C&&, int) = delete;
    template <RandomSource C>
    static void PickMultipleWithMinimalDuplicates(const C&&, int) = delete;

    // Weighted picks over (item, weight) entries; weights <= 0 count as 0, totals are summed in 64 bits
    /// An item drawn with probability weight / total; the item type's default when the total is 0.
    template <WeightedSource C>
    static WeightedItemOf<C> PickWeighted(const C& collection)
    {
        CountNotEmpty(collection);
        return DrawWeighted(collection);
    }
    template <WeightedSource C>
    static WeightedItemOf<C> PickWeighted(const C* collection)
    {
        return PickWeighted(Require(collection));
    }
    template <class T>
    static T PickWeightedAny(std::initializer_list<std::pair<T, int>> entries)
    {
        return PickWeighted(entries);
    }
    /// amount independent weighted picks (items repeat).
    template <WeightedSource C>
    static ZemuRandomSequence<WeightedItemOf<C>> PickWeightedMultiple(const C* collection, int amount)
    {
        return ZemuRandomSequence<WeightedItemOf<C>>(
            [collection, amount]() -> typename ZemuRandomSequence<WeightedItemOf<C>>::Step
            {
                CheckAmount(collection, amount);
                return [entries = Copy(*collection),
                        remaining = amount]() mutable -> std::optional<WeightedItemOf<C>>
                {
                    if (remaining-- <= 0)
                    {
                        return std::nullopt;
                    }
                    return DrawWeighted(entries);
                };
            });
    }
    template <WeightedSource C>
    static ZemuRandomSequence<WeightedItemOf<C>> PickWeightedMultiple(const C& collection, int amount)
    {
        return PickWeightedMultiple(&collection, amount);
    }
    template <WeightedSource C>
    static void PickWeightedMultiple(const C&&, int) = delete;

    // Removing and moving picks (a const collection is read-only)
    /// A uniformly picked element, removed from the collection.
    template <RandomTarget C>
    static ItemOf<C> PickAndRemove(C& collection)
    {
        if constexpr (std::is_const_v<C>)
        {
            throw CollectionReadOnlyException();
        }
        else
        {
            return Extract(collection, Engine::Random::Range(0, CountNotEmpty(collection)));
        }
    }
    template <RandomTarget C>
    static ItemOf<C> PickAndRemove(C* collection)
    {
        return PickAndRemove(Require(collection));
    }
    /// amount uniformly picked elements, each removed from the collection; amount 0 gives none.
    /// A negative amount raises NonPositiveAmountException.
    template <RandomTarget C>
    static std::vector<ItemOf<C>> PickAndRemoveMultiple(C& collection, int amount)
    {
        if constexpr (std::is_const_v<C>)
        {
            throw CollectionReadOnlyException();
        }
        else
        {
            int count = CountNotEmpty(collection);
            if (count < amount)
            {
                throw CollectionTooSmallException();
            }
            if (amount < 0)
            {
                throw NonPositiveAmountException();
            }
            std::vector<ItemOf<C>> picked;
            picked.reserve(static_cast<std::size_t>(amount));
            for (int i = 0; i < amount; ++i)
            {
                picked.push_back(Extract(collection, Engine::Random::Range(0, count - i)));
            }
            return picked;
        }
    }
    template <RandomTarget C>
    static std::vector<ItemOf<C>> PickAndRemoveMultiple(C* collection, int amount)
    {
        return PickAndRemoveMultiple(Require(collection), amount);
    }
    /// A uniformly picked element, removed from from and added at the end of to.
    template <RandomTarget From, RandomTarget To>
    static ItemOf<From> PickAndMove(From* from, To* to)
    {
        if (from == nullptr || to == nullptr)
        {
            throw CollectionNullException();
        }
        if constexpr (std::is_const_v<From> || std::is_const_v<To>)
        {
            throw CollectionReadOnlyException();
        }
        else
        {
            ItemOf<From> item = PickAndRemove(*from);
            to->push_back(item);
            return item;
        }
    }
    template <RandomTarget From, RandomTarget To>
    static ItemOf<From> PickAndMove(From& from, To& to)
    {
        return PickAndMove(&from, &to);
    }

    // Index sets: min and max only give the size of the range; the values always start at 0
    /// start, start + step, ... (max(amount, 0) values).
    static std::vector<int> GenerateConsecutiveIndices(int amount, int start = 0, int step = 1);
    /// amount distinct values of 0..max - min - 1 in random order.
    static std::vector<int> GenerateRandomIndices(int min, int max, int amount);
    /// A random order of the collection's positions.
    template <RandomSource C>
    static std::vector<int> GenerateRandomIndices(const C& collection)
    {
        int count = CountNotEmpty(collection);
        return GenerateRandomIndices(0, count, count);
    }
    template <RandomSource C>
    static std::vector<int> GenerateRandomIndices(const C* collection)
    {
        return GenerateRandomIndices(Require(collection));
    }
    /// amount independent values of 0..max - min - 1.
    static std::vector<int> GenerateRandomIndicesWithDuplicates(int min, int max, int amount);
    /// amount values of 0..max - min - 1 in passes that each use every value once.
    static std::vector<int> GenerateRandomIndicesWithMinimalDuplicates(int min, int max, int amount);
    /// Each entry's position repeated weight times, in entry order.
    template <WeightedSource C>
    static std::vector<int> GenerateWeightedIndices(const C& collection)
    {
        std::vector<int> indices;
        int position = 0;
        for (const auto& entry : collection)
        {
            indices.insert(indices.end(),
                           static_cast<std::size_t>(std::max(0, static_cast<int>(entry.second))), position++);
        }
        return indices;
    }
    template <WeightedSource C>
    static std::vector<int> GenerateWeightedIndices(const C* collection)
    {
        return GenerateWeightedIndices(Require(collection));
    }

    // Directions and points
    /// A unit vector; the zero vector when the drawn point lies (almost) at the centre.
    static Engine::Vector2 GetRandomDirection_2D();
    static Engine::Vector3 GetRandomDirection_3D();
    /// The 2D direction (x, y) placed as (x, 0, y).
    static Engine::Vector3 GetRandomDirection_XZ();
    /// position moved distance along a random XZ direction.
    static Engine::Vector3 GetRandomPointXZ(const Engine::Vector3& position, float distance);
    /// position moved along a random XZ direction by a distance drawn from distanceRange afterwards.
    static Engine::Vector3 GetRandomPointXZ(const Engine::Vector3& position, const FloatRange& distanceRange);
    /// A point inside a sphere collider (radius setting, unscaled); for other colliders a point of the
    /// world bounds drawn axis by axis, a box's as it is, other kinds' moved to the collider's closest point.
    static Engine::Vector3 GetRandomPointInCollider(const Engine::Collider& collider);
    /// The same on the XZ plane through the bounds' centre.
    static Engine::Vector3 GetRandomPointInColliderXZ(const Engine::Collider& collider);

private:
    template <class C>
    static C& Require(C* collection)
    {
        if (collection == nullptr)
        {
            throw CollectionNullException();
        }
        return *collection;
    }
    template <class C>
    static int Count(const C& collection)
    {
        return static_cast<int>(std::ranges::distance(collection));
    }
    /// The count; raises CollectionEmptyException for none.
    template <class C>
    static int CountNotEmpty(const C& collection)
    {
        int count = Count(collection);
        if (count == 0)
        {
            throw CollectionEmptyException();
        }
        return count;
    }
    /// The null, empty and amount checks of the multi-picks.
    template <class C>
    static void CheckAmount(const C* collection, int amount)
    {
        CountNotEmpty(Require(collection));
        if (amount <= 0)
        {
            throw NonPositiveAmountException();
        }
    }
    /// CheckAmount and the size check of the picks without repeats.
    template <class C>
    static void CheckSize(const C* collection, int amount)
    {
        CheckAmount(collection, amount);
        if (Count(*collection) < amount)
        {
            throw CollectionTooSmallException();
        }
    }
    template <class C>
    static std::vector<ItemOf<C>> Copy(const C& collection)
    {
        return std::vector<ItemOf<C>>(std::ranges::begin(collection), std::ranges::end(collection));
    }
    /// Returns the element at position and removes the first element equal to it, as the list helper's
    /// Extract does (an earlier equal element goes in its place).
    template <class C>
    static ItemOf<C> Extract(C& collection, int position)
    {
        auto at = std::ranges::next(collection.begin(), position);
        ItemOf<C> item = *at;
        if constexpr (std::equality_comparable<ItemOf<C>>)
            at = std::ranges::find(collection, item);
        collection.erase(at);
        return item;
    }
    /// amount steps that each extract a random element of the working list, refilled from refill (when it
    /// has elements) once the list runs empty.
    template <class T>
    static typename ZemuRandomSequence<T>::Step ExtractSteps(std::vector<T> working, int amount,
                                                             std::vector<T> refill)
    {
        return [working = std::move(working), refill = std::move(refill),
                remaining = amount]() mutable -> std::optional<T>
        {
            if (remaining-- <= 0)
            {
                return std::nullopt;
            }
            if (working.empty())
            {
                working = refill;
            }
            return Extract(working, Engine::Random::Range(0, static_cast<int>(working.size())));
        };
    }
    /// A uniform draw in 0..total - 1 (total > 0).
    static std::int64_t DrawBelow(std::int64_t total);
    /// The weighted walk over entries; the default item when the total is 0.
    template <class C>
    static WeightedItemOf<C> DrawWeighted(const C& entries)
    {
        std::int64_t total = 0;
        for (const auto& entry : entries)
        {
            total += std::max(0, static_cast<int>(entry.second));
        }
        if (total == 0)
        {
            return WeightedItemOf<C>{};
        }
        std::int64_t r = DrawBelow(total);
        for (const auto& entry : entries)
        {
            std::int64_t weight = std::max(0, static_cast<int>(entry.second));
            if (r < weight)
            {
                return entry.first;
            }
            r -= weight;
        }
        return WeightedItemOf<C>{};
    }
};

} // namespace Zemu::Helpers
