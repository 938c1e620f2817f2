/*
 * Exercises ZemuRandom's picks, weighted draws, index generators, directions and collider points
 * against the engine's shared Random generator. The fixture seeds that generator before each of
 * its tests, so the statistical checks see a repeatable sequence and compare counts within wide
 * tolerances. Error paths mostly go through ExpectError, which holds a thrown exception against
 * the shared error values ZemuRandom hands out. Multi-picks return sequences that draw and
 * validate only while being walked, so their tests keep the call apart from ToVector. The collider
 * test sits outside the fixture, with its own Runtime and its own seed.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/math/ZemuRandom.h"

#include "engine/math/Random.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Zemu::FloatRange;
using Zemu::Helpers::ZemuRandom;

namespace
{

/// Runs call and checks that it throws a copy of expected: same type, same message.
template <class Error>
void ExpectError(const std::function<void()>& call, const Error& expected)
{
    try
    {
        call();
        // By default ADD_FAILURE records the failure without throwing, so a call that returns
        // normally does not enter the handler below.
        ADD_FAILURE() << "nothing thrown, expected \"" << expected.what() << '"';
    }
    catch (const std::exception& thrown)
    {
        // typeid on a reference to a polymorphic class yields the dynamic type, so a derived or
        // sibling exception fails here even though it is caught as std::exception. The text is
        // compared by content because the thrown object is a copy with its own address.
        EXPECT_EQ(typeid(thrown), typeid(expected));
        EXPECT_STREQ(thrown.what(), expected.what());
    }
}

// Takes the vector by value, so the caller's order is untouched. Results in random order are
// sorted with it before being compared or searched for neighbours.
std::vector<int> Sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

class ZemuRandomTest : public testing::Test
{
protected:
    // The generator's state is global to the process. Reseeding here keeps one test's draws from
    // shifting the numbers another test sees.
    void SetUp() override { Random::InitState(1234); }
};

} // namespace

TEST_F(ZemuRandomTest, ErrorValuesCarryTheirMessagesAndAreMadeOnce)
{
    EXPECT_STREQ(ZemuRandom::CollectionNullException().what(), "The collection is NULL.");
    EXPECT_STREQ(ZemuRandom::CollectionEmptyException().what(), "The collection is empty.");
    EXPECT_STREQ(ZemuRandom::CollectionTooSmallException().what(),
                 "The collection does not contain enough elements.");
    EXPECT_STREQ(ZemuRandom::CollectionReadOnlyException().what(), "The collection is read-only.");
    EXPECT_STREQ(ZemuRandom::NonPositiveAmountException().what(), "The amount needs to be a positive value.");
    // Comparing addresses shows that both calls return the same object, not two equal ones.
    EXPECT_EQ(&ZemuRandom::CollectionEmptyException(), &ZemuRandom::CollectionEmptyException());
}

TEST_F(ZemuRandomTest, ChanceAtTheLimitsDecidesWithoutADraw)
{
    struct Case
    {
        std::function<bool()> chance;
        bool expected;
    };
    // The argument's type selects the scale: floats are a probability that is certain from 1.0f
    // on, integers are percentages that are certain from 100 on. Values outside either range
    // behave like the nearest limit.
    const Case cases[] = {
        {[] { return ZemuRandom::Chance(0.0f); }, false}, {[] { return ZemuRandom::Chance(-1.0f); }, false},
        {[] { return ZemuRandom::Chance(1.0f); }, true},  {[] { return ZemuRandom::Chance(2.5f); }, true},
        {[] { return ZemuRandom::Chance(0); }, false},    {[] { return ZemuRandom::Chance(-5); }, false},
        {[] { return ZemuRandom::Chance(100); }, true},   {[] { return ZemuRandom::Chance(250); }, true},
    };
    for (const Case& c : cases)
    {
        // The generator is seeded alike twice. Had Chance drawn a number, next would be the second
        // value of the sequence and would differ from the first value drawn after the second
        // seeding.
        Random::InitState(77);
        EXPECT_EQ(c.chance(), c.expected);
        int next = Random::Range(0, 1000000);
        Random::InitState(77);
        EXPECT_EQ(next, Random::Range(0, 1000000)) << "a draw was consumed";
    }
}

TEST_F(ZemuRandomTest, ChancesCoinTossesAndSignsFollowTheirOdds)
{
    int halves = 0;
    int quarters = 0;
    int heads = 0;
    int plus = 0;
    for (int i = 0; i < 4000; ++i)
    {
        halves += ZemuRandom::Chance(0.5f) ? 1 : 0;
        quarters += ZemuRandom::Chance(25) ? 1 : 0;
        heads += ZemuRandom::CoinToss() ? 1 : 0;
        int sign = ZemuRandom::PlusMinusOne();
        // Without this check a result of 0 would silently count as a minus, because only plus
        // signs are tallied.
        ASSERT_TRUE(sign == 1 || sign == -1);
        plus += sign == 1 ? 1 : 0;
    }
    // An even chance over 4000 rounds gives 2000 on average with a standard deviation of about 32,
    // and 25 percent gives 1000 with about 27. The tolerances are many times wider, so only a
    // wrong probability should fail here.
    EXPECT_NEAR(halves, 2000, 300);
    EXPECT_NEAR(quarters, 1000, 250);
    EXPECT_NEAR(heads, 2000, 300);
    EXPECT_NEAR(plus, 2000, 300);
}

TEST_F(ZemuRandomTest, PickReachesEveryPositionAndRaisesForNullOrEmpty)
{
    EXPECT_EQ(ZemuRandom::Pick(std::vector<int>{42}), 42);
    std::list<std::string> words{"a", "b", "c"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i)
    {
        // A std::list has no index access, so this also covers collections that must be stepped
        // through. The chance of 300 fair draws missing one given word is (2/3)^300, which is
        // negligible.
        ++counts[ZemuRandom::Pick(words)];
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(ZemuRandom::PickAny({7}), 7);

    std::vector<int> empty;
    // The pointer must be typed: it selects the overload that accepts a collection by address, the
    // only form in which a collection can be absent.
    const std::vector<int>* none = nullptr;
    ExpectError([&] { ZemuRandom::Pick(empty); }, ZemuRandom::CollectionEmptyException());
    ExpectError([&] { ZemuRandom::Pick(none); }, ZemuRandom::CollectionNullException());
}

TEST_F(ZemuRandomTest, MultiPicksRaiseOnlyWhenEnumerated)
{
    std::vector<int> three{1, 2, 3};
    std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    // Each call below returns without raising; the error comes when the sequence is walked.
    auto tooMany = ZemuRandom::PickMultiple(three, 4);
    // The amount is the only thing wrong in this call, as the source holds three elements. The
    // same goes for the negative amount further down.
    auto noAmount = ZemuRandom::PickMultiple(three, 0);
    auto fromNull = ZemuRandom::PickMultipleWithDuplicates(none, 2);
    auto fromEmpty = ZemuRandom::PickMultipleWithMinimalDuplicates(empty, 2);
    auto negative = ZemuRandom::PickMultipleWithDuplicates(three, -1);
    std::vector<std::pair<char, int>> noEntries;
    auto weightedEmpty = ZemuRandom::PickWeightedMultiple(noEntries, 1);
    auto weightedNoAmount = ZemuRandom::PickWeightedMultiple(noEntries, 0);

    ExpectError([&] { tooMany.ToVector(); }, ZemuRandom::CollectionTooSmallException());
    ExpectError([&] { noAmount.ToVector(); }, ZemuRandom::NonPositiveAmountException());
    ExpectError([&] { fromNull.ToVector(); }, ZemuRandom::CollectionNullException());
    ExpectError([&] { fromEmpty.ToVector(); }, ZemuRandom::CollectionEmptyException());
    ExpectError([&] { negative.ToVector(); }, ZemuRandom::NonPositiveAmountException());
    ExpectError([&] { weightedEmpty.ToVector(); }, ZemuRandom::CollectionEmptyException());
    // Both the list and the amount are wrong here, and the empty list is what gets reported.
    // Weighted picks therefore look at the collection before the amount.
    ExpectError([&] { weightedNoAmount.ToVector(); }, ZemuRandom::CollectionEmptyException());
}

TEST_F(ZemuRandomTest, PickMultipleYieldsDistinctPositionsAndLeavesTheSourceAlone)
{
    std::vector<int> five{10, 20, 30, 40, 50};
    // Asking for as many elements as there are leaves just one possible set, so a repeated
    // position would show up as a missing value.
    auto all = ZemuRandom::PickMultiple(five, 5);
    EXPECT_THAT(all.ToVector(), UnorderedElementsAre(10, 20, 30, 40, 50));
    EXPECT_THAT(five, ElementsAre(10, 20, 30, 40, 50));

    // Distinct refers to positions, not values: the two 7s stand at positions 0 and 1, and both
    // come out.
    std::vector<int> twins{7, 7, 8};
    EXPECT_THAT(ZemuRandom::PickMultiple(twins, 3).ToVector(), UnorderedElementsAre(7, 7, 8));

    // Every enumeration draws anew and sees the source as it is then.
    std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    auto all8 = ZemuRandom::PickMultiple(source, 8);
    std::vector<int> first = all8.ToVector();
    bool differs = false;
    // Two fair orders of eight elements agree once in 40320 cases, so a single match proves
    // nothing. The loop allows ten attempts and stops at the first difference.
    for (int i = 0; i < 10 && !differs; ++i)
    {
        differs = all8.ToVector() != first;
    }
    EXPECT_TRUE(differs);
    // The sequence still asks for 8 elements but now finds 3. It reads the vector at each walk
    // instead of keeping a copy, so the vector has to outlive it.
    source.resize(3);
    ExpectError([&] { all8.ToVector(); }, ZemuRandom::CollectionTooSmallException());
}

TEST_F(ZemuRandomTest, PickMultipleWithDuplicatesPicksIndependently)
{
    std::deque<int> two{1, 2};
    // The amount may far exceed the two elements, because a pick does not use up its position.
    std::vector<int> picks = ZemuRandom::PickMultipleWithDuplicates(two, 200).ToVector();
    ASSERT_EQ(picks.size(), 200u);
    auto ones = std::count(picks.begin(), picks.end(), 1);
    // 200 even draws have a standard deviation of about 7, so 35 leaves five of them on either
    // side.
    EXPECT_NEAR(ones, 100, 35);
    EXPECT_EQ(std::count(picks.begin(), picks.end(), 2), 200 - ones);
}

TEST_F(ZemuRandomTest, PickMultipleWithMinimalDuplicatesUsesEveryElementPerPass)
{
    std::vector<char> abc{'a', 'b', 'c'};
    for (int round = 0; round < 20; ++round)
    {
        // Seven picks from three elements split into 3 + 3 + 1: two complete passes and the start
        // of a third. Order within a pass is random, so each group of three is compared without
        // order.
        std::vector<char> picks = ZemuRandom::PickMultipleWithMinimalDuplicates(abc, 7).ToVector();
        ASSERT_EQ(picks.size(), 7u);
        EXPECT_THAT(std::vector<char>(picks.begin(), picks.begin() + 3), UnorderedElementsAre('a', 'b', 'c'));
        EXPECT_THAT(std::vector<char>(picks.begin() + 3, picks.begin() + 6),
                    UnorderedElementsAre('a', 'b', 'c'));
        EXPECT_THAT(abc, testing::Contains(picks[6]));
    }
}

TEST_F(ZemuRandomTest, PickWeightedFollowsTheWeights)
{
    using Entries = std::vector<std::pair<char, int>>;
    // A weight of 0 must never be picked, and a negative one counts as 0. If -5 were added as it
    // stands, the total of the second list would be -3 instead of 2.
    const Entries onlyB{{'a', 0}, {'b', 3}};
    const Entries negativeA{{'a', -5}, {'b', 2}};
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(ZemuRandom::PickWeighted(onlyB), 'b');
        EXPECT_EQ(ZemuRandom::PickWeighted(negativeA), 'b');
    }
    // When no entry has a positive weight, the pick returns a default-constructed item and does
    // not raise. That differs from a list without entries, which is an error further down.
    EXPECT_EQ(ZemuRandom::PickWeighted(Entries{{'a', 0}, {'b', 0}}), '\0');
    EXPECT_EQ(ZemuRandom::PickWeightedAny<std::string>({{"x", 0}}), "");

    int as = 0;
    const Entries quarterA{{'a', 1}, {'b', 3}};
    // The range-for walks the sequence, so the 4000 draws happen here, one for each step.
    for (char item : ZemuRandom::PickWeightedMultiple(quarterA, 4000))
    {
        as += item == 'a' ? 1 : 0;
    }
    // 'a' holds 1 of the 4 weight units, so it is expected in 4000 / 4 = 1000 picks.
    EXPECT_NEAR(as, 1000, 200);

    Entries none;
    const Entries* null = nullptr;
    ExpectError([&] { ZemuRandom::PickWeighted(none); }, ZemuRandom::CollectionEmptyException());
    ExpectError([&] { ZemuRandom::PickWeighted(null); }, ZemuRandom::CollectionNullException());
}

TEST_F(ZemuRandomTest, PickWeightedSumsTotalsBeyond32Bits)
{
    // Three weights of INT_MAX overflow a 32-bit total; the last entry still gets its third.
    const std::vector<std::pair<int, int>> heavy{{0, INT_MAX}, {1, INT_MAX}, {2, INT_MAX}};
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i)
    {
        // The items 0 to 2 double as indices into counts. A draw that fell through to the default
        // item would land in bucket 0 and push it above its third.
        ++counts[ZemuRandom::PickWeighted(heavy)];
    }
    for (int count : counts)
    {
        EXPECT_NEAR(count, 1000, 200);
    }
}

TEST_F(ZemuRandomTest, PickAndRemoveTakesTheElementOut)
{
    std::vector<int> items{1, 2, 3, 4};
    int picked = ZemuRandom::PickAndRemove(items);
    // The four values differ, so the picked value being gone shows that its own element was
    // removed.
    EXPECT_THAT(items, testing::Not(testing::Contains(picked)));
    EXPECT_EQ(items.size(), 3u);

    // This takes exactly the three elements left, the largest amount allowed; asking for one more
    // raises the too-small error.
    std::vector<int> removed = ZemuRandom::PickAndRemoveMultiple(items, 3);
    EXPECT_THAT(Sorted(removed), testing::Not(testing::Contains(picked)));
    EXPECT_EQ(Sorted(removed).size(), 3u);
    EXPECT_THAT(items, IsEmpty());

    std::list<int> from{5, 6};
    std::vector<int> to{1};
    int moved = ZemuRandom::PickAndMove(from, to);
    // The moved element is appended behind what the target already holds.
    EXPECT_THAT(to, ElementsAre(1, moved));
    EXPECT_THAT(from, ElementsAre(moved == 5 ? 6 : 5));
    // An amount of zero is a valid request here and yields an empty vector, whereas PickMultiple
    // raises for it.
    EXPECT_THAT(ZemuRandom::PickAndRemoveMultiple(to, 0), IsEmpty());
}

TEST_F(ZemuRandomTest, PickAndRemoveTakesOutTheFirstElementEqualToThePick)
{
    // Each pick of a later 'a' still removes the first one, so the order of what stays shows it.
    for (int seed = 0; seed < 20; ++seed)
    {
        // Several seeds are tried because one would cover only one of the four positions. The
        // interesting cases are picks at positions 2 and 3, where an equal element stands earlier.
        Random::InitState(seed);
        std::vector<std::string> items{"a", "b", "a", "b"};
        std::string picked = ZemuRandom::PickAndRemove(items);
        // Picking the 'a' at position 2 must leave b, a, b; removing position 2 itself would leave
        // a, b, b. Both matchers are built from three literals of equal length, which gives them
        // the single type the conditional operator needs.
        EXPECT_THAT(items, picked == "a" ? ElementsAre("b", "a", "b") : ElementsAre("a", "a", "b"));

        std::vector<std::string> many{"a", "b", "a", "b"};
        std::vector<std::string> removed = ZemuRandom::PickAndRemoveMultiple(many, 1);
        EXPECT_THAT(many, removed[0] == "a" ? ElementsAre("b", "a", "b") : ElementsAre("a", "a", "b"));
    }
}

TEST_F(ZemuRandomTest, RemovingPicksRaiseAndLeaveTheCollectionIntact)
{
    const std::vector<int> readOnly{1, 2, 3};
    std::vector<int> empty;
    std::vector<int> two{1, 2};
    std::vector<int>* none = nullptr;
    // A const collection is accepted by the compiler and refused at run time, so a caller sees an
    // exception instead of a build error.
    ExpectError([&] { ZemuRandom::PickAndRemove(readOnly); }, ZemuRandom::CollectionReadOnlyException());
    ExpectError([&] { ZemuRandom::PickAndRemoveMultiple(readOnly, 1); },
                ZemuRandom::CollectionReadOnlyException());
    // Here the source is writable and only the target is not. The target has to be checked before
    // anything leaves the source, or the final check on two would find an element missing.
    ExpectError([&] { ZemuRandom::PickAndMove(two, readOnly); }, ZemuRandom::CollectionReadOnlyException());
    ExpectError([&] { ZemuRandom::PickAndRemove(none); }, ZemuRandom::CollectionNullException());
    ExpectError([&] { ZemuRandom::PickAndMove(none, &two); }, ZemuRandom::CollectionNullException());
    ExpectError([&] { ZemuRandom::PickAndRemove(empty); }, ZemuRandom::CollectionEmptyException());
    ExpectError([&] { ZemuRandom::PickAndMove(empty, two); }, ZemuRandom::CollectionEmptyException());
    // Removal is all or nothing: asking for 3 of 2 elements must not take out the two that exist.
    ExpectError([&] { ZemuRandom::PickAndRemoveMultiple(two, 3); },
                ZemuRandom::CollectionTooSmallException());
    EXPECT_THAT(readOnly, ElementsAre(1, 2, 3));
    EXPECT_THAT(two, ElementsAre(1, 2));
}

TEST_F(ZemuRandomTest, ConsecutiveAndWeightedIndices)
{
    // The arguments are count, first value and step: 10, then 10 - 2 = 8, then 8 - 2 = 6.
    EXPECT_THAT(ZemuRandom::GenerateConsecutiveIndices(3, 10, -2), ElementsAre(10, 8, 6));
    EXPECT_THAT(ZemuRandom::GenerateConsecutiveIndices(4), ElementsAre(0, 1, 2, 3));
    // A negative count gives an empty list, not an error.
    EXPECT_THAT(ZemuRandom::GenerateConsecutiveIndices(-2), IsEmpty());
    const std::vector<std::pair<char, int>> weights{{'a', 2}, {'b', 0}, {'c', 1}, {'d', -3}};
    // Each index appears as often as its weight says: 0 twice for 'a', 2 once for 'c'. The entries
    // with weights 0 and -3 add nothing but still take up their index.
    EXPECT_THAT(ZemuRandom::GenerateWeightedIndices(weights), ElementsAre(0, 0, 2));
}

TEST_F(ZemuRandomTest, RandomIndicesStartAtZeroWhateverMinIs)
{
    // Only the width of the range counts: 15 - 5 = 10 gives the indices 0 to 9, not 5 to 14.
    EXPECT_EQ(Sorted(ZemuRandom::GenerateRandomIndices(5, 15, 10)),
              ZemuRandom::GenerateConsecutiveIndices(10));
    std::vector<int> three = Sorted(ZemuRandom::GenerateRandomIndices(0, 10, 3));
    // This has to be an ASSERT, because front and back on an empty vector are undefined.
    ASSERT_EQ(three.size(), 3u);
    EXPECT_GE(three.front(), 0);
    EXPECT_LT(three.back(), 10);
    // Equal values are neighbours after sorting, so finding no adjacent pair means there are no
    // duplicates.
    EXPECT_EQ(std::adjacent_find(three.begin(), three.end()), three.end());

    std::vector<std::string> words{"x", "y", "z"};
    EXPECT_THAT(Sorted(ZemuRandom::GenerateRandomIndices(words)), ElementsAre(0, 1, 2));

    // The width is 5 - 3 = 2, so 50 draws can yield only 0 and 1.
    std::vector<int> duplicates = ZemuRandom::GenerateRandomIndicesWithDuplicates(3, 5, 50);
    EXPECT_EQ(duplicates.size(), 50u);
    EXPECT_TRUE(std::all_of(duplicates.begin(), duplicates.end(), [](int i) { return i == 0 || i == 1; }));
    // Six indices over a width of 3 make two complete passes, so each index occurs exactly twice.
    EXPECT_THAT(Sorted(ZemuRandom::GenerateRandomIndicesWithMinimalDuplicates(0, 3, 6)),
                ElementsAre(0, 0, 1, 1, 2, 2));
}

TEST_F(ZemuRandomTest, RandomIndicesRaiseForBadAmountsAndRanges)
{
    std::vector<int> empty;
    // The check is written out because ExpectError needs a ready error value to compare with, and
    // this text differs from that of the shared too-small error. An exception of another type
    // leaves the handler and makes the test fail.
    try
    {
        ZemuRandom::GenerateRandomIndices(0, 3, 4);
        ADD_FAILURE() << "nothing thrown";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "The amount exceeds the maximum defined defined by min and max.");
        EXPECT_NE(&error, &ZemuRandom::CollectionTooSmallException());
    }
    ExpectError([] { ZemuRandom::GenerateRandomIndices(0, 10, 0); },
                ZemuRandom::NonPositiveAmountException());
    ExpectError([&] { ZemuRandom::GenerateRandomIndices(empty); }, ZemuRandom::CollectionEmptyException());
    // The range 4 to 4 is empty and the amount is 0, yet the amount is reported: index generation
    // checks it first, the reverse of the weighted picks. With an amount of 2 the empty range
    // comes to light.
    ExpectError([] { ZemuRandom::GenerateRandomIndicesWithDuplicates(4, 4, 0); },
                ZemuRandom::NonPositiveAmountException());
    ExpectError([] { ZemuRandom::GenerateRandomIndicesWithDuplicates(4, 4, 2); },
                ZemuRandom::CollectionEmptyException());
    ExpectError([] { ZemuRandom::GenerateRandomIndicesWithMinimalDuplicates(0, 3, 0); },
                ZemuRandom::NonPositiveAmountException());
}

TEST_F(ZemuRandomTest, DirectionsAreUnitVectorsAndPointsLieAtTheirDistance)
{
    Vector3 centre(1, 2, 3);
    EXPECT_THAT(ZemuRandom::GetRandomPointXZ(centre, 0), IsNear(centre));
    for (int i = 0; i < 200; ++i)
    {
        Vector3 xz = ZemuRandom::GetRandomDirection_XZ();
        // The height must be exactly zero, while lengths pass through a square root and need a
        // tolerance.
        ASSERT_EQ(xz.y, 0.0f);
        ASSERT_NEAR(xz.Magnitude(), 1.0f, 1e-5f);
        ASSERT_NEAR(ZemuRandom::GetRandomDirection_2D().Magnitude(), 1.0f, 1e-5f);
        ASSERT_NEAR(ZemuRandom::GetRandomDirection_3D().Magnitude(), 1.0f, 1e-5f);
        // The range gives the smallest and largest distance from the centre. Subtracting the
        // centre again costs some precision, hence the margin of 1e-4 at both ends.
        Vector3 point = ZemuRandom::GetRandomPointXZ(centre, FloatRange(2, 3));
        ASSERT_EQ(point.y, centre.y);
        float distance = (point - centre).Magnitude();
        ASSERT_GE(distance, 2.0f - 1e-4f);
        ASSERT_LE(distance, 3.0f + 1e-4f);
    }
}

namespace
{

TEST(ZemuRandomColliders, PointsLieInsideTheirColliders)
{
    Engine::Runtime runtime;
    Engine::Random::InitState(11);
    Engine::SceneObject* boxObject = Engine::SceneObject::Create("box");
    // Moving the box off the origin makes the test notice points left in local space: with a width
    // of 2 it spans x from 4 to 6, which does not include 0.
    boxObject->GetTransform()->SetPosition({5, 0, 0});
    auto* box = boxObject->AddComponent<Engine::BoxCollider>();
    box->SetSize({2, 4, 6});
    Engine::SceneObject* sphereObject = Engine::SceneObject::Create("sphere");
    // With a scale of 3 and a radius of 1, a scaled radius would let points reach a distance of 3.
    // The limit of 1.0001 below therefore tells the two readings apart.
    sphereObject->GetTransform()->SetLocalScale({3, 3, 3});
    auto* sphere = sphereObject->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(1);
    auto* capsule = Engine::SceneObject::Create("capsule")->AddComponent<Engine::CapsuleCollider>();

    for (int i = 0; i < 200; ++i)
    {
        Engine::Vector3 inBox = Zemu::Helpers::ZemuRandom::GetRandomPointInCollider(*box);
        EXPECT_TRUE(box->GetBounds().Contains(inBox));
        Engine::Vector3 inSphere = Zemu::Helpers::ZemuRandom::GetRandomPointInCollider(*sphere);
        EXPECT_LE(inSphere.Magnitude(), 1.0001f) << "the radius setting, not scaled";
        Engine::Vector3 onCapsule = Zemu::Helpers::ZemuRandom::GetRandomPointInCollider(*capsule);
        // This compares with the bounding box only, which is weaker than lying within the rounded
        // shape.
        EXPECT_TRUE(capsule->GetBounds().Contains(onCapsule));
        Engine::Vector3 flat = Zemu::Helpers::ZemuRandom::GetRandomPointInColliderXZ(*box);
        // The XZ variant varies only the horizontal position; the height stays that of the centre
        // of the bounds.
        EXPECT_FLOAT_EQ(flat.y, box->GetBounds().center.y);
    }
}

} // namespace
