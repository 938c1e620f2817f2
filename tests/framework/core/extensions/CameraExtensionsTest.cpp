/*
 * Checks the visible rectangle, the frustum size and the on-screen test of a camera on an 800 by
 * 400 screen. The screen size is shared static state, so the fixture sets it before creating the
 * camera and resets it after each test.
 */
#include "framework/core/extensions/CameraExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Screen.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Extensions::CameraExtensions;

class CameraExtensionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Screen::SetSize(800, 400);
        camera = SceneObject::Create("camera")->AddComponent<Camera>();
    }
    void TearDown() override { Screen::SetSize(1280, 720); }

    Runtime runtime;
    Camera* camera = nullptr;
};

TEST_F(CameraExtensionsTest, WorldSpaceRectIgnoresThePosition)
{
    camera->GetTransform()->SetPosition({7, -3, 2});
    // The rectangle stays centred on the origin although the camera has moved. Its width is twice
    // its height, as the 2:1 screen demands.
    EXPECT_EQ(CameraExtensions::GetWorldSpaceRect(*camera), Rect(-10, -5, 20, 10));
}

TEST_F(CameraExtensionsTest, FrustumSizeFromFieldOfView)
{
    camera->SetFieldOfView(90);
    // At distance 3 the height is 2 * 3 * tan(45°) = 6, and the aspect of 2 makes the width 12.
    EXPECT_THAT(CameraExtensions::GetFrustumSizeAtDistance(*camera, 3), IsNear(Vector2(12, 6)));
}

TEST_F(CameraExtensionsTest, OnScreenIncludesEdgesAndClipPlanes)
{
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(10);
    struct Case
    {
        Vector3 position;
        bool onScreen;
    };
    // Edges count as inside: (10, 5, 1) touches the right edge, the top edge and the near plane at
    // once. The same side limits hold at depths 1 and 10.
    const Case cases[] = {
        {{0, 0, 5}, true},      {{10, 5, 1}, true},    {{-10, -5, 10}, true},  {{10.1f, 0, 5}, false},
        {{0, -5.1f, 5}, false}, {{0, 0, 0.9f}, false}, {{0, 0, 10.1f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraExtensions::IsOnScreen(*camera, c.position), c.onScreen)
            << ::testing::PrintToString(c.position);
}

} // namespace
