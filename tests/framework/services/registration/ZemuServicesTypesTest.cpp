/*
 * Checks that registering the service types can be repeated in one process, and that the shared
 * fixture provides a registered runner type, a live runner and its own camera as the main one.
 */
#include "framework/services/registration/ZemuServicesTypes.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

TEST(ZemuServicesTypes, RegisteringTwiceIsHarmless)
{
    Zemu::RegisterZemuServicesTypes();
    Zemu::RegisterZemuServicesTypes();
    SUCCEED();
}

namespace
{

class ServicesFixtureTest : public Support::ServicesFixture
{
};

TEST_F(ServicesFixtureTest, RunsTheCoreServicesWithTheLayersBelowRegistered)
{
    EXPECT_NE(Engine::TypeInfo::Find("Zemu.RoutineRunner"), nullptr);
    EXPECT_TRUE(Zemu::RoutineRunner::HasInstance());
    EXPECT_EQ(Engine::Camera::Main(), camera);
}

} // namespace
