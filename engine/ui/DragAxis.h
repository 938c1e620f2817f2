#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

class RectTransform;

/// Where a pointer lies along one axis of a rectangle, for the controls that follow a drag (sliders,
/// scrollbars).
class DragAxis
{
public:
    /// screenPoint in rectTransform's own space.
    static Vector2 LocalPoint(const RectTransform& rectTransform, const Vector2& screenPoint);
    /// How far along axis (0 x, 1 y) of area's rectangle the local point lies, 0..1 (clamped); reversed runs
    /// from the far edge. 0 for a rectangle of no size.
    static float Along(const RectTransform& area, const Vector2& localPoint, int axis, bool reversed);
};

} // namespace Engine
