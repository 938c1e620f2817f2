/*
 * Reads and writes the anchors, offsets, pivot and size of UI rectangles per axis, per side or as
 * whole presets, and converts them to world space. Per-axis getters and setters share the helpers
 * that turn an axis into a component index and warn for anything but X and Y. Setters read the
 * current vector, replace one component and write it back, so the other axis is kept. The
 * overloads taking a float or an Anchor lead to the same few vector writes. WorldToAnchorPosition
 * builds on the world rectangles and also needs a canvas and a camera.
 */
#include "framework/core/extensions/RectTransformExtensions.h"

#include "framework/core/extensions/AnchorVectors.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <string_view>

namespace Zemu::Extensions
{
namespace
{

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Zemu::Helpers::AnchorVectors;

/// The component index of X or Y; another axis warns that verb ("get", "set") can't reach property.
std::optional<int> PlanarIndex(Axis axis, std::string_view verb, std::string_view property)
{
    // The enum value doubles as the vector index, so X and Y must keep the numbers that Vector2
    // uses for its components.
    if (axis == Axis::X || axis == Axis::Y)
        return static_cast<int>(axis);
    Engine::Log::Warning(
        Engine::Format("Can't {0} {1} for axis {2}. Please use X or Y.", verb, property, axis));
    return std::nullopt;
}

float Component(const Vector2& vector, Axis axis, std::string_view property)
{
    std::optional<int> index = PlanarIndex(axis, "get", property);
    // A rejected axis reads as 0, after the warning.
    return index ? vector[*index] : 0.0f;
}

/// vector with value on axis, or none after the warning for another axis.
std::optional<Vector2> WithComponent(Vector2 vector, Axis axis, float value, std::string_view property)
{
    std::optional<int> index = PlanarIndex(axis, "set", property);
    if (!index)
        return std::nullopt;
    // The vector is a copy; the transform changes only when the caller passes the result to its
    // setter.
    vector[*index] = value;
    return vector;
}

/// a / b, or 0 when b is 0.
float SafeDivide(float a, float b)
{
    // Keeps a parent or canvas of zero size from spreading infinities or NaN into the layout.
    return b == 0.0f ? 0.0f : a / b;
}

// The corner is taken from the local rectangle and then transformed, so position, rotation and
// scale are all in the result.
Vector3 WorldCorner(const RectTransform& rt, bool upperRight)
{
    Engine::Rect rect = rt.Rect();
    return upperRight ? rt.TransformPoint({rect.XMax(), rect.YMax(), 0.0f})
                      : rt.TransformPoint({rect.XMin(), rect.YMin(), 0.0f});
}

/// The size of an orthographic camera's view in world units.
Vector2 ViewSize(const Engine::Camera& camera)
{
    // The orthographic size is half the view's height: size 5 with aspect 2 gives a view of 20 by
    // 10.
    float size = camera.OrthographicSize();
    return {2.0f * size * camera.Aspect(), 2.0f * size};
}

} // namespace

float RectTransformExtensions::GetAnchoredPosition(const RectTransform& rt, Axis axis)
{
    return Component(rt.AnchoredPosition(), axis, "AnchoredPosition");
}

float RectTransformExtensions::GetAnchorMin(const RectTransform& rt, Axis axis)
{
    return Component(rt.AnchorMin(), axis, "AnchorMin");
}

float RectTransformExtensions::GetAnchorMax(const RectTransform& rt, Axis axis)
{
    return Component(rt.AnchorMax(), axis, "AnchorMax");
}

float RectTransformExtensions::GetOffsetMin(const RectTransform& rt, Axis axis)
{
    return Component(rt.OffsetMin(), axis, "OffsetMin");
}

float RectTransformExtensions::GetOffsetMax(const RectTransform& rt, Axis axis)
{
    return Component(rt.OffsetMax(), axis, "OffsetMax");
}

float RectTransformExtensions::GetPivot(const RectTransform& rt, Axis axis)
{
    return Component(rt.Pivot(), axis, "Pivot");
}

float RectTransformExtensions::GetSizeDelta(const RectTransform& rt, Axis axis)
{
    return Component(rt.SizeDelta(), axis, "SizeDelta");
}

void RectTransformExtensions::SetAnchoredPosition(RectTransform& rt, Axis axis, float value)
{
    // An empty result means a rejected axis, and the transform is then left untouched; the other
    // per-axis setters work alike.
    if (auto changed = WithComponent(rt.AnchoredPosition(), axis, value, "AnchoredPosition"))
        rt.SetAnchoredPosition(*changed);
}

void RectTransformExtensions::SetAnchorMin(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.AnchorMin(), axis, value, "AnchorMin"))
        rt.SetAnchorMin(*changed);
}

