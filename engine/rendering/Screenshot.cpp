/*
 * Fetches the last drawn frame from the current runtime's render system and optionally saves it.
 * Capture builds on CaptureAsTexture and turns its null into a logged failure.
 */
#include "engine/rendering/Screenshot.h"

#include "engine/rendering/RenderSystem.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"

namespace Engine
{

bool Screenshot::Capture(const std::string& path)
{
    std::unique_ptr<Texture> frame = CaptureAsTexture();
    if (!frame)
    {
        Log::Error("Screenshot: no frame has been drawn yet, so '" + path + "' was not written.");
        return false;
    }
    Status saved = frame->Save(path);
    if (!saved)
        Log::Error("Screenshot: " + saved.Error() + ".");
    return saved.Ok();
}

std::unique_ptr<Texture> Screenshot::CaptureAsTexture()
{
    // No runtime, no render system and no frame all give null, so callers have one case to handle.
    Runtime* runtime = Runtime::TryCurrent();
    RenderSystem* system = runtime ? runtime->FindSystem<RenderSystem>() : nullptr;
    return system ? system->ReadLastFrame() : nullptr;
}

} // namespace Engine
