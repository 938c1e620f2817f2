#pragma once

// BoardFixture with the real device path: an SDL input backend that pumps SDL's queue, the connection
// watch in the scene, a virtual controller to plug in, and a cursor template.

#include "engine/core/Instantiation.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/scene/Template.h"
#include "game/input/GamepadConnectionManager.h"
#include "game/input/GamepadCursor.h"

#include "game/board/BoardFixture.h"
#include "support/VirtualController.h"

#include <memory>
#include <optional>

namespace Support
{

class GamepadFixture : public BoardFixture
{
protected:
    static constexpr float MOVEMENT_TIMEOUT = 0.25f;

    GamepadFixture()
    {
        Engine::InputSystem::Current().SetDeviceBackend(std::make_unique<Engine::SdlInputBackend>());
        connectionManager =
            Engine::SceneObject::Create("Gamepad")->AddComponent<Brindlet::Input::GamepadConnectionManager>();
        // The watch's state outlives tests: let it see that no gamepad is there yet.
        PhysicsSteps(1);
        auto root = std::make_unique<Engine::SceneObject>("Cursor");
        StoredFields::SetField(root->AddComponent<GamepadCursor>(), "_movementTimeoutDuration",
                               MOVEMENT_TIMEOUT);
        cursorTemplate = std::make_unique<Engine::Template>("Cursor", std::move(root));
    }

    /// Attaches the virtual controller and runs a frame, in which the backend opens it.
    VirtualController& PlugIn()
    {
        pad.emplace();
        EXPECT_TRUE(pad->Attached()) << SDL_GetError();
        Frames(1);
        return *pad;
    }
    void Unplug()
    {
        pad.reset();
        Frames(1);
    }
    /// The cursor template as the game controller holds it.
    GamepadCursor* CursorTemplate() const { return cursorTemplate->Root()->GetComponent<GamepadCursor>(); }
    /// A cursor made from the template, as the game controller makes it.
    GamepadCursor* MakeCursor() const { return Engine::Instantiate(*CursorTemplate()); }

    Brindlet::Input::GamepadConnectionManager* connectionManager = nullptr;
    std::unique_ptr<Engine::Template> cursorTemplate;
    std::optional<VirtualController> pad;
};

} // namespace Support
