/*
 * Checks a countdown component that destroys its object when its lifetime has passed and notifies
 * listeners once, also when something else destroys the object. Frames of 0.25 s are exact in
 * binary, so the tests can tell the frame in which the time runs out.
 */
#include "framework/services/scene/SelfDestroy.h"

#include "engine/base/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace Engine;
using Zemu::SelfDestroy;

namespace
{

/// A self-destroying object whose destruction notices are counted, on frames of 0.25 s.
class SelfDestroyTest : public testing::Test
{
protected:
    SelfDestroyTest()
    {
        component->whenDestroyed.AddListener([this] { ++notices; });
    }

    Runtime runtime;
    Ref<SceneObject> object = SceneObject::Create("Shortlived");
    SelfDestroy* component = object->AddComponent<SelfDestroy>();
    int notices = 0;
};

TEST_F(SelfDestroyTest, DestroysItsObjectOnceTheLifetimeHasPassed)
{
    component->SetLifeTime(1);
    // Three frames use up 0.75 of the 1 s, and the fourth brings the rest to zero.
    runtime.AdvanceFrames(3, 0.25);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(component->TimeLeft(), 0.25f);
    runtime.Advance(0.25);
    EXPECT_FALSE(object);
    EXPECT_EQ(notices, 1);
    // A further frame shows that the notice is not repeated.
    runtime.Advance(0.25);
    EXPECT_EQ(notices, 1);
}

TEST_F(SelfDestroyTest, StartsWithFiveSecondsAndRestartsOnReset)
{
    EXPECT_EQ(component->LifeTime(), 5);
    EXPECT_EQ(component->TimeLeft(), 5);
    // Eight frames take 2 s off the initial 5, so the reset has something to restore.
    runtime.AdvanceFrames(8, 0.25);
    EXPECT_FLOAT_EQ(component->TimeLeft(), 3);
    component->ResetTimer();
    EXPECT_EQ(component->TimeLeft(), 5);
}

TEST_F(SelfDestroyTest, ANegativeLifetimeDestroysInTheNextFrame)
{
    component->SetLifeTime(-1);
    // The negative value is stored as zero, so the first frame already ends the object.
    EXPECT_EQ(component->LifeTime(), 0);
    runtime.Advance(0.25);
    EXPECT_FALSE(object);
}

TEST_F(SelfDestroyTest, ReportsDestructionByOtherMeans)
{
    Object::Destroy(object.Get());
    runtime.Advance(0.25);
    EXPECT_EQ(notices, 1);
}

} // namespace
