#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

#include <functional>
#include <optional>

namespace Engine
{

class Canvas;
class Graphic;

/// Visits the graphics under a root canvas in drawing order (depth first; an object's enabled graphics in
/// component order, then its children), skipping inactive objects, with what holds at each graphic: where
/// its space lies on screen, the combined canvas-group settings and the rectangle masks' cut.
class CanvasWalker
{
public:
    struct State
    {
        /// Maps the graphic's own space to screen pixels (origin bottom-left).
        Matrix4x4 localToScreen;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        /// The overlap of the rectangle masks at or above the graphic, in screen pixels; none without a mask.
        std::optional<Rect> clip;
    };
    using Visit = std::function<void(Graphic& graphic, const State& state)>;

    static void Walk(Canvas& root, const Visit& visit);
};

} // namespace Engine
