/*
 * Follows a ripple through the material values it sets, "_Center", "_Radius" and "_Thickness",
 * while physics steps are advanced by hand. The whole effect takes twelve steps, so the step
 * counts in the tests are fractions of its duration.
 */
#include "game/effects/RippleImageEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"

#include "support/EngineMatchers.h"
#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// The fixture's main camera (size 5) with a ripple of radius 1.5 and thickness 0.1 lasting
/// 0.4 s, so that a quarter of it is three physics steps.
class RippleImageEffectTest : public Support::GameFixture
{
protected:
    RippleImageEffectTest()
    {
        ripple = camera->GetSceneObject()->AddComponent<RippleImageEffect>();
        StoredFields::SetField(ripple, "_effectMaterial", Ref<Material>(&material));
        StoredFields::SetField(ripple, "_effectDuration", 0.4f);
        // A frame of no length lets the component start with the fields set above, before a test
        // calls StartEffect.
        runtime.Advance(0);
    }

    Material material{"Ripple", Material::RIPPLE_SHADER};
    RippleImageEffect* ripple = nullptr;
};

TEST_F(RippleImageEffectTest, TheRingGrowsSquaredAndIsGoneAtTheEnd)
{
    ripple->StartEffect({0, -2.5f});
    // The camera shows y from -5 to 5, so -2.5 lies at (-2.5 + 5) / 10 = 0.25 of the height.
    EXPECT_THAT(material.GetVector("_Center"), IsNear(Vector4(0.5f, 0.25f, 0, 0)));
    EXPECT_EQ(material.GetFloat("_Radius"), 0);
    runtime.AdvancePhysicsSteps(3);
    // Three of twelve steps are 0.25 of the time, squared 0.0625. The thickness peaks at half
    // time, so it is at 0.5 of its way, squared 0.25.
    EXPECT_NEAR(material.GetFloat("_Radius"), 0.0625f * 1.5f, 1e-4);
    EXPECT_NEAR(material.GetFloat("_Thickness"), 0.25f * 0.1f, 1e-5);
    runtime.AdvancePhysicsSteps(3);
    EXPECT_NEAR(material.GetFloat("_Thickness"), 0.1f, 1e-5) << "full thickness at half the duration";
    runtime.AdvancePhysicsSteps(6);
    EXPECT_EQ(material.GetVector("_Center"), Vector4(0, 0, 0, 0));
    EXPECT_EQ(material.GetFloat("_Radius"), 0);
    EXPECT_EQ(material.GetFloat("_Thickness"), 0);
}

TEST_F(RippleImageEffectTest, ASecondStartRestartsFromTheNewPoint)
{
    ripple->StartEffect({0, 0});
    runtime.AdvancePhysicsSteps(9);
    ripple->StartEffect({0, 5});
    EXPECT_THAT(material.GetVector("_Center"), IsNear(Vector4(0.5f, 1, 0, 0)));
    EXPECT_EQ(material.GetFloat("_Radius"), 0);
    // Six steps after the restart are half the duration, squared 0.25. Counted on from the first
    // start they would be fifteen, past the end.
    runtime.AdvancePhysicsSteps(6);
    EXPECT_NEAR(material.GetFloat("_Radius"), 0.25f * 1.5f, 1e-4);
}

TEST(RippleImageEffect, SquareLerpStopsAtItsEnd)
{
    // 1 + (3 - 1) * 0.5 * 0.5 = 1.5; a fraction of 2 counts as 1 and gives the end value.
    EXPECT_FLOAT_EQ(RippleImageEffect::SquareLerp(1, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(RippleImageEffect::SquareLerp(1, 3, 2), 3);
}

} // namespace
