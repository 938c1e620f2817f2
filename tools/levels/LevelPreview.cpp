/*
 * Renders a still picture of a level through a real play session. The session first runs physics
 * until the balls have come to rest; the camera is then sized from the board that Start measured,
 * so Start has to come before it. The scene is drawn into an off-screen target and written as an
 * image.
 */
#include "tools/levels/LevelPreview.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screenshot.h"
#include "game/board/LevelGrid.h"
#include "tools/levels/LevelSession.h"

namespace Levels
{

bool LevelPreview::Render(const Engine::Json& level, const Engine::Json& ball, const std::string& path,
                          int pixels)
{
    LevelSession session(level, ball, 1);
    if (!session.Start())
        return false;
    Engine::Headless target(pixels, pixels);
    auto& renderer = session.Runtime().System<Engine::RenderSystem>();
    renderer.SetTarget(&target);
    renderer.SetClearColor({0, 0, 0, 0});
    // The orthographic size is half the visible height, so a board of 4 cells gives 2.16.
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    // The backdrop reaches 0.15 cells past the board on every side.
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(
        static_cast<float>(session.Size()) * 0.5f + 0.16f);
    session.Runtime().Advance(0);
    bool written = Engine::Screenshot::Capture(path);
    // The target is a local, so the renderer lets go of it before it is destroyed.
    renderer.SetTarget(nullptr);
    return written;
}

} // namespace Levels
