/*
 * Converts a screen point to a rectangle's local space and then to a fraction along one axis.
 */
#include "engine/ui/DragAxis.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "engine/math/Mathf.h"

namespace Engine
{

Vector2 DragAxis::LocalPoint(const RectTransform& rectTransform, const Vector2& screenPoint)
{
    Vector3 local =
        Canvas::LocalToScreen(rectTransform).Inverse().MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
    return {local.x, local.y};
}

float DragAxis::Along(const RectTransform& area, const Vector2& localPoint, int axis, bool reversed)
{
    Rect rect = area.Rect();
    float size = rect.Size()[axis];
    // Also keeps the division below from a zero size.
    if (size <= 0)
        return 0;
    // On a rectangle from -50 to 50, local 25 gives 0.75, or 0.25 reversed.
    float along = Mathf::Clamp01((localPoint[axis] - rect.Min()[axis]) / size);
    return reversed ? 1 - along : along;
}

} // namespace Engine
