/*
 * Gives a floating ball one velocity per step and checks whether the monitor plays a landing
 * sound, and how loudly. The monitor compares the velocity of a step with that of the step before,
 * so a landing takes two calls of StepAt: the approach, then the stop.
 */
#include "game/board/RigidBodySoundMonitor.h"

#include "game/sound/SoundHolder.h"

#include "game/board/BoardFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

struct LandingCase
{
    const char* name;
    Vector2 before;
    Vector2 after;
    // Volumes expected to be playing after both steps; empty means silence.
    std::vector<float> volumes;
};

/// A floating ball whose velocity the test sets step by step; its landing sound has a clip.
class RigidBodySoundMonitorTest : public Support::BoardFixture,
                                  public ::testing::WithParamInterface<LandingCase>
{
protected:
    RigidBodySoundMonitorTest()
    {
        Load(Support::LevelTemplateBuilder(1));
        ball = AddBall({0, 0});
        // With gravity off, each step begins at exactly the velocity the test set.
        ball->SetGravityScale(0);
        StoredFields::SetField(ball->GetComponent<SoundHolder>(), "_clip", Ref<AudioClip>(&click));
        monitor = ball->GetComponent<RigidBodySoundMonitor>();
        // Lets the components start before the first measured step.
        runtime.Advance(0);
    }
    /// One physics step that begins at velocity.
    void StepAt(const Vector2& velocity)
    {
        ball->SetVelocity(velocity);
        Steps(1);
    }

    Rigidbody2D* ball = nullptr;
    RigidBodySoundMonitor* monitor = nullptr;
};

TEST_P(RigidBodySoundMonitorTest, ALandingPlaysLouderForFasterBodies)
{
    StepAt(GetParam().before);
    StepAt(GetParam().after);
    EXPECT_EQ(PlayingVolumes(), GetParam().volumes);
}

// Volume is the lost speed divided by 5, kept between 0.5 and 1: 3 gives 0.6, 6 gives 1, and 0.8,
// the slowest that sounds, is raised to 0.5. A reversal counts as a stop, slowing from 3 to 2 does
// not. In VerticalFirst the vertical speed 2 decides and gives 0.5, where the horizontal 4 would
// give 0.8.
INSTANTIATE_TEST_SUITE_P(Landings, RigidBodySoundMonitorTest,
                         ::testing::Values(LandingCase{"TooSlow", {0, -0.79f}, {0, 0}, {}},
                                           LandingCase{"SlowStop", {0, -0.8f}, {0, 0}, {0.5f}},
                                           LandingCase{"Stop", {0, -3}, {0, 0.05f}, {0.6f}},
                                           LandingCase{"Bounce", {0, -3}, {0, 2}, {0.6f}},
                                           LandingCase{"StillMoving", {0, -3}, {0, -2}, {}},
                                           LandingCase{"HardStop", {0, -6}, {0, 0}, {1}},
                                           LandingCase{"Sideways", {4, 0}, {-1, 0}, {0.8f}},
                                           LandingCase{"VerticalFirst", {4, -2}, {0, 0}, {0.5f}}),
                         [](const auto& entry) { return std::string(entry.param.name); });

// TEST_F runs this once without a landing case, so GetParam() must not be called here.
TEST_F(RigidBodySoundMonitorTest, AMutedMonitorStaysSilentButFollowsTheSpeed)
{
    monitor->Muted = true;
    StepAt({0, -3});
    StepAt({0, 0});
    // The stop happened while muted. Had the monitor still remembered speed 3, the next step at
    // rest would play 0.6.
    monitor->Muted = false;
    StepAt({0, 0});
    EXPECT_THAT(PlayingVolumes(), IsEmpty());
}

} // namespace
