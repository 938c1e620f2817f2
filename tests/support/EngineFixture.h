#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/registration/EngineTypes.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/PointerEvents.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace Support
{

/// A world for one test on the virtual clock: the engine's types registered, a fresh persistent data
/// folder, a headless picture of 640 x 360 pixels drawn each frame under a main camera of orthographic size
/// 5 at (0, 0, -10) (36 pixels per world unit, the world origin at pixel (320, 180)), pointer events for
/// 2D colliders and scripted input. The camera survives scene loads.
/// Layers above the engine derive from it and add their own registration (CoreFixture, GameFixture).
class EngineFixture : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;
    /// The length of one frame of the stepping helpers, in seconds.
    static constexpr double FRAME = 1.0 / 60;

    EngineFixture()
    {
        Engine::RegisterEngineTypes();
        runtime.System<Engine::RenderSystem>().SetTarget(&target);
        runtime.System<Engine::PointerEvents>();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        Engine::SceneManager::KeepAlive(cameraObject);
    }
    ~EngineFixture() override { Engine::Screen::SetSize(1280, 720); }
    /// The world ends while the members of derived fixtures, which its listeners may touch, still live.
    void TearDown() override { runtime.Shutdown(); }

    // Stepping the clock
    /// Runs count frames of seconds each.
    void Frames(int count, double seconds = FRAME) { runtime.AdvanceFrames(count, seconds); }
    /// Runs count frames of exactly one physics step each.
    void PhysicsSteps(int count) { runtime.AdvancePhysicsSteps(count); }
    /// Runs frames of FRAME real seconds until at least seconds of game time have passed since the call.
    void GameSeconds(double seconds)
    {
        double end = runtime.GameTime() + seconds;
        while (runtime.GameTime() < end)
            runtime.Advance(FRAME);
    }

    // Input
    Engine::ScriptedInput& Script() { return Engine::InputSystem::Current().Script(); }
    /// The screen pixel at which the main camera shows a world point.
    Engine::Vector2 ScreenPoint(const Engine::Vector3& world) const
    {
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// Clicks with button on the world point in the next frame (released the frame after); run frames to
    /// deliver it.
    void ClickAt(const Engine::Vector3& world, int button = 0)
    {
        Script().Click(ScreenPoint(world), button, Engine::ScriptedInput::NextFrame());
    }

    TempDataFolder data;
    Engine::Runtime runtime;
    Engine::Headless target{WIDTH, HEIGHT};
    Engine::Camera* camera = nullptr;
};

} // namespace Support
