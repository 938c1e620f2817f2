/*
 * Decides by the canvas's render mode alone, except in screen-space camera mode, where the answer
 * also depends on the world camera being set.
 */
#include "framework/core/extensions/CanvasExtensions.h"

#include "engine/ui/Canvas.h"

namespace Zemu::Extensions
{

bool CanvasExtensions::IsActingAsOverlayCanvas(const Engine::Canvas& canvas)
{
    switch (canvas.RenderMode())
    {
    case Engine::CanvasRenderMode::ScreenSpaceOverlay:
        return true;
    case Engine::CanvasRenderMode::ScreenSpaceCamera:
        return canvas.WorldCamera() != nullptr;
    case Engine::CanvasRenderMode::WorldSpace:
        break;
    }
    return false;
}

} // namespace Zemu::Extensions