void RectTransformExtensions::SetAnchorMax(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.AnchorMax(), axis, value, "AnchorMax"))
        rt.SetAnchorMax(*changed);
}

void RectTransformExtensions::SetOffsetMin(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.OffsetMin(), axis, value, "OffsetMin"))
        rt.SetOffsetMin(*changed);
}

void RectTransformExtensions::SetOffsetMax(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.OffsetMax(), axis, value, "OffsetMax"))
        rt.SetOffsetMax(*changed);
}

void RectTransformExtensions::SetPivot(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.Pivot(), axis, value, "Pivot"))
        rt.SetPivot(*changed);
}

void RectTransformExtensions::SetSizeDelta(RectTransform& rt, Axis axis, float value)
{
    if (auto changed = WithComponent(rt.SizeDelta(), axis, value, "SizeDelta"))
        rt.SetSizeDelta(*changed);
}

float RectTransformExtensions::GetOffset(const RectTransform& rt, Direction direction)
{
    // Offsets are given as distances inwards from each side. OffsetMax is negative when the edge
    // lies inside its anchor, so Right and Top flip the sign: OffsetMax.x of -20 reads as 20.
    switch (direction)
    {
    case Direction::Left:
        return rt.OffsetMin().x;
    case Direction::Right:
        return -rt.OffsetMax().x;
    case Direction::Top:
        return -rt.OffsetMax().y;
    case Direction::Bottom:
        return rt.OffsetMin().y;
    }
    // Reached only by a value outside the four sides.
    Engine::Log::Warning(Engine::Format("Can't get Offset for direction {0}.", direction));
    return 0.0f;
}

void RectTransformExtensions::SetOffset(RectTransform& rt, Direction direction, float value)
{
    // The inverse of GetOffset, with the same sign flips, so a value that was set reads back
    // unchanged. The neighbouring side held in the same vector is passed through as it was; an
    // unlisted direction changes nothing.
    switch (direction)
    {
    case Direction::Left:
        rt.SetOffsetMin({value, rt.OffsetMin().y});
        return;
    case Direction::Right:
        rt.SetOffsetMax({-value, rt.OffsetMax().y});
        return;
    case Direction::Top:
        rt.SetOffsetMax({rt.OffsetMax().x, -value});
        return;
    case Direction::Bottom:
        rt.SetOffsetMin({rt.OffsetMin().x, value});
        return;
    }
}

void RectTransformExtensions::SetOffsetUniform(RectTransform& rt, const Vector2& v)
{
    // Insets both sides of each axis equally: (10, 5) leaves 10 free at left and right and 5 at
    // top and bottom. Negative values let the rectangle stick out past its anchors.
    rt.SetOffsetMin(v);
    rt.SetOffsetMax(-v);
}

void RectTransformExtensions::SetOffsetUniform(RectTransform& rt, float value)
{
    SetOffsetUniform(rt, Vector2(value, value));
}

void RectTransformExtensions::SetAnchorMin(RectTransform& rt, Anchor anchor)
{
    // The named anchor becomes a point in fractions of the parent.
    rt.SetAnchorMin(AnchorVectors::AnchorToVector(anchor));
}

void RectTransformExtensions::SetAnchorMax(RectTransform& rt, Anchor anchor)
{
    rt.SetAnchorMax(AnchorVectors::AnchorToVector(anchor));
}

void RectTransformExtensions::SetPivot(RectTransform& rt, Anchor anchor)
{
    rt.SetPivot(AnchorVectors::AnchorToVector(anchor));
}

void RectTransformExtensions::SetAnchorsForAxis(RectTransform& rt, Axis axis, float value)
{
    // Equal anchors on an axis mean no stretching along it. A rejected axis warns twice, once for
    // each anchor.
    SetAnchorMin(rt, axis, value);
    SetAnchorMax(rt, axis, value);
}

void RectTransformExtensions::SetAnchorsForAxis(RectTransform& rt, Axis axis, const Vector2& v)
{
    // Here v is not a point: its x is the minimum and its y the maximum along the one axis.
    SetAnchorMin(rt, axis, v.x);
    SetAnchorMax(rt, axis, v.y);
}

void RectTransformExtensions::SetAnchorsUniform(RectTransform& rt, float value)
{
    SetAnchorsUniform(rt, Vector2(value, value));
}

