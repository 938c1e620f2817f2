#pragma once

namespace Engine
{

class DrawContext;

/// Something drawn over the scene and its image effects each frame: a subsystem of the runtime (the UI) that
/// the render system finds among the runtime's own subsystems.
class OverlayRenderer
{
public:
    virtual ~OverlayRenderer() = default;
    /// Draws into context, in screen pixels (origin bottom-left).
    virtual void DrawOverlay(DrawContext& context) = 0;
};

} // namespace Engine
