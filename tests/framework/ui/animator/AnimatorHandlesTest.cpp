/*
 * Checks the handles that tie a name to a parameter or layer of an animator, by writing through a
 * handle and reading the animator directly, or the other way round. A handle keeps an ID worked
 * out from its name and a cached value, and much of what is tested is when these two are renewed
 * and when they go stale. The fixture supplies a fresh animator with known start values. The last
 * part runs one parameterized test over references that carry their own type and value.
 */
#include "framework/ui/animator/AnimatorBool.h"
#include "framework/ui/animator/AnimatorFloat.h"
#include "framework/ui/animator/AnimatorInt.h"
#include "framework/ui/animator/AnimatorLayerWeight.h"
#include "framework/ui/animator/AnimatorTrigger.h"
#include "framework/ui/animator/AnimatorVariableReference.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "support/CaseName.h"
#include "support/StoredFields.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Animator;
using Engine::AnimatorParameterType;
using namespace Zemu::Animation;

namespace
{

/// An animator with the float "Speed" (start 1), the integer "Count", the boolean "Open" and the trigger
/// "Go", and the layers "Base Layer", "Upper" and "Face".
class AnimatorHandlesTest : public Support::UiFixture
{
protected:
    AnimatorHandlesTest() { animator = MakeAnimator({"Upper", "Face"}); }

    static Animator* MakeAnimator(std::initializer_list<const char*> layers)
    {
        auto* made = Engine::SceneObject::Create("Animated")->AddComponent<Animator>();
        made->AddParameter("Speed", AnimatorParameterType::Float);
        made->AddParameter("Count", AnimatorParameterType::Int);
        made->AddParameter("Open", AnimatorParameterType::Bool);
        made->AddParameter("Go", AnimatorParameterType::Trigger);
        made->SetFloat("Speed", 1);
        // Layers are appended behind the base layer at index 0, so the fixture's "Upper" gets
        // index 1 and "Face" index 2.
        for (const char* layer : layers)
            made->AddLayer(Engine::AnimatorLayer(layer));
        return made;
    }
    static int Hash(const char* name) { return Animator::StringToHash(name); }

    Animator* animator = nullptr;
};

/// A float handle that counts its writes to the controller.
class CountingFloat final : public AnimatorVariable<float>
{
public:
    CountingFloat(Engine::Animator* controller, std::string name)
        : AnimatorVariable(controller, std::move(name))
    {
        // Fills the cache from the controller. This has to happen here: during the base
        // constructor a virtual call would not yet reach this class's GetValue.
        Refresh();
    }
    float GetValue() override { return Animator()->GetFloat(ID()); }
    void SetValue(float value) override
    {
        // Counted before the write, so the tests can tell a skipped write from one that stores an
        // equal value.
        ++writes;
        Animator()->SetFloat(ID(), value);
    }
    int writes = 0;
};

// A handle may be used before it has a controller: reads give false or 0, and writes are dropped,
// not kept for later. That is why "Open" and "Go" are still unset on the animator after it has
// been assigned.
TEST_F(AnimatorHandlesTest, WithoutAControllerHandlesReadZeroAndWriteNothing)
{
    AnimatorBool open("Open");
    AnimatorInt count("Count");
    AnimatorFloat speed("Speed");
    AnimatorLayerWeight face("Face");
    AnimatorTrigger go("Go");
    EXPECT_FALSE(open.GetValue());
    EXPECT_EQ(count.GetValue(), 0);
    EXPECT_EQ(speed.GetValue(), 0);
    EXPECT_EQ(face.GetValue(), 0);
    EXPECT_EQ(face.ID(), 0);
    open.SetValueIfDifferent(true);
    speed.SetValue(3, 0.1f, 0.1f);
    go.Invoke();
    EXPECT_FALSE(open.IsConfigured());
    AnimatorProperty::SetAnimators(animator, {&open, &go});
    EXPECT_TRUE(open.IsConfigured());
    EXPECT_FALSE(animator->GetBool(Hash("Open")));
    EXPECT_FALSE(animator->IsTriggerSet(Hash("Go")));
    // A controller alone isn't enough: a name of blanks leaves the handle unconfigured.
    AnimatorTrigger blank(animator, "  ");
    EXPECT_FALSE(blank.IsConfigured());
}

TEST_F(AnimatorHandlesTest, TheIdIsTheNamesHashComputedOnceAndStored)
{
    AnimatorInt count("Count");
    // 0 stands for an ID not worked out yet. The first call of ID() hashes the name and stores the
    // result in the field.
    EXPECT_EQ(StoredFields::Write(count)["_id"], 0);
    EXPECT_EQ(count.ID(), Hash("Count"));
    EXPECT_EQ(StoredFields::Write(count)["_id"], Hash("Count"));
    // An ID that was stored is taken as it is, and the name beside it isn't hashed again.
    auto stored = StoredFields::Read<AnimatorInt>({{"_name", "Count"}, {"_id", 7}});
    EXPECT_EQ(stored.ID(), 7);
}

TEST_F(AnimatorHandlesTest, WritesThroughValueSkipTheControllerWhenUnchanged)
{
    CountingFloat speed(animator, "Speed");
    EXPECT_EQ(speed.Value(), 1);
    speed.SetValueIfDifferent(2.5f);
    // The second call finds the value already there and writes nothing, so the count stays at 1.
    speed.SetValueIfDifferent(2.5f);
    EXPECT_EQ(speed.writes, 1);
    EXPECT_EQ(animator->GetFloat(Hash("Speed")), 2.5f);
    // A change made past the handle doesn't reach its cache, which still says 2.5.
    animator->SetFloat("Speed", 4);
    EXPECT_EQ(speed.Value(), 2.5f);
    // The comparison is with the controller's present value, not the cache: against the stale 2.5
    // a write would have followed. The controller already holds 4, so only the cache is brought up
    // to date.
    speed.SetValueIfDifferent(4);
    EXPECT_EQ(speed.writes, 1);
    EXPECT_EQ(speed.Value(), 4);
}

TEST_F(AnimatorHandlesTest, TypedHandlesReadTheirCacheAtConstructionAndAssignment)
{
    animator->SetInteger("Count", 3);
    AnimatorInt count(animator, "Count");
    AnimatorBool open("Open");
    EXPECT_EQ(count.Value(), 3);
    count.SetValueIfDifferent(5);
    EXPECT_EQ(animator->GetInteger(Hash("Count")), 5);
    animator->SetBool("Open", true);
    // The handle was made without a controller, so assigning one has to read the value in;
    // otherwise the cache would still say false.
    open.SetAnimator(animator);
    EXPECT_TRUE(open.Value());
}

TEST_F(AnimatorHandlesTest, ToggleWritesTheNegationAndKeepsTheValueItRead)
{
    AnimatorBool open(animator, "Open");
    // Toggle reads false, writes true and leaves the false it read in the cache. After a toggle
    // Value() is thus the opposite of what the controller holds; the second toggle works because
    // it reads the controller afresh.
    open.Toggle();
    EXPECT_TRUE(animator->GetBool(Hash("Open")));
    EXPECT_FALSE(open.Value());
    open.Toggle();
    EXPECT_FALSE(animator->GetBool(Hash("Open")));
    EXPECT_TRUE(open.Value());
}

TEST_F(AnimatorHandlesTest, ALayerWeightLooksItsLayerIndexUpOnce)
{
    AnimatorLayerWeight face(animator, "Face");
    EXPECT_EQ(face.ID(), 2);
    face.SetValueIfDifferent(0.5f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.5f);
    // Here "Face" is at index 1, but the handle keeps the 2 it found on the first animator. A
    // layer handle can therefore be moved only between animators with the same layer order.
    Animator* other = MakeAnimator({"Face"});
    face.SetAnimator(other);
    EXPECT_EQ(face.ID(), 2);
    EXPECT_EQ(face.Value(), 0);
}

TEST_F(AnimatorHandlesTest, ADampedFloatApproachesItsTargetOnTheGameClock)
{
    AnimatorFloat speed(animator, "Speed");
    float previous = 1;
    for (int frame = 0; frame < 60; ++frame)
    {
        // The frame comes first, so that the delta passed to the damping is that of the frame just
        // run.
        Frames(1);
        speed.SetValue(10, 0.25f, Engine::Time::DeltaTime());
        EXPECT_GT(animator->GetFloat(Hash("Speed")), previous);
        previous = animator->GetFloat(Hash("Speed"));
    }
    // Damping closes in on the target without a fixed end, hence the tolerance. The damped
    // overload leaves the cache alone, so Value() still gives the 1 read at construction.
    EXPECT_NEAR(previous, 10, 0.05f);
    EXPECT_EQ(speed.Value(), 1);
}

TEST_F(AnimatorHandlesTest, TriggersAreSetAndReset)
{
    AnimatorTrigger go(animator, "Go");
    go.Invoke();
    EXPECT_TRUE(animator->IsTriggerSet(Hash("Go")));
    go.Reset();
    EXPECT_FALSE(animator->IsTriggerSet(Hash("Go")));
}

// One row of the parameterized test.
struct ReferenceCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    AnimatorVariableReference reference;
};

