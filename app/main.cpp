// The Brindlet executable: opens the window (or an off-screen picture), loads the start scene and runs
// the frame loop until the player quits or the asked number of frames has run.

#include "app/AppOptions.h"
#include "app/ScreenFitter.h"
#include "app/ScriptRunner.h"

#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/services/registration/ZemuServicesTypes.h"
#include "framework/ui/registration/ZemuUiTypes.h"
#include "game/developer/Screenshooter.h"
#include "game/registration/GameTypes.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/ExceptionText.h"
#include "engine/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screenshot.h"
#include "engine/rendering/Window.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

constexpr double HEADLESS_FRAME = 1.0 / 60;
/// The game is laid out for a tall screen: the window opens in portrait, shrunk to fit the desktop, and
/// a headless picture has the same shape. Once the start scene is loaded both take the shape of its layout.
constexpr int PORTRAIT_WIDTH = 720;
constexpr int PORTRAIT_HEIGHT = 1280;

void RegisterTypes()
{
    Engine::RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    Zemu::RegisterZemuServicesTypes();
    Zemu::RegisterZemuUiTypes();
    RegisterGameTypes();
}

/// What the game draws on: a window, or with --headless an off-screen picture.
struct DrawTarget
{
    std::unique_ptr<Engine::RenderTarget> target;
    Engine::Window* window = nullptr;
    Engine::Headless* headless = nullptr;
};

DrawTarget MakeTarget(const AppOptions& options)
{
    DrawTarget made;
    if (options.headless)
    {
        auto headless = std::make_unique<Engine::Headless>(PORTRAIT_WIDTH, PORTRAIT_HEIGHT);
        made.headless = headless.get();
        made.target = std::move(headless);
        return made;
    }
    Engine::WindowSettings settings;
    settings.width = PORTRAIT_WIDTH;
    settings.height = PORTRAIT_HEIGHT;
    settings.minimumWidth = PORTRAIT_WIDTH / 2;
    settings.minimumHeight = PORTRAIT_HEIGHT / 2;
    settings.fitDesktop = true;
    auto window = std::make_unique<Engine::Window>(settings);
    made.window = window.get();
    made.target = std::move(window);
    return made;
}

/// Gives the window or picture the shape of the loaded scene's layout: the reference resolution of its
/// first canvas that scales with the screen, its longer side as long as the portrait start size.
void FitToLayout(const DrawTarget& draw)
{
    for (Engine::CanvasScaler* scaler : Engine::SceneManager::FindObjectsOfType<Engine::CanvasScaler>())
    {
        Engine::Vector2 layout = scaler->ReferenceResolution();
        if (scaler->UiScaleMode() != Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize || layout.x <= 0 ||
            layout.y <= 0)
            continue;
        float factor = static_cast<float>(PORTRAIT_HEIGHT) / std::max(layout.x, layout.y);
        int width = static_cast<int>(std::lround(layout.x * factor));
        int height = static_cast<int>(std::lround(layout.y * factor));
        if (draw.window)
            draw.window->FitToDesktop(width, height);
        if (draw.headless)
            draw.headless->Resize(width, height);
        return;
    }
}

/// One frame of the loop; the last guard: whatever escapes the runtime is logged and the game goes on.
void RunFrame(Engine::Runtime& runtime, const AppOptions& options, Engine::Window* window)
{
    try
    {
        if (options.headless)
            runtime.Advance(HEADLESS_FRAME);
        else
            runtime.RunFrame();
        if (window && Engine::Input::GetKeyDown(Engine::KeyCode::F11))
            window->ToggleFullscreen();
    }
    catch (...)
    {
        Engine::Log::Error("A frame stopped with an error: " +
                           Engine::ExceptionText(std::current_exception()));
    }
}

int Run(const AppOptions& options)
{
    std::optional<ScriptRunner> script;
    if (options.script)
    {
        std::string error;
        if (!(script = ScriptRunner::Load(*options.script, error)))
        {
            std::fprintf(stderr, "brindlet: %s\n", error.c_str());
            return 2;
        }
    }
    if (options.headless)
        ::setenv("BRINDLET_HEADLESS", "1", 1);
    Engine::Runtime runtime(options.headless ? nullptr : std::make_unique<Engine::RealClock>());
    RegisterTypes();

    DrawTarget draw = MakeTarget(options);
    if (!draw.target->IsValid())
    {
        Engine::Log::Error("The game can't draw: no window or picture could be made.");
        return 1;
    }
    runtime.System<Engine::RenderSystem>().SetTarget(draw.target.get());
    runtime.System<Engine::PointerEvents>();
    if (!options.headless)
        Engine::InputSystem::Current().SetDeviceBackend(std::make_unique<Engine::SdlInputBackend>());

    Engine::SceneFile::RegisterSceneFolder();
    if (!Engine::SceneManager::LoadScene(options.scene))
        return 1;
    FitToLayout(draw);
    if (options.developer)
        Engine::SceneObject::Create("Screenshooter")->AddComponent<Screenshooter>();
    Engine::SceneObject* fitter = Engine::SceneObject::Create("Screen Fitter");
    fitter->AddComponent<ScreenFitter>();
    Engine::SceneManager::KeepAlive(fitter);

    int result = 0;
    for (int frame = 0; !Engine::Application::QuitRequested(); ++frame)
    {
        if (options.frames && frame >= *options.frames)
            break;
        if (script && !script->Update())
        {
            std::fprintf(stderr, "brindlet: %s\n", script->Error().c_str());
            result = 1;
            break;
        }
        if (script && script->Finished() && options.headless)
            break;
        RunFrame(runtime, options, draw.window);
    }

    if (options.screenshot && !Engine::Screenshot::Capture(*options.screenshot))
    {
        Engine::Log::Error("The screenshot '" + *options.screenshot + "' could not be written.");
        result = 1;
    }
    runtime.NotifyQuit();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    std::optional<AppOptions> options =
        AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::fprintf(stderr, "brindlet: %s\n%s\n", error.c_str(), AppOptions::Usage());
        return 2;
    }
    return Run(*options);
}
