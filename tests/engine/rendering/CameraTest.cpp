/*
 * Checks which camera counts as the main one and how points are converted between screen, viewport
 * and world. The fixture owns a Runtime for each test and builds cameras on new scene objects. The
 * screen size is shared state that the camera reads when asked, so tests change it freely and the
 * fixture puts it back.
 */
#include "engine/rendering/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Screen.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::Camera;
using Engine::IsNear;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Screen;
using Engine::Vector3;

class CameraTest : public ::testing::Test
{
protected:
    // The size is static and outlives the fixture; without the reset a later test would see the
    // wrong aspect.
    void TearDown() override { Screen::SetSize(1280, 720); }

    Camera* MakeCamera(const char* name, const char* tag = "Untagged")
    {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }

    Engine::Runtime runtime;
};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("untagged");
    // The disabled and inactive cameras are made before the valid one, so a search that overlooked
    // either state would return the wrong camera.
    MakeCamera("disabled", Camera::MAIN_CAMERA_TAG)->SetEnabled(false);
    MakeCamera("inactive", Camera::MAIN_CAMERA_TAG)->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera("main", Camera::MAIN_CAMERA_TAG);
    MakeCamera("second", Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), main);
}

TEST_F(CameraTest, AspectAndPixelSizeFollowTheScreen)
{
    Camera* camera = MakeCamera("camera");
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);
    Screen::SetSize(400, 800);
    EXPECT_EQ(camera->PixelWidth(), 400);
    EXPECT_EQ(camera->PixelHeight(), 800);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
}

struct ScreenCase
{
    Vector3 screen;
    Vector3 world;
};

TEST_F(CameraTest, ScreenAndWorldPointsFollowThePose)
{
    Screen::SetSize(800, 400);
    Camera* camera = MakeCamera("camera");
    // The orthographic size is half the visible height, so 400 pixels span 4 units and one unit is
    // 100 pixels.
    camera->SetOrthographicSize(2);
    // Turned a quarter about z: the screen's right points along world up.
    camera->GetTransform()->SetPositionAndRotation({10, 5, -10}, Quaternion::Euler(0, 0, 90));
    // Screen (0, 0) is (-4, -2) units from the centre. A quarter turn makes that (2, -4), and
    // adding the position (10, 5) gives (12, 1). Screen z is the distance in front of the camera,
    // so 3 becomes -10 + 3 = -7.
    const ScreenCase cases[] = {
        {{400, 200, 0}, {10, 5, -10}},
        {{0, 0, 0}, {12, 1, -10}},
        {{800, 400, 3}, {8, 9, -7}},
        {{600, 300, 1}, {9, 7, -9}},
    };
    for (const ScreenCase& c : cases)
    {
        EXPECT_THAT(camera->ScreenToWorldPoint(c.screen), IsNear(c.world));
        EXPECT_THAT(camera->WorldToScreenPoint(c.world), IsNear(c.screen, 1e-3f));
    }
    // 200 of 800 and 300 of 400 pixels are 0.25 and 0.75; z passes through unchanged.
    EXPECT_THAT(camera->ScreenToViewportPoint({200, 300, 4}), IsNear(Vector3(0.25f, 0.75f, 4)));
    EXPECT_THAT(camera->ViewportToScreenPoint({0.25f, 0.75f, 4}), IsNear(Vector3(200, 300, 4)));
}

} // namespace