class AnimatorVariableReferenceTest : public AnimatorHandlesTest,
                                      public testing::WithParamInterface<ReferenceCase>
{
};

// Applies one reference and checks all four parameters, so a write to the wrong one fails too. The
// parameters not named by the reference have to keep their start values: false, unset, 1 and 0.
TEST_P(AnimatorVariableReferenceTest, AppliesTheValueOfItsType)
{
    AnimatorVariableReference reference = GetParam().reference;
    // A missing animator has to be tolerated, and the same reference must still work on a real one
    // afterwards.
    reference.ApplyTo(nullptr);
    reference.ApplyTo(animator);
    EXPECT_EQ(reference.ID(), Hash(reference.name.c_str()));
    EXPECT_EQ(animator->GetBool(Hash("Open")), reference.name == "Open");
    EXPECT_EQ(animator->IsTriggerSet(Hash("Go")), reference.name == "Go");
    EXPECT_EQ(animator->GetFloat(Hash("Speed")), reference.name == "Speed" ? 2.5f : 1);
    EXPECT_EQ(animator->GetInteger(Hash("Count")), reference.name == "Count" ? 4 : 0);
}

// Fills in all three values whatever the type is, so that the type alone decides which one is
// applied.
AnimatorVariableReference Reference(const char* name, AnimatorVariableReference::AnimatorVariableType type)
{
    AnimatorVariableReference reference;
    reference.name = name;
    reference.type = type;
    reference.boolValue = true;
    reference.floatValue = 2.5f;
    reference.intValue = 4;
    return reference;
}

using Type = AnimatorVariableReference::AnimatorVariableType;
INSTANTIATE_TEST_SUITE_P(EveryType, AnimatorVariableReferenceTest,
                         testing::Values(ReferenceCase{"Bool", Reference("Open", Type::Bool)},
                                         ReferenceCase{"Trigger", Reference("Go", Type::Trigger)},
                                         ReferenceCase{"Float", Reference("Speed", Type::Float)},
                                         ReferenceCase{"Integer", Reference("Count", Type::Integer)}),
                         [](const testing::TestParamInfo<ReferenceCase>& test)
                         { return std::string(test.param.name); });

} // namespace