void RectTransformExtensions::SetAnchorsUniform(RectTransform& rt, const Vector2& v)
{
    // With both anchors on one point, the size comes from SizeDelta alone, which is the case
    // GetWidth and GetHeight test for.
    rt.SetAnchorMax(v);
    rt.SetAnchorMin(v);
}

void RectTransformExtensions::SetAnchorsUniform(RectTransform& rt, Anchor anchor)
{
    Vector2 point = AnchorVectors::AnchorToVector(anchor);
    rt.SetAnchorMin(point);
    rt.SetAnchorMax(point);
}

void RectTransformExtensions::SetAnchorsAround(RectTransform& rt, const Vector2& centre,
                                               const Vector2& extents)
{
    // The extents are half sizes in fractions of the parent: centre (0.5, 0.5) with extents (0.1,
    // 0.2) spans (0.4, 0.3) to (0.6, 0.7).
    rt.SetAnchorMin(centre - extents);
    rt.SetAnchorMax(centre + extents);
}

void RectTransformExtensions::SetAnchorsAround(RectTransform& rt, const Vector2& centre, float offset)
{
    SetAnchorsAround(rt, centre, Vector2(offset, offset));
}

void RectTransformExtensions::SetAnchorsAroundSize(RectTransform& rt, const Vector2& centre,
                                                   const Vector2& pixelSize)
{
    const RectTransform* parent = rt.ParentRectTransform();
    // Pixels can't be turned into fractions without a parent rectangle, so the anchors stay as
    // they are.
    if (!parent)
    {
        Engine::Log::Error("RectTransform '" + rt.Name() + "' has no parent RectTransform.");
        return;
    }
    Engine::Rect parentRect = parent->Rect();
    // A size of 200 in a parent 800 wide is 0.25 of it, halved to 0.125, so a centre of 0.5 gives
    // anchors at 0.375 and 0.625. The offsets aren't touched and still add to the final size. The
    // fractions are worked out once and don't follow later changes of the parent's size.
    Vector2 extents(SafeDivide(pixelSize.x, parentRect.width) * 0.5f,
                    SafeDivide(pixelSize.y, parentRect.height) * 0.5f);
    SetAnchorsAround(rt, centre, extents);
}

void RectTransformExtensions::SetAnchorsAroundSize(RectTransform& rt, const Vector2& centre, float pixelSize)
{
    SetAnchorsAroundSize(rt, centre, Vector2(pixelSize, pixelSize));
}

void RectTransformExtensions::ResetToSize(RectTransform& rt, float size)
{
    Vector2 centre(0.5f, 0.5f);
    rt.SetLocalRotation(Engine::Quaternion::Identity());
    rt.SetLocalScale(Vector3::One());
    // Both anchors meet at the parent's centre, which makes the size delta set at the end the full
    // size in place of an addition to a stretched span.
    rt.SetAnchorMin(centre);
    rt.SetAnchorMax(centre);
    rt.SetPivot(centre);
    rt.SetAnchoredPosition(Vector2::Zero());
    rt.SetSizeDelta({size, size});
}

void RectTransformExtensions::ResetToFillParent(RectTransform& rt)
{
    rt.SetLocalRotation(Engine::Quaternion::Identity());
    rt.SetLocalScale(Vector3::One());
    // Anchors on the parent's opposite corners together with zero offsets put every edge on the
    // parent's edge, so the rectangle follows when the parent is resized.
    rt.SetAnchorMin(Vector2::Zero());
    rt.SetAnchorMax(Vector2::One());
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(Vector2::Zero());
    rt.SetOffsetMin(Vector2::Zero());
    rt.SetOffsetMax(Vector2::Zero());
    // Read only after the layout setters, so the x and y written back are the ones they produced
    // and just the depth is cleared.
    Vector3 local = rt.LocalPosition();
    rt.SetLocalPosition({local.x, local.y, 0.0f});
}

void RectTransformExtensions::SetIdenticalTo(RectTransform& rt, const RectTransform& target,
                                             bool keepRotationAndScale)
{
    if (!keepRotationAndScale)
    {
        // The rotation is copied in world space but the scale in local space, so under parents of
        // different scale the two can still differ in visible size.
        rt.SetRotation(target.Rotation());
        rt.SetLocalScale(target.LocalScale());
    }
    // Anchors are fractions of the parent and the rest is relative to them, so rt covers target
    // only when their parents' rectangles match.
    rt.SetAnchorMin(target.AnchorMin());
    rt.SetAnchorMax(target.AnchorMax());
    rt.SetPivot(target.Pivot());
    rt.SetAnchoredPosition(target.AnchoredPosition());
    rt.SetSizeDelta(target.SizeDelta());
    rt.SetOffsetMin(target.OffsetMin());
    rt.SetOffsetMax(target.OffsetMax());
}

