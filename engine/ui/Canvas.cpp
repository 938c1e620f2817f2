/*
 * Places a canvas and maps its contents to screen pixels. Nested canvases defer to the outermost
 * enabled one, whose scale factor, render mode and camera decide the mapping. The setters,
 * OnEnable and LateUpdate lead to Refresh, which releases the driven properties, lays a root
 * canvas over the screen or in front of its camera unless it is in world space, and forces the
 * rect transform to update. LateUpdate repeats this for root canvases, so a changed screen size or
 * a moved camera is picked up there.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/TransformMatrix.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The smallest scale factor a canvas takes.
constexpr float MIN_SCALE_FACTOR = 0.0001f;

/// The enabled canvas on the nearest active ancestor of object (not object itself), or null.
Canvas* EnclosingCanvas(const SceneObject& object)
{
    for (SceneObject* above = object.Parent(); above; above = above->Parent())
    {
        // Inactive ancestors are skipped rather than ending the search, so a canvas further up can
        // still be found.
        if (!above->ActiveInHierarchy())
            continue;
        for (Canvas* canvas : above->GetComponents<Canvas>())
            if (canvas->Enabled())
                return canvas;
    }
    return nullptr;
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("sortingOrder", &Canvas::m_sortingOrder);
}

void Canvas::SetRenderMode(CanvasRenderMode mode)
{
    m_renderMode = mode;
    // An inactive canvas only stores the value; OnEnable applies it through Refresh.
    if (IsActiveAndEnabled())
        Refresh();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_worldCamera = camera;
    if (IsActiveAndEnabled())
        Refresh();
}

void Canvas::SetPlaneDistance(float distance)
{
    m_planeDistance = distance;
    if (IsActiveAndEnabled())
        Refresh();
}

float Canvas::ScaleFactor() const
{
    // The floor is applied on reading too, because the described field is bound to the member
    // itself and DriveOverScreen divides by the result.
    return std::max(RootCanvas()->m_scaleFactor, MIN_SCALE_FACTOR);
}

void Canvas::SetScaleFactor(float scaleFactor)
{
    m_scaleFactor = std::max(scaleFactor, MIN_SCALE_FACTOR);
    if (IsActiveAndEnabled())
        Refresh();
}

bool Canvas::IsRootCanvas() const
{
    return !GetSceneObject() || !EnclosingCanvas(*GetSceneObject());
}

Canvas* Canvas::RootCanvas() const
{
    // The walk starts here, so a canvas with nothing enclosing it is its own root; the cast is
    // needed because the method is const.
    Canvas* root = const_cast<Canvas*>(this);
    while (root->GetSceneObject())
    {
        Canvas* above = EnclosingCanvas(*root->GetSceneObject());
        if (!above)
            break;
        root = above;
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Canvas::Enclosing(const SceneObject& object)
{
    // Unlike EnclosingCanvas, this tries the object itself first, and does so without asking
    // whether it is active.
    for (Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->Enabled())
            return canvas;
    return EnclosingCanvas(object);
}

Camera* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    switch (root->m_renderMode)
    {
    case CanvasRenderMode::ScreenSpaceOverlay:
        // No camera makes WorldToScreen the identity, since an overlay's world units already are
        // screen pixels.
        return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera:
        return root->WorldCamera();
    case CanvasRenderMode::WorldSpace:
        break;
    }
    // Only world space falls back to the main camera. ScreenSpaceCamera without a camera yields
    // null and is mapped and placed like an overlay.
    return root->WorldCamera() ? root->WorldCamera() : Camera::Main();
}

Matrix4x4 Canvas::WorldToScreen() const
{
    const Camera* camera = EventCamera();
    return camera ? camera->WorldToScreenMatrix() : Matrix4x4::Identity();
}

Matrix4x4 Canvas::LocalToScreen(const Transform& transform)
{
    Matrix4x4 local = TransformMatrix::LocalToWorld(transform);
    const SceneObject* object = transform.GetSceneObject();
    Canvas* canvas = object ? Enclosing(*object) : nullptr;
    // The right-hand matrix applies first: local to world, then world to screen. Without a canvas
    // the result stays in world space.
    return canvas ? canvas->WorldToScreen() * local : local;
}

float Canvas::PixelsPerUnit() const
{
    const Canvas* root = RootCanvas();
    const Transform* transform = root->GetTransform();
    if (!transform)
        return root->ScaleFactor();
    Matrix4x4 toScreen = root->WorldToScreen() * TransformMatrix::LocalToWorld(*transform);
    // One local unit along x is mapped as a direction, so translation drops out and its length is
    // the pixel count. A zero length, as from a zero scale, is reported as 1.
    Vector3 across = toScreen.MultiplyVector(Vector3::Right());
    float pixels = across.Magnitude();
    return pixels > 0 ? pixels : 1.0f;
}

void Canvas::Refresh()
{
    m_tracker.Clear();
    RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform)
        return;
    if (IsRootCanvas() && m_renderMode != CanvasRenderMode::WorldSpace)
    {
        DriveOverScreen(*rectTransform);
        m_tracker.Add(this, rectTransform, DrivenTransformProperties::All);
    }
    rectTransform->ForceUpdateRectTransforms();
}

void Canvas::OnEnable()
{
    UISystem::Current().Register(*this);
    Refresh();
}

void Canvas::OnDisable()
{
    // Find may return null, and then there is nothing to unregister from.
    if (UISystem* system = UISystem::Find())
        system->Unregister(*this);
    m_tracker.Clear();
}

void Canvas::LateUpdate()
{
    if (IsRootCanvas())
        Refresh();
}

void Canvas::DriveOverScreen(RectTransform& rectTransform)
{
    float scale = ScaleFactor();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rectTransform.SetAnchorMin(Vector2::Zero());
    rectTransform.SetAnchorMax(Vector2::Zero());
    rectTransform.SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920 by 1080 screen at scale 2 gives 960 by 540, which the
    // local scale of 2 brings back to full size.
    rectTransform.SetSizeDelta(screen / scale);

    // The pivot is central, so half the screen size puts the overlay's lower left corner at the
    // world origin.
    Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::Identity();
    const Camera* camera = m_renderMode == CanvasRenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (camera && camera->GetTransform())
    {
        const Transform& view = *camera->GetTransform();
        position = view.Position() + view.Forward() * m_planeDistance;
        rotation = view.Rotation();
        // Twice the orthographic size is the view's height in world units, so this factor is world
        // units per pixel: size 5 on 1080 pixels gives 10 / 1080, about 0.0093. The canvas then
        // fills the view's height at any plane distance.
        scale *= 2.0f * camera->OrthographicSize() / screen.y;
    }
    Vector3 localScale(scale, scale, scale);
    // Setting only what differs keeps the transform's change flag quiet on a steady screen.
    if (!(rectTransform.Rotation() == rotation))
        rectTransform.SetRotation(rotation);
    if (rectTransform.LocalScale().x != scale || rectTransform.LocalScale().y != scale ||
        rectTransform.LocalScale().z != scale)
        rectTransform.SetLocalScale(localScale);
    if (!(rectTransform.Position() == position))
        rectTransform.SetPosition(position);
}

} // namespace Engine
