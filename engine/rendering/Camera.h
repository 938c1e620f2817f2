#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"

#include <string>

namespace Engine
{

/// An orthographic camera: it looks along its transform's forward axis and shows a box of
/// 2 x OrthographicSize world units in height, as wide as the aspect asks, on the whole screen.
/// Screen points are in pixels with the origin bottom-left; viewport points run 0..1 across the target;
/// a point's z is its distance in front of the camera along forward, in world units.
class Camera : public Behaviour
{
public:
    /// The tag that marks the main camera.
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    Camera() = default;

    static void Describe(TypeBuilder<Camera>& type);

    // Look-up
    /// The first enabled camera tagged MainCamera on an active object of the loaded scenes, or null.
    static Camera* Main();

    // Projection
    /// Half the visible height in world units; 5 by default.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// The vertical field of view in degrees; 60 by default.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// The distance of the near clip plane; 0.3 by default.
    float NearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    /// The distance of the far clip plane; 1000 by default.
    float FarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    /// Width over height of the target.
    float Aspect() const;
    /// The target's size in pixels: the screen's.
    int PixelWidth() const;
    int PixelHeight() const;

    // Conversions
    /// Maps world points to screen pixels (z the distance in front); the identity when it shows no area.
    Matrix4x4 WorldToScreenMatrix() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;

    // Replacement material
    /// From now on the renderers on objects tagged replacementTag (every renderer for an empty tag) are
    /// drawn through this camera with shader in place of their own material.
    void SetReplacementShader(Material* shader, std::string replacementTag);
    /// Renderers draw with their own materials again.
    void ResetReplacementShader();
    /// Null when no replacement is set.
    Material* ReplacementShader() const { return m_replacementShader.Get(); }
    const std::string& ReplacementTag() const { return m_replacementTag; }

private:
    Ref<Material> m_replacementShader;
    std::string m_replacementTag;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
};

} // namespace Engine
