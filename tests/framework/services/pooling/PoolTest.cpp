/*
 * Exercises a single Pool without a controller: naming and stamping of instances, the order in
 * which they are handed out, growth, and clean-up. A pool keeps available instances in a queue and
 * counts busy ones separately; GetInstance moves one from the front to busy, and ReturnInstance
 * puts it at the back. Constructing a Pool makes no instances, so tests that need a stock call
 * AddInstance themselves. The pool deactivates instances on return, but activating them after a
 * request is left to the caller.
 */
#include "framework/services/pooling/Pool.h"

#include "framework/services/pooling/PoolIDStorage.h"

#include "PoolFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;
using Zemu::Pooling::PoolIDStorage;

namespace
{

class PoolTest : public Support::PoolFixture
{
};

TEST_F(PoolTest, MakesInactiveNumberedInstancesStampedWithThePoolsId)
{
    SO_PoolEntry* entry = Entry("Shots", 0);
    Pool pool(entry, 4);
    // Twelve instances show that numbers are padded to three digits and run in order of creation.
    for (int made = 0; made < 12; ++made)
        pool.AddInstance();
    SceneObject* twelfth = nullptr;
    for (int taken = 0; taken < 12; ++taken)
        twelfth = pool.GetInstance();
    EXPECT_EQ(twelfth->Name(), "Shot_012 (Pooled)");
    EXPECT_FALSE(twelfth->ActiveSelf());
    auto* storage = twelfth->GetComponent<PoolIDStorage>();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->id.Get(), entry->ID());
    // The stamp carries the number given to the constructor next to the entry's ID.
    EXPECT_EQ(storage->PoolNo(), 4);
    EXPECT_EQ(pool.InstanceCount(), 12);
    EXPECT_EQ(ShotsInScene(), 12);
}

TEST_F(PoolTest, HandsOutTheOldestAvailableInstanceFirst)
{
    Pool pool(Entry("Shots", 0), 0);
    for (int made = 0; made < 3; ++made)
        pool.AddInstance();
    SceneObject* first = pool.GetInstance();
    SceneObject* second = pool.GetInstance();
    EXPECT_EQ(first->Name(), "Shot_001 (Pooled)");
    EXPECT_EQ(second->Name(), "Shot_002 (Pooled)");
    // Instance 3 is still waiting, so after these returns the queue is 3, 2, 1 and the requests
    // below follow that order.
    pool.ReturnInstance(second);
    pool.ReturnInstance(first);
    EXPECT_EQ(pool.GetInstance()->Name(), "Shot_003 (Pooled)");
    EXPECT_EQ(pool.GetInstance(), second);
    EXPECT_EQ(pool.GetInstance(), first);
}

TEST_F(PoolTest, CallsItsPoolComponentsWhileTheInstanceIsInactive)
{
    Pool pool(Entry("Shots", 0), 0);
    // The pool is empty but may grow, so the request itself makes the instance.
    SceneObject* instance = pool.GetInstance();
    instance->SetActive(true);
    EXPECT_TRUE(pool.ReturnInstance(instance));
    EXPECT_FALSE(instance->ActiveSelf());
    // A second return of the same instance is refused, so it is neither queued twice nor told of
    // its return again.
    EXPECT_FALSE(pool.ReturnInstance(instance));
    // The probe adds "(active)" when its object is active, so the bare words prove that both calls
    // came while it was inactive.
    EXPECT_THAT(Calls(instance), ElementsAre("get", "return"));
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.BusyCount(), 0);
}

// The last field serves as both the expected number of successful requests and the final size of
// the pool.
struct GrowthCase
{
    const char* name;
    int startAmount;
    bool allowGrowth;
    int requests;
    int handedOut;
};

class PoolGrowthTest : public Support::PoolFixture, public ::testing::WithParamInterface<GrowthCase>
{
};

TEST_P(PoolGrowthTest, GrowsOnlyWhenAllowed)
{
    const GrowthCase& growth = GetParam();
    Pool pool(Entry("Shots", growth.startAmount, growth.allowGrowth), 0);
    // The start amount in the entry does not fill the pool, so the test does that here.
    for (int made = 0; made < growth.startAmount; ++made)
        pool.AddInstance();
    int handedOut = 0;
    for (int request = 0; request < growth.requests; ++request)
        handedOut += pool.GetInstance() ? 1 : 0;
    EXPECT_EQ(handedOut, growth.handedOut);
    EXPECT_EQ(pool.InstanceCount(), growth.handedOut);
}

// With 3 at the start and 5 requests, a growing pool makes 2 more, while a fixed pool of 3 leaves
// the fourth request without an instance.
INSTANTIATE_TEST_SUITE_P(Pools, PoolGrowthTest,
                         ::testing::Values(GrowthCase{"FixedStopsAtItsStartAmount", 3, false, 4, 3},
                                           GrowthCase{"GrowingMakesWhatIsAsked", 3, true, 5, 5},
                                           GrowthCase{"GrowingFromNothingMakesTheFirstOnRequest", 0, true, 1,
                                                      1},
                                           GrowthCase{"FixedWithoutStartGivesNothing", 0, false, 2, 0}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(PoolTest, AFixedPoolServesAgainAfterAReturn)
{
    Pool pool(Entry("Shots", 1, false), 0);
    pool.AddInstance();
    SceneObject* only = pool.GetInstance();
    EXPECT_EQ(pool.GetInstance(), nullptr);
    pool.ReturnInstance(only);
    EXPECT_EQ(pool.GetInstance(), only);
}

TEST_F(PoolTest, SkipsInstancesThatOtherCodeDestroyed)
{
    Pool pool(Entry("Shots", 0), 0);
    pool.AddInstance();
    pool.AddInstance();
    SceneObject* first = pool.GetInstance();
    pool.ReturnInstance(first);
    // The queue holds the second instance, then the first.
    Object::Destroy(Shot("Shot_002 (Pooled)"));
    // No frame has run since the destruction, so the pool must drop the dead front entry at once
    // and go on to the next.
    EXPECT_EQ(pool.GetInstance(), first);
    EXPECT_EQ(pool.AvailableCount(), 0);
}

TEST_F(PoolTest, ClearDestroysTheAvailableInstancesOnly)
{
    Pool pool(Entry("Shots", 0), 0);
    for (int made = 0; made < 3; ++made)
        pool.AddInstance();
    SceneObject* busy = pool.GetInstance();
    pool.Clear();
    // Destruction takes effect in the course of a frame, so one has to run before the instances
    // are counted.
    Frames(1);
    EXPECT_EQ(ShotsInScene(), 1);
    // An instance that is handed out belongs to its user for the time being, and clearing the pool
    // leaves it alive.
    EXPECT_TRUE(IsAlive(busy));
    EXPECT_EQ(pool.AvailableCount(), 0);
}

} // namespace
