/*
 * Checks that registering the UI types can be repeated and that, under the UI fixture, types of
 * the layers below are found by name and a routine runner exists.
 */
#include "framework/ui/registration/ZemuUiTypes.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

TEST(ZemuUiTypes, RegisteringTwiceIsHarmless)
{
    Zemu::RegisterZemuUiTypes();
    Zemu::RegisterZemuUiTypes();
    SUCCEED();
}

namespace
{

class UiFixtureTest : public Support::UiFixture
{
};

TEST_F(UiFixtureTest, RegistersTheUiWithTheLayersBelow)
{
    EXPECT_NE(Engine::TypeInfo::Find("Zemu.UI.Animation.UIAnimationController"), nullptr);
    EXPECT_NE(Engine::TypeInfo::Find("Zemu.InputManagement.InputManager"), nullptr);
    EXPECT_TRUE(Zemu::RoutineRunner::HasInstance());
}

} // namespace
