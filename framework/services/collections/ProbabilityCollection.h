#pragma once

// Sections: the pair, construction, picks, the weight cache, items and weights.

#include "framework/core/extensions/NullTest.h"
#include "framework/core/math/ZemuRandom.h"
#include "framework/services/collections/XList.h"

#include "engine/events/Event.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Zemu::Collections
{

/// Items with integer weights for weighted random picks. Pairs are shared objects: the same pair may sit in
/// several collections, and each collection listens to its pairs' weight changes with its own handler only.
/// Weights below 0 count as 0 in a pick; weights that the collection computes stay within 0..2147483647.
template <class T>
class ProbabilityCollection
{
public:
    /// One item and its weight (default 1).
    class Pair
    {
    public:
        Pair() = default;
        Pair(T pairItem, int probability) : item(std::move(pairItem)), m_probability(probability) {}
        Pair(const Pair&) = delete;
        Pair& operator=(const Pair&) = delete;

        static void Describe(Engine::TypeBuilder<Pair>& type)
        {
            type.Field("item", &Pair::item, {}, Engine::FieldAccess::Public)
                .Field("_probability", &Pair::m_probability,
                       {Engine::FieldAttribute{Engine::FieldInfo::FORMER_NAME, "probability"}});
        }

        int Probability() const { return m_probability; }
        /// Raises ProbabilityChanged when the weight changes.
        void SetProbability(int probability)
        {
            if (probability == m_probability)
                return;
            m_probability = probability;
            ProbabilityChanged.Invoke(*this);
        }

        T item{};
        Engine::Event<Pair&> ProbabilityChanged;

    private:
        int m_probability = 1;
    };

    using PairList = XList<std::shared_ptr<Pair>>;
    using Tuple = std::pair<T, int>;

    // Construction
    ProbabilityCollection() = default;
    /// New pairs with the same items and weights, so weight changes do not cross between the two.
    ProbabilityCollection(const ProbabilityCollection& other)
    {
        for (const std::shared_ptr<Pair>& pair : other.m_probabilityItems)
            m_probabilityItems.Add(pair ? std::make_shared<Pair>(pair->item, pair->Probability()) : nullptr);
    }
    ProbabilityCollection& operator=(const ProbabilityCollection& other)
    {
        if (this != &other)
            *this = ProbabilityCollection(other);
        return *this;
    }
    ProbabilityCollection(ProbabilityCollection&& other) noexcept { Swap(other); }
    ProbabilityCollection& operator=(ProbabilityCollection&& other) noexcept
    {
        Swap(other);
        return *this;
    }
    /// Over those pair objects themselves, in order.
    explicit ProbabilityCollection(std::vector<std::shared_ptr<Pair>> pairs) : m_probabilityItems(pairs) {}
    ~ProbabilityCollection() { Unsubscribe(); }

    static void Describe(Engine::TypeBuilder<ProbabilityCollection<T>>& type)
    {
        type.Field("_probabilityItems", &ProbabilityCollection::m_probabilityItems);
    }
    /// Stored pairs were read: the cache no longer matches them.
    void OnAfterLoad() { *m_tuplesAreUpdated = false; }

    /// The pair list itself.
    PairList& ProbabilityItems() { return m_probabilityItems; }
    const PairList& ProbabilityItems() const { return m_probabilityItems; }
    int Count() const { return m_probabilityItems.Count(); }

    // Picks
    /// One weighted pick; T's default without pairs.
    T Pick()
    {
        if (Count() == 0)
            return T{};
        return Helpers::ZemuRandom::PickWeighted(GetTuples());
    }
    /// amount independent weighted picks over the weights as they are now, drawn when enumerated; none
    /// without pairs.
    std::optional<Helpers::ZemuRandomSequence<T>> Pick(int amount)
    {
        if (Count() == 0)
            return std::nullopt;
        auto tuples = std::make_shared<const std::vector<Tuple>>(GetTuples());
        return Helpers::ZemuRandomSequence<T>(
            [tuples, amount]() -> typename Helpers::ZemuRandomSequence<T>::Step
            {
                auto walk = std::make_shared<typename Helpers::ZemuRandomSequence<T>::Iterator>(
                    Helpers::ZemuRandom::PickWeightedMultiple(tuples.get(), amount).begin());
                return [tuples, walk]() -> std::optional<T>
                {
                    if (*walk == std::default_sentinel)
                        return std::nullopt;
                    T item = **walk;
                    ++*walk;
                    return item;
                };
            });
    }

    // The weight cache
    /// The (item, weight) pairs in list order, rebuilt when a weight or the number of pairs changed.
    const std::vector<Tuple>& GetTuples()
    {
        if (!*m_tuplesAreUpdated || m_tuples.size() != static_cast<std::size_t>(Count()))
            UpdateTuples();
        return m_tuples;
    }
    void UpdateTuples()
    {
        Unsubscribe();
        m_tuples.clear();
        for (const std::shared_ptr<Pair>& pair : m_probabilityItems)
        {
            m_tuples.emplace_back(pair ? pair->item : T{}, pair ? std::max(pair->Probability(), 0) : 0);
            if (pair)
                Subscribe(pair);
        }
        *m_tuplesAreUpdated = true;
    }

    // Items and weights
    /// The index of the first pair whose item is present and equal to item; -1 when there is none.
    int GetIndex(const T& item) const
    {
        for (int index = 0; index < Count(); ++index)
        {
            const std::shared_ptr<Pair>& pair = m_probabilityItems[index];
            if (pair && !Extensions::NullTest::IsAbsent(pair->item) && pair->item == item)
                return index;
        }
        return -1;
    }
    /// The item of the pair at index; T's default outside the list.
    T GetItem(int index) const
    {
        if (index < 0 || index >= Count() || !m_probabilityItems[index])
            return T{};
        return m_probabilityItems[index]->item;
    }
    /// Raises the weight of every pair whose item is not among exceptItems by amount.
    void IncreaseItemProbabilities(int amount, const std::vector<T>& exceptItems = {})
    {
        for (const std::shared_ptr<Pair>& pair : m_probabilityItems)
            if (pair && std::ranges::find(exceptItems, pair->item) == exceptItems.end())
                pair->SetProbability(ClampWeight(static_cast<double>(pair->Probability()) + amount));
    }
    /// Multiplies the weight of every pair whose item is among items, in single precision, rounded to the
    /// nearest integer (halves to even); without items nothing changes.
    void ModifyItemProbabilities(float multiplier, const std::vector<T>& items = {})
    {
        for (const std::shared_ptr<Pair>& pair : m_probabilityItems)
            if (pair && std::ranges::find(items, pair->item) != items.end())
                pair->SetProbability(std::max(
                    0, Engine::Mathf::RoundToInt(static_cast<float>(pair->Probability()) * multiplier)));
    }

private:
    struct Subscription
    {
        std::weak_ptr<Pair> pair;
        Engine::ListenerId id;
    };

    static int ClampWeight(double weight)
    {
        return static_cast<int>(std::clamp(weight, 0.0, double{INT_MAX}));
    }
    void Subscribe(const std::shared_ptr<Pair>& pair)
    {
        std::weak_ptr<bool> updated = m_tuplesAreUpdated;
        Engine::ListenerId id = pair->ProbabilityChanged.Add(
            [updated](Pair&)
            {
                if (std::shared_ptr<bool> flag = updated.lock())
                    *flag = false;
            });
        m_subscriptions.push_back({pair, id});
    }
    /// Takes the collection's own handler off every pair it listens to.
    void Unsubscribe()
    {
        for (const Subscription& subscription : m_subscriptions)
            if (std::shared_ptr<Pair> pair = subscription.pair.lock())
                pair->ProbabilityChanged.Remove(subscription.id);
        m_subscriptions.clear();
    }
    void Swap(ProbabilityCollection& other) noexcept
    {
        std::swap(m_probabilityItems, other.m_probabilityItems);
        std::swap(m_tuples, other.m_tuples);
        std::swap(m_tuplesAreUpdated, other.m_tuplesAreUpdated);
        std::swap(m_subscriptions, other.m_subscriptions);
    }

    PairList m_probabilityItems;
    std::vector<Tuple> m_tuples;
    /// Shared with the pairs' handlers, which clear it when a weight changes.
    std::shared_ptr<bool> m_tuplesAreUpdated = std::make_shared<bool>(false);
    std::vector<Subscription> m_subscriptions;
};

} // namespace Zemu::Collections
