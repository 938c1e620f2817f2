/*
 * Checks random picking in proportion to integer weights, and the upkeep of those weights. Pairs
 * of item and weight are held by shared pointer, so two collections can hold the same pair; each
 * pair announces weight changes, and the collections' tuples must follow them. The tests also
 * cover rounding and limits when weights are changed in bulk, lookups past null pairs, and loading
 * of stored pairs.
 */
#include "framework/services/collections/ProbabilityCollection.h"

#include "engine/math/Random.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;
using Zemu::Collections::ProbabilityCollection;

using Collection = ProbabilityCollection<std::string>;
using Pair = Collection::Pair;

std::shared_ptr<Pair> MakePair(const char* item, int weight)
{
    return std::make_shared<Pair>(item, weight);
}

std::vector<int> Weights(const Collection& collection)
{
    std::vector<int> weights;
    for (const auto& pair : collection.ProbabilityItems())
        weights.push_back(pair->Probability());
    return weights;
}

std::map<std::string, int> Counts(Collection& collection, int picks)
{
    std::map<std::string, int> counts;
    for (int i = 0; i < picks; ++i)
        ++counts[collection.Pick()];
    return counts;
}

TEST(ProbabilityCollection, WithoutPairsPicksNothing)
{
    Collection empty;
    EXPECT_EQ(empty.Pick(), "");
    EXPECT_FALSE(empty.Pick(3));
    EXPECT_EQ(empty.GetItem(0), "");
    EXPECT_EQ(empty.GetIndex("a"), -1);
}

TEST(ProbabilityCollection, PicksByWeightOverASeededGeneratorAndFollowsWeightChanges)
{
    Engine::Random::InitState(5);
    // Weights of 0 and below are never picked, so the total is 1 + 3 = 4 and c should come up 3
    // times in 4. Seeding makes the run repeatable.
    Collection collection({MakePair("a", 1), MakePair("b", 0), MakePair("c", 3), MakePair("d", -4)});
    std::map<std::string, int> counts = Counts(collection, 4000);
    EXPECT_EQ(counts.count("b") + counts.count("d"), 0u);
    EXPECT_NEAR(counts["c"] / 4000.0, 0.75, 0.03);

    // The weight changes on the pair itself, not through the collection, and later picks must see
    // it: only a keeps a positive weight.
    collection.ProbabilityItems()[2]->SetProbability(0);
    EXPECT_THAT(Counts(collection, 50), ElementsAre(std::pair<const std::string, int>("a", 50)));

    std::optional<Zemu::Helpers::ZemuRandomSequence<std::string>> picks = collection.Pick(3);
    ASSERT_TRUE(picks);
    EXPECT_THAT(picks->ToVector(), ElementsAre("a", "a", "a"));
    EXPECT_THROW((void)collection.Pick(0)->ToVector(), std::invalid_argument);
}

struct WeightCase
{
    const char* name;
    int weight;
    float multiplier;
    int expected;
};

class ModifiedWeights : public testing::TestWithParam<WeightCase>
{
};

TEST_P(ModifiedWeights, MultiplyRoundHalvesToEvenAndStayInRange)
{
    Collection collection({MakePair("x", GetParam().weight), MakePair("y", 7)});
    collection.ModifyItemProbabilities(GetParam().multiplier, {"x"});
    EXPECT_THAT(Weights(collection), ElementsAre(GetParam().expected, 7));
}

// 3 * 1.5 = 4.5 rounds to 4 and 5 * 1.5 = 7.5 to 8, the even neighbours. Negative and not-a-number
// products become 0, and too large ones stop at INT_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, ModifiedWeights,
                         testing::Values(WeightCase{"HalfDown", 3, 1.5f, 4}, WeightCase{"HalfUp", 5, 1.5f, 8},
                                         WeightCase{"Negative", 4, -1.0f, 0},
                                         WeightCase{"Overflow", INT_MAX, 2.0f, INT_MAX},
                                         WeightCase{"NotANumber", 4, std::nanf(""), 0}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(ProbabilityCollection, IncreasesAllButTheExceptedItems)
{
    Collection collection({MakePair("x", 1), MakePair("y", 2), MakePair("z", INT_MAX - 1)});
    collection.IncreaseItemProbabilities(2);
    EXPECT_THAT(Weights(collection), ElementsAre(3, 4, INT_MAX));
    // Here the named items are the ones left out. ModifyItemProbabilities is the reverse: it
    // changes only named items, so the call without names below changes nothing.
    collection.IncreaseItemProbabilities(2, {"x"});
    EXPECT_THAT(Weights(collection), ElementsAre(3, 6, INT_MAX));
    collection.ModifyItemProbabilities(3.0f);
    EXPECT_THAT(Weights(collection), ElementsAre(3, 6, INT_MAX));
}

TEST(ProbabilityCollection, SharedPairsKeepEveryListenerButTheCollectionsOwnOld)
{
    auto shared = MakePair("s", 2);
    int outside = 0;
    shared->ProbabilityChanged.Add([&outside](Pair&) { ++outside; });
    Collection first({shared, MakePair("t", 0)});
    Collection second({shared});
    (void)first.GetTuples();
    (void)second.GetTuples();
    first.UpdateTuples();
    // One listener is the test's own and each collection adds one; the repeated UpdateTuples must
    // not leave a second one for the same collection.
    EXPECT_EQ(shared->ProbabilityChanged.Count(), 3u);

    shared->SetProbability(0);
    // Setting the same weight again raises no event, so outside stays 1.
    shared->SetProbability(0);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(first.GetTuples()[0].second, 0);
    EXPECT_EQ(second.GetTuples()[0].second, 0);
    {
        // The copy holds pairs of its own and follows them, and neither its life nor its end
        // touches the listeners on shared.
        Collection copy = first;
        copy.ProbabilityItems()[0]->SetProbability(9);
        EXPECT_EQ(copy.GetTuples()[0].second, 9);
    }
    EXPECT_EQ(shared->Probability(), 0);
    EXPECT_EQ(shared->ProbabilityChanged.Count(), 3u);
}

TEST(ProbabilityCollection, FindsItemsAndIndices)
{
    // A null pair keeps its place, so b stays at index 2; for the repeated a the first index
    // counts.
    Collection collection({MakePair("a", 1), nullptr, MakePair("b", 1), MakePair("a", 1)});
    EXPECT_EQ(collection.GetIndex("a"), 0);
    EXPECT_EQ(collection.GetIndex("b"), 2);
    EXPECT_EQ(collection.GetItem(2), "b");
    EXPECT_EQ(collection.GetItem(1), "");
    EXPECT_EQ(collection.GetItem(4), "");
    EXPECT_EQ(collection.GetTuples().size(), 4u);
}

TEST(ProbabilityCollection, StoredPairsLoadUnderTheOlderNameToo)
{
    nlohmann::json pairs =
        nlohmann::json::array({{{"item", "a"}, {"_probability", 3}}, {{"item", "b"}, {"probability", 5}}});
    auto collection = StoredFields::Read<Collection>({{"_probabilityItems", {{"_list", pairs}}}});
    EXPECT_THAT(Weights(collection), ElementsAre(3, 5));
    EXPECT_EQ(StoredFields::Write(*collection.ProbabilityItems()[1]),
              nlohmann::json({{"item", "b"}, {"_probability", 5}}));
    // A pair read without any weight field has weight 1.
    Pair unstored;
    StoredFields::ReadInto(unstored, nlohmann::json::object());
    EXPECT_EQ(unstored.Probability(), 1);
}

} // namespace
