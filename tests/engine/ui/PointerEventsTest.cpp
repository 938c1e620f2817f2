#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/PointerEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class ClickProbe : public Behaviour
{
public:
    static void Describe(TypeBuilder<ClickProbe>& type) { type.Base<Behaviour>(); }
    std::vector<std::string> events;

    void OnPointerDown(const PointerEventData& pointer) override { Record("down", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Record("up", pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Record("click", pointer); }

private:
    void Record(const char* kind, const PointerEventData& pointer)
    {
        events.push_back(std::string(kind) + " " + std::to_string(pointer.button));
    }
};

/// A 1280x720 screen under an orthographic camera of size 5 at the origin, and two tiles side by side.
class PointerEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Screen::SetSize(1280, 720);
        SceneObject* camera = SceneObject::Create("Main Camera");
        camera->SetTag(Camera::MAIN_CAMERA_TAG);
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        left = Tile("Left", -2);
        right = Tile("Right", 2);
        runtime.System<PointerEvents>();
        runtime.Advance(0.01);
    }
    ClickProbe* Tile(const char* name, float x)
    {
        SceneObject* tile = SceneObject::Create(name);
        tile->GetTransform()->SetPosition({x, 0, 0});
        tile->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return tile->AddComponent<ClickProbe>();
    }
    /// The screen pixel of a world point: 72 pixels per unit around the centre.
    static Vector2 Pixel(float x, float y) { return {640 + x * 72, 360 + y * 72}; }
    ScriptedInput& Script() { return InputSystem::Current().Script(); }
    void Frames(int count) { runtime.AdvanceFrames(count, 0.01); }

    Runtime runtime;
    ClickProbe* left = nullptr;
    ClickProbe* right = nullptr;
};

TEST_F(PointerEventsTest, AScriptedClickReachesTheObjectUnderThePointer)
{
    Script().Click(Pixel(2, 0.2f), 0, ScriptedInput::NextFrame());
    Frames(3);
    EXPECT_THAT(right->events, ::testing::ElementsAre("down 0", "up 0", "click 0"));
    EXPECT_TRUE(left->events.empty());
}

TEST_F(PointerEventsTest, ARightClickCarriesItsButtonAndMissesEmptySpace)
{
    Script().Click(Pixel(-2, 0), 1, ScriptedInput::NextFrame());
    Script().Click(Pixel(0, 0), 0, ScriptedInput::NextFrame() + 3);
    Frames(6);
    EXPECT_THAT(left->events, ::testing::ElementsAre("down 1", "up 1", "click 1"));
    EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerEventsTest, ReleasingOverAnotherObjectIsNoClick)
{
    Script().Drag(Pixel(-2, 0), Pixel(2, 0), ScriptedInput::NextFrame(), 3);
    Frames(6);
    EXPECT_THAT(left->events, ::testing::ElementsAre("down 0", "up 0"));
    EXPECT_TRUE(right->events.empty());
}

} // namespace
