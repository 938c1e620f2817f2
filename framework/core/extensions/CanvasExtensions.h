#pragma once

namespace Engine
{
class Canvas;
}

namespace Zemu::Extensions
{

/// Questions about canvases.
struct CanvasExtensions
{
    /// True in screen-space overlay mode, and in screen-space camera mode while its world camera is set and
    /// not destroyed; false in world space.
    static bool IsActingAsOverlayCanvas(const Engine::Canvas& canvas);
};

} // namespace Zemu::Extensions