float RectTransformExtensions::GetWidth(const RectTransform& rt)
{
    // With separate anchors the element stretches and SizeDelta is only the difference from the
    // anchored span, so the real rectangle is measured. With equal anchors SizeDelta is itself the
    // width: anchors both at 0.5 and a delta of 120 give 120.
    return rt.AnchorMax().x - rt.AnchorMin().x != 0.0f ? rt.Rect().width : rt.SizeDelta().x;
}

float RectTransformExtensions::GetHeight(const RectTransform& rt)
{
    return rt.AnchorMax().y - rt.AnchorMin().y != 0.0f ? rt.Rect().height : rt.SizeDelta().y;
}

Vector2 RectTransformExtensions::GetSize(const RectTransform& rt)
{
    // Each axis is decided on its own, so an element stretched only sideways mixes a measured
    // width with a height from SizeDelta.
    return {GetWidth(rt), GetHeight(rt)};
}

Engine::Rect RectTransformExtensions::ToWorldSpaceRect(const RectTransform& rt)
{
    Vector3 lowerLeft = WorldCorner(rt, false);
    Vector3 upperRight = WorldCorner(rt, true);
    // Depth is dropped, and the size is the difference of two opposite corners. This matches the
    // drawn area for an unrotated element; a half turn about z swaps the corners and makes both
    // sizes negative.
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

Engine::Bounds RectTransformExtensions::ToWorldSpaceBounds(const RectTransform& rt)
{
    Vector3 lowerLeft = WorldCorner(rt, false);
    Vector3 upperRight = WorldCorner(rt, true);
    Engine::Bounds bounds;
    // The midpoint and half the diagonal between the corners, depth included.
    bounds.center = (lowerLeft + upperRight) * 0.5f;
    bounds.extents = (upperRight - lowerLeft) * 0.5f;
    return bounds;
}

Vector2 RectTransformExtensions::WorldToAnchorPosition(const RectTransform& rt, const Vector2& worldPosition)
{
    Engine::Canvas* canvas = rt.GetComponentInParent<Engine::Canvas>();
    Engine::Camera* camera = nullptr;
    // The canvas's own camera counts only in camera mode and when it is set; every other case uses
    // the main camera.
    if (canvas)
        camera = canvas->RenderMode() == Engine::CanvasRenderMode::ScreenSpaceCamera && canvas->WorldCamera()
                     ? canvas->WorldCamera()
                     : Engine::Camera::Main();
    const RectTransform* canvasTransform = canvas ? canvas->GetRectTransform() : nullptr;
    // Both pointers are used freely below, so a missing canvas or camera has to end here. The zero
    // returned is also a possible position, and only the logged error tells them apart.
    if (!canvasTransform || !camera)
    {
        Engine::Log::Error("Could not find Canvas or Camera");
        return Vector2::Zero();
    }
    Engine::Rect canvasRect = ToWorldSpaceRect(*canvasTransform);
    Engine::Rect ownRect = ToWorldSpaceRect(rt);
    // Moves the point by the distance between the two lower left corners, so that the result
    // counts from rt's corner and not the canvas's. With the canvas at x -10 and rt at x -6, world
    // x 0 becomes -4.
    Vector3 point(worldPosition.x - (ownRect.x - canvasRect.x), worldPosition.y - (ownRect.y - canvasRect.y),
                  0.0f);
    Vector3 viewport = camera->WorldToViewportPoint(point);
    if (canvas->RenderMode() == Engine::CanvasRenderMode::ScreenSpaceOverlay)
    {
        // An overlay canvas needn't have the size of the camera's view, so the fraction of the
        // view is rescaled to one of the canvas: a view 20 wide and a canvas 1000 wide multiply x
        // by 0.02. ViewSize relies on the camera being orthographic.
        Vector2 view = ViewSize(*camera);
        viewport.x *= SafeDivide(view.x, canvasRect.width);
        viewport.y *= SafeDivide(view.y, canvasRect.height);
    }
    // Turns a fraction of the canvas into one of rt. Continuing with a camera view that matches a
    // canvas 20 wide, -4 is at 0.3; for rt 8 wide that gives 20 / 8 * 0.3 = 0.75, and world x 0 is
    // indeed 6 of 8 units into rt. Points outside rt fall outside 0 to 1, as nothing is clamped.
    return {SafeDivide(canvasRect.width, ownRect.width) * viewport.x,
            SafeDivide(canvasRect.height, ownRect.height) * viewport.y};
}

} // namespace Zemu::Extensions
