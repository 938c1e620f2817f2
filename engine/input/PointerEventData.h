#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class SceneObject;

/// What a pointer event says: where, which button, and what it hit. The objects it names are valid during
/// the call that hands it over.
struct PointerEventData
{
    /// Screen position in pixels, origin bottom-left.
    Vector2 position;
    /// The same position in the world of the main camera.
    Vector3 worldPosition;
    /// 0 left (and touches), 1 right, 2 middle.
    int button = 0;
    /// The object pressed when the button went down.
    SceneObject* pressed = nullptr;

    // The UI's event system fills in the rest.
    /// -1, -2 and -3 for the mouse's left, right and middle button; a finger's id for a touch.
    int pointerId = -1;
    /// How far the pointer moved since the last frame.
    Vector2 delta;
    /// Where the button went down.
    Vector2 pressPosition;
    /// The wheel's turn in this frame.
    Vector2 scrollDelta;
    /// The UI object under the pointer, or null.
    SceneObject* pointerEnter = nullptr;
    /// The object that took the press (its nearest down or click handler), or null.
    SceneObject* pointerPress = nullptr;
    /// The object that was under the pointer when the button went down, whether it handles presses or not.
    SceneObject* rawPointerPress = nullptr;
    /// The object that takes the drag; a begin-drag handler may set another one to hand the drag on.
    SceneObject* pointerDrag = nullptr;
    /// True once the pointer moved past the drag threshold while pressed.
    bool dragging = false;
    /// True while a release would still click.
    bool eligibleForClick = false;
    /// False lets a drag begin at the first movement.
    bool useDragThreshold = true;
};

} // namespace Engine
