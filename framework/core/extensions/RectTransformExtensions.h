#pragma once

#include "framework/core/extensions/Anchor.h"
#include "framework/core/extensions/Axis.h"
#include "framework/core/extensions/Direction.h"

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine
{
class RectTransform;
}

namespace Zemu::Extensions
{

/// Per-axis accessors, insets, anchor set-ups, resets, sizes and world-space measures of rect transforms.
/// The per-axis accessors take X or Y; any other axis writes a plain warning ("Can't get AnchorMin for axis
/// {0}. Please use X or Y." and alike) and returns 0 or changes nothing. An Anchor outside the nine throws
/// std::invalid_argument ("Unhandled Anchor '{0}'.").
struct RectTransformExtensions
{
    // Per-axis reading
    static float GetAnchoredPosition(const Engine::RectTransform& rt, Axis axis);
    static float GetAnchorMin(const Engine::RectTransform& rt, Axis axis);
    static float GetAnchorMax(const Engine::RectTransform& rt, Axis axis);
    static float GetOffsetMin(const Engine::RectTransform& rt, Axis axis);
    static float GetOffsetMax(const Engine::RectTransform& rt, Axis axis);
    static float GetPivot(const Engine::RectTransform& rt, Axis axis);
    static float GetSizeDelta(const Engine::RectTransform& rt, Axis axis);

    // Per-axis writing (the other component stays)
    static void SetAnchoredPosition(Engine::RectTransform& rt, Axis axis, float value);
    static void SetAnchorMin(Engine::RectTransform& rt, Axis axis, float value);
    static void SetAnchorMax(Engine::RectTransform& rt, Axis axis, float value);
    static void SetOffsetMin(Engine::RectTransform& rt, Axis axis, float value);
    static void SetOffsetMax(Engine::RectTransform& rt, Axis axis, float value);
    static void SetPivot(Engine::RectTransform& rt, Axis axis, float value);
    static void SetSizeDelta(Engine::RectTransform& rt, Axis axis, float value);

    // Insets from the parent's edges
    /// Left: minimum offset x; Right: minus maximum offset x; Top: minus maximum offset y; Bottom: minimum
    /// offset y. Another direction warns ("Can't get Offset for direction {0}.") and gives 0.
    static float GetOffset(const Engine::RectTransform& rt, Direction direction);
    /// The inverse of GetOffset; another direction does nothing.
    static void SetOffset(Engine::RectTransform& rt, Direction direction, float value);
    /// Insets v.x from left and right and v.y from bottom and top.
    static void SetOffsetUniform(Engine::RectTransform& rt, const Engine::Vector2& v);
    static void SetOffsetUniform(Engine::RectTransform& rt, float value);

    // Anchors and pivot
    static void SetAnchorMin(Engine::RectTransform& rt, Anchor anchor);
    static void SetAnchorMax(Engine::RectTransform& rt, Anchor anchor);
    static void SetPivot(Engine::RectTransform& rt, Anchor anchor);
    /// Both anchors take value on axis.
    static void SetAnchorsForAxis(Engine::RectTransform& rt, Axis axis, float value);
    /// The minimum anchor takes v.x and the maximum anchor v.y on axis.
    static void SetAnchorsForAxis(Engine::RectTransform& rt, Axis axis, const Engine::Vector2& v);
    /// Maximum, then minimum anchor set to (value, value).
    static void SetAnchorsUniform(Engine::RectTransform& rt, float value);
    /// Maximum, then minimum anchor set to v.
    static void SetAnchorsUniform(Engine::RectTransform& rt, const Engine::Vector2& v);
    /// Minimum, then maximum anchor set to the anchor's point.
    static void SetAnchorsUniform(Engine::RectTransform& rt, Anchor anchor);
    /// Anchors from centre - extents to centre + extents.
    static void SetAnchorsAround(Engine::RectTransform& rt, const Engine::Vector2& centre,
                                 const Engine::Vector2& extents);
    static void SetAnchorsAround(Engine::RectTransform& rt, const Engine::Vector2& centre, float offset);
    /// Anchors around centre spanning pixelSize of the parent rect transform's rectangle. Without such a
    /// parent an error is logged ("RectTransform '<name>' has no parent RectTransform.") and nothing changes.
    /// A parent side of 0 gives an extent of 0.
    static void SetAnchorsAroundSize(Engine::RectTransform& rt, const Engine::Vector2& centre,
                                     const Engine::Vector2& pixelSize);
    static void SetAnchorsAroundSize(Engine::RectTransform& rt, const Engine::Vector2& centre,
                                     float pixelSize);

    // Resets
    /// Identity rotation, scale one, centred anchors and pivot, anchored position zero, size (size, size).
    static void ResetToSize(Engine::RectTransform& rt, float size = 100.0f);
    /// Identity rotation, scale one, anchors spanning the parent, centred pivot, anchored position zero,
    /// all offsets 0, local z 0.
    static void ResetToFillParent(Engine::RectTransform& rt);
    /// Copies world rotation and local scale (unless keepRotationAndScale), then anchors, pivot, anchored
    /// position, size delta and offsets from target.
    static void SetIdenticalTo(Engine::RectTransform& rt, const Engine::RectTransform& target,
                               bool keepRotationAndScale = false);

    // Sizes and measures
    /// The rectangle's width when the anchors are split on x, else the size delta's x.
    static float GetWidth(const Engine::RectTransform& rt);
    static float GetHeight(const Engine::RectTransform& rt);
    static Engine::Vector2 GetSize(const Engine::RectTransform& rt);
    /// From the world position of the lower-left corner to that of the upper-right corner (z dropped; a
    /// mirroring transform gives a negative size).
    static Engine::Rect ToWorldSpaceRect(const Engine::RectTransform& rt);
    /// The box between the same two world corners.
    static Engine::Bounds ToWorldSpaceBounds(const Engine::RectTransform& rt);
    /// worldPosition in the units of rt's own rectangle, through the nearest canvas and its camera. Without a
    /// canvas or camera an error is logged ("Could not find Canvas or Camera") and the result is (0, 0).
    /// A side of 0 of a rectangle divided by gives 0.
    static Engine::Vector2 WorldToAnchorPosition(const Engine::RectTransform& rt,
                                                 const Engine::Vector2& worldPosition);
};

} // namespace Zemu::Extensions
