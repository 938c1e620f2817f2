/*
 * Pins how two camera poses compare and how a pose is defaulted, set from Euler angles and
 * printed. A table of poses runs against one constant pose, and each row states whether the two
 * count as equal. A separate test covers the values and text of a default pose.
 */
#include "framework/services/camera/CameraSetting.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Zemu::Cameras::CameraSetting;

namespace
{

struct EqualsCase
{
    std::string name;
    CameraSetting other;
    bool equal;
};

class CameraSettingEquals : public testing::TestWithParam<EqualsCase>
{
};

const CameraSetting POSE(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), 60);

TEST_P(CameraSettingEquals, ComparesPositionRotationAndFieldOfView)
{
    EXPECT_EQ(POSE.Equals(GetParam().other), GetParam().equal);
}

// Position has a small tolerance: 3.000005 passes against 3, 3.0001 does not. The negated
// quaternion describes the same turn, yet must compare unequal.
INSTANTIATE_TEST_SUITE_P(
    Poses, CameraSettingEquals,
    testing::Values(
        EqualsCase{"Same", POSE, true},
        EqualsCase{"PositionWithin1e5", CameraSetting(Vector3(1, 2, 3.000005f), POSE.rotation, 60), true},
        EqualsCase{"PositionOff1e4", CameraSetting(Vector3(1, 2, 3.0001f), POSE.rotation, 60), false},
        EqualsCase{"EulerForm", CameraSetting(Vector3(1, 2, 3), Vector3(0, 90, 0), 60), true},
        EqualsCase{
            "NegatedRotation",
            CameraSetting(Vector3(1, 2, 3),
                          Quaternion(-POSE.rotation.x, -POSE.rotation.y, -POSE.rotation.z, -POSE.rotation.w),
                          60),
            false},
        EqualsCase{"OtherFieldOfView", CameraSetting(Vector3(1, 2, 3), POSE.rotation, 60.001f), false}),
    [](const auto& entry) { return entry.param.name; });

TEST(CameraSetting, DefaultsAndText)
{
    CameraSetting pose;
    EXPECT_EQ(pose.fieldOfView, -1);
    EXPECT_EQ(pose.ToString(), "Pos: (0.00, 0.00, 0.00), Rot: (0.00, 0.00, 0.00, 1.00), FOV: -1");
    // Minus 90 degrees reads back as 270, and the tolerance absorbs rounding in the conversion.
    pose.SetEulerAngles({0, -90, 0});
    EXPECT_THAT(pose.EulerAngles(), IsNear(Vector3(0, 270, 0), 1e-3f));
    EXPECT_EQ(CameraSetting(Vector3(1.5f, 0, -10), Quaternion(), 45.5f).ToString(),
              "Pos: (1.50, 0.00, -10.00), Rot: (0.00, 0.00, 0.00, 1.00), FOV: 45.5");
}

} // namespace
