#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/DrivenRectTransformTracker.h"

namespace Engine
{

class Camera;
class SceneObject;
class RectTransform;
class Transform;

/// The root of a UI: the elements below it are drawn in its render mode. A root canvas in a screen-space
/// mode drives its own rect transform (the object should have one: ReplaceTransform<RectTransform>()) to
/// cover the screen in canvas units: screen pixels divided by the scale factor. In overlay mode the canvas
/// stands in screen pixels (origin bottom-left); in camera mode it fills the camera's view at the plane
/// distance; in world space nothing is driven.
class Canvas : public Behaviour
{
public:
    Canvas() = default;

    static void Describe(TypeBuilder<Canvas>& type);

    // Mode
    CanvasRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    /// The camera of screen-space camera mode; null when unset or destroyed (the canvas then acts as
    /// overlay).
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    /// How far in front of the camera a screen-space camera canvas stands, in world units; 100 by default.
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);

    // Scale and order
    /// Screen pixels per canvas unit; a nested canvas has its root's. 1 by default.
    float ScaleFactor() const;
    /// At least 0.0001.
    void SetScaleFactor(float scaleFactor);
    /// Among canvases, a higher order draws later (on top); 0 by default.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Hierarchy
    /// True when no enabled canvas on an active ancestor encloses this one.
    bool IsRootCanvas() const;
    /// The outermost enabled canvas enclosing this one, or this one.
    Canvas* RootCanvas() const;
    /// The object's transform when it is a rect transform, else null.
    RectTransform* GetRectTransform() const;
    /// The enabled canvas on the nearest active object at or above object, or null.
    static Canvas* Enclosing(const SceneObject& object);

    // Screen mapping
    /// The camera a camera or world canvas is seen through (a world canvas without one uses the main camera);
    /// null for an overlay canvas or when there is none.
    Camera* EventCamera() const;
    /// Maps world points to screen pixels (origin bottom-left) as this canvas's root shows them: an overlay
    /// canvas (or a camera canvas without a camera) stands in screen pixels, the others show through their
    /// camera.
    Matrix4x4 WorldToScreen() const;
    /// Maps points of transform's own space to screen pixels through the root canvas above it (world points
    /// are screen pixels when there is none).
    static Matrix4x4 LocalToScreen(const Transform& transform);
    /// Screen pixels per unit of the root canvas's own space.
    float PixelsPerUnit() const;

    // Updating
    /// Drives the rect transform of a root screen-space canvas and brings the rect transforms below it up to
    /// date. Runs on enable, after a setting changes and after every frame.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Lays the rect transform over the screen or the camera's view.
    void DriveOverScreen(RectTransform& rectTransform);

    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    float m_scaleFactor = 1.0f;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    DrivenRectTransformTracker m_tracker;
};

} // namespace Engine
