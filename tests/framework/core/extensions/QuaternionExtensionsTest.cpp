/*
 * Checks that Euler angles read back from a quaternion are brought above -180 and up to 180
 * inclusive, so 270 becomes -90 and 180 stays.
 */
#include "framework/core/extensions/QuaternionExtensions.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Extensions::QuaternionExtensions;

TEST(QuaternionExtensions, ClampedEulerAnglesMapIntoHalfOpenTurn)
{
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 270, 0}, {0, -90, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, 0, 200}, {-30, 0, -160}},
    };
    // The trip through a quaternion rounds the angles, hence the tolerance.
    for (const auto& [euler, clamped] : cases)
        EXPECT_THAT(QuaternionExtensions::ClampedEulerAngles(Quaternion::Euler(euler)),
                    IsNear(clamped, 1e-3f))
            << ::testing::PrintToString(euler);
}

} // namespace
