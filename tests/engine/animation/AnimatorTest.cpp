/*
 * Builds an Animator from scene data, steers it through its parameters and checks which state each
 * layer ends up in. Setting a parameter does not move a state by itself; transitions are taken
 * when a frame runs, so the tests set values, run frames and then read the state names. The
 * fixture builds the lock anew for each test, so no parameter or state carries over.
 */
#include "engine/animation/Animator.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"

#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{

/// Kinds and modes are stored as numbers: Float 0, Int 1, Bool 2, Trigger 3; If 0, IfNot 1, Greater 2,
/// Equals 4. A lock with a base layer Closed -> Open -> Broken and a layer "Glow" Off <-> On, from scene
/// data: a trigger "Unlock" opens it, a float "Force" above 5 with the integer "Hits" at 3 breaks it, the
/// boolean "Lit" switches the glow, and from any state of the base layer the trigger "Reset" closes it.
constexpr const char* LOCK = R"({"objects": [{"name": "Lock", "components": [{"type": "Engine.Animator",
  "fields": {
    "parameters": [{"name": "Unlock", "type": 3}, {"name": "Reset", "type": 3},
                   {"name": "Force", "type": 0, "floatValue": 1.5}, {"name": "Hits", "type": 1},
                   {"name": "Lit", "type": 2}],
    "layers": [
      {"name": "Base Layer", "states": ["Closed", "Open", "Broken"], "transitions": [
        {"from": "Closed", "to": "Open", "conditions": [{"parameter": "Unlock", "mode": 0}]},
        {"from": "Open", "to": "Broken", "conditions": [{"parameter": "Force", "mode": 2, "threshold": 5},
                                                        {"parameter": "Hits", "mode": 4, "threshold": 3}]},
        {"to": "Closed", "conditions": [{"parameter": "Reset", "mode": 0}]}]},
      {"name": "Glow", "weight": 0.25, "states": ["Off", "On"], "transitions": [
        {"from": "Off", "to": "On", "conditions": [{"parameter": "Lit", "mode": 0}]},
        {"from": "On", "to": "Off", "conditions": [{"parameter": "Lit", "mode": 1}]}]}]}}]}]})";

class AnimatorTest : public Support::EngineFixture
{
protected:
    AnimatorTest()
    {
        auto built = SceneFile::Build(JsonText::Parse(LOCK).Value());
        animator = built.Value().front()->GetComponent<Animator>();
    }

    // Layer indexes follow the order in the scene data: 0 is the base layer, 1 the glow.
    const std::string& Base() const { return animator->CurrentStateName(0); }
    const std::string& Glow() const { return animator->CurrentStateName(1); }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SceneDataDeclaresParametersWithStartValuesAndNamedLayers)
{
    EXPECT_EQ(animator->Parameters().size(), 5u);
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Force")), 1.5f);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Glow"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.25f);
    animator->SetLayerWeight(1, 0.75f);
    // The lock has layers 0 and 1 only. Writing the weight of layer 4 is ignored, and reading it
    // below gives 0.
    animator->SetLayerWeight(4, 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator->GetLayerWeight(4), 0);
    EXPECT_EQ(Base(), "Closed");
    EXPECT_EQ(Glow(), "Off");
}

TEST_F(AnimatorTest, ATriggerMovesTheStateAfterTheFrameAndIsConsumed)
{
    animator->SetTrigger("Unlock");
    EXPECT_EQ(Base(), "Closed");
    Frames(1);
    EXPECT_EQ(Base(), "Open");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Unlock")));
    // No transition out of Open asks for "Unlock", so this time the trigger stays set after the
    // frame.
    animator->SetTrigger("Unlock");
    Frames(1);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Unlock")));
    // "Reset" has a transition without a "from" and so works from Open. The layer takes one
    // transition a frame: it is seen in Closed first, and only the next frame lets the waiting
    // "Unlock" open it again.
    animator->SetTrigger("Reset");
    Frames(1);
    EXPECT_EQ(Base(), "Closed");
    Frames(1);
    EXPECT_EQ(Base(), "Open");
}

TEST_F(AnimatorTest, ATransitionWaitsForAllItsConditions)
{
    animator->SetTrigger("Unlock");
    Frames(1);
    // Both conditions must hold in the same frame. Force 6 with 2 hits fails because the hits must
    // equal 3; 3 hits with force 5 fails because the force must be greater than 5, not equal to
    // it. Force 5.5 with 3 hits passes.
    animator->SetFloat("Force", 6);
    animator->SetInteger("Hits", 2);
    Frames(1);
    EXPECT_EQ(Base(), "Open");
    animator->SetInteger("Hits", 3);
    animator->SetFloat("Force", 5);
    Frames(1);
    EXPECT_EQ(Base(), "Open");
    animator->SetFloat("Force", 5.5f);
    Frames(1);
    EXPECT_EQ(Base(), "Broken");
}

TEST_F(AnimatorTest, LayersMoveIndependentlyOnABoolean)
{
    // The glow has one transition for each value of "Lit": mode 0 takes it to On when true, mode 1
    // back to Off when false. The base layer has no condition on it and must stay where it is.
    animator->SetBool("Lit", true);
    Frames(1);
    EXPECT_EQ(Glow(), "On");
    EXPECT_EQ(Base(), "Closed");
    animator->SetBool("Lit", false);
    Frames(1);
    EXPECT_EQ(Glow(), "Off");
}

TEST_F(AnimatorTest, ADampedFloatApproachesItsTargetOnTheGameClock)
{
    int force = Animator::StringToHash("Force");
    float previous = animator->GetFloat(force);
    for (int frame = 0; frame < 30; ++frame)
    {
        // The last two arguments are the damping time and the time step in seconds. The value
        // starts at 1.5, 10 below its target; 30 steps of 1/60 make half a second, five damping
        // times, after which it must be within 0.1 of 11.5.
        animator->SetFloat(force, 11.5f, 0.1f, 1.0f / 60);
        EXPECT_GT(animator->GetFloat(force), previous);
        previous = animator->GetFloat(force);
    }
    EXPECT_NEAR(previous, 11.5f, 0.1f);
    // With a time step of 0 no time has passed, so the value stays put although the target is now
    // 0.
    animator->SetFloat(force, 0, 0.1f, 0);
    EXPECT_EQ(animator->GetFloat(force), previous);
}

TEST_F(AnimatorTest, AParameterOfAnotherKindIsRefusedWithAWarning)
{
    LogCapture capture;
    // "Force" is a float, so the integer setter must leave its start value of 1.5 alone. The
    // warning names a parameter that exists, but gives only the hash of one that does not.
    animator->SetInteger("Force", 3);
    animator->SetTrigger("Missing");
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Force")), 1.5f);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                testing::ElementsAre("Animator: the parameter 'Force' is of another type.",
                                     "Animator: there is no parameter of hash " +
                                         std::to_string(Animator::StringToHash("Missing")) + "."));
}

} // namespace
