#pragma once

namespace Engine
{

class DrawContext;

/// A component the render system's UI pass draws, after the scene and its image effects, in screen
/// pixels (origin bottom-left). It is drawn while it is an enabled behaviour on an active object, in
/// hierarchy order; the UI's own kinds implement it, so drawing needs no knowledge of them.
class ScreenDrawable
{
public:
    virtual ~ScreenDrawable() = default;
    virtual void DrawOnScreen(DrawContext& context) = 0;
};

} // namespace Engine
