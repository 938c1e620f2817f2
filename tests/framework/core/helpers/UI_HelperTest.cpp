/*
 * Checks two helpers: turning the mouse position into world coordinates through the main camera,
 * and writing a number with a given count of digits. The camera tests use the fixture, which
 * supplies the Runtime and resets the mouse; the number test needs neither.
 */
#include "framework/core/helpers/UI_Helper.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Assert.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::IsNear;
using Engine::Vector2;
using Zemu::Helpers::UI_Helper;

// Kept outside the fixture so that the plain handler function can reach it.
int g_failedAssertions = 0;

void CountAssertion(const char*, const char*, const char*, int)
{
    ++g_failedAssertions;
}

class UI_HelperTest : public ::testing::Test
{
protected:
    // The mouse position is static state and would otherwise carry over into the next test.
    void TearDown() override { Engine::Input::SetMousePosition({0, 0}); }

    Engine::Runtime runtime;
};

TEST_F(UI_HelperTest, WorldMousePositionGoesThroughTheMainCamera)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    object->GetTransform()->SetPosition({10, 5, -10});
    object->AddComponent<Engine::Camera>()->SetOrthographicSize(3);

    Engine::Input::SetMousePosition({0, 720});
    // 1280 x 720 pixels: the camera sees 6 units high and 6 * 16 / 9 wide.
    EXPECT_THAT(UI_Helper::WorldMousePosition(), IsNear(Vector2(10 - 16.0f / 3, 8)));
    // 320 pixels right of the centre is 320 / 720 * 6 = 8 / 3 units, and 180 pixels below it is
    // 1.5 units, so Y is 5 - 1.5 = 3.5.
    Engine::Input::SetMousePosition({960, 180});
    EXPECT_THAT(UI_Helper::WorldMousePosition(), IsNear(Vector2(10 + 8.0f / 3, 3.5f)));
}

TEST_F(UI_HelperTest, WorldMousePositionWithoutMainCameraAsserts)
{
    g_failedAssertions = 0;
    // Replaced only around the call, and the old handler is put back before the count is checked.
    Engine::AssertHandler previous = Engine::SetAssertHandler(CountAssertion);
    EXPECT_THAT(UI_Helper::WorldMousePosition(), IsNear(Vector2(0, 0)));
    Engine::SetAssertHandler(previous);
    EXPECT_EQ(g_failedAssertions, 1);
}

struct DigitsCase
{
    float number;
    int digits;
    const char* expected;
};

TEST(UI_Helper, FixedDigitStringFillsUpWithDecimals)
{
    // The point takes up one place, so 4 gives "3.14", and 2 gives "3" with no bare point. Whole
    // digits are never cut. The decimals are fixed before rounding, so 9.96 grows to "10.0". A
    // minus sign comes on top of the count, and -3.14159 is filled up with a leading zero.
    const DigitsCase cases[] = {
        {3.14159f, 4, "3.14"}, {3.14159f, 2, "3"}, {7.25f, 5, "7.250"},      {123.4f, 3, "123"},
        {123.4f, 1, "123"},    {0.5f, 3, "0.5"},   {-3.14159f, 5, "-03.14"}, {-123.4f, 3, "-123"},
        {9.96f, 3, "10.0"},    {42.0f, 0, "42"},
    };
    for (const DigitsCase& c : cases)
        EXPECT_EQ(UI_Helper::ToFixedDigitString(c.number, c.digits), c.expected)
            << c.number << ", " << c.digits;
}

} // namespace
