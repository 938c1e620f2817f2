/*
 * Converts points between world, viewport and screen space for a view whose height is twice
 * m_orthographicSize and whose width follows the screen's aspect. Viewport space is the hub:
 * WorldToScreenPoint and ScreenToWorldPoint each chain two conversions through it, while
 * WorldToScreenMatrix builds the mapping as a single matrix. The screen size is read anew on each
 * call, and the field of view and clip planes take no part in the conversions.
 */
#include "engine/rendering/Camera.h"

#include "engine/rendering/Screen.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Base<Behaviour>()
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("nearClipPlane", &Camera::m_nearClipPlane)
        .Field("farClipPlane", &Camera::m_farClipPlane);
}

Camera* Camera::Main()
{
    // The search runs on every call and nothing is cached; with several matches, the order of
    // FindObjectsOfType decides.
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>())
        if (camera->Enabled() && camera->CompareTag(MAIN_CAMERA_TAG))
            return camera;
    return nullptr;
}

float Camera::Aspect() const
{
    // Both sides are cast first, since integer division would turn 1920 / 1080 into 1.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

int Camera::PixelWidth() const
{
    return Screen::Width();
}

int Camera::PixelHeight() const
{
    return Screen::Height();
}

Matrix4x4 Camera::WorldToScreenMatrix() const
{
    float viewHeight = 2 * m_orthographicSize;
    if (viewHeight <= 0)
        return Matrix4x4::Identity();
    auto pixelWidth = static_cast<float>(PixelWidth()), pixelHeight = static_cast<float>(PixelHeight());
    const Transform* transform = GetTransform();
    // Unit scale is passed in place of the transform's own, so scaling the camera's object does
    // not zoom the picture.
    Matrix4x4 view =
        transform ? Matrix4x4::TRS(transform->Position(), transform->Rotation(), Vector3::One()).Inverse()
                  : Matrix4x4::Identity();
    // One scale serves both axes: 1080 pixels at size 5 give 108 pixels per unit, so on a 1920
    // pixel wide screen a point one unit right of the camera lands at 960 + 108 = 1068.
    float scale = pixelHeight / viewHeight;
    return Matrix4x4::Translate({pixelWidth / 2, pixelHeight / 2, 0}) * Matrix4x4::Scale({scale, scale, 1}) *
           view;
}

float Camera::PixelsPerUnit() const
{
    return m_orthographicSize > 0 ? static_cast<float>(PixelHeight()) / (2 * m_orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Transform* transform = GetTransform();
    Vector3 local = transform
                        ? Quaternion::Inverse(transform->Rotation()) * (position - transform->Position())
                        : position;
    float height = 2 * m_orthographicSize;
    float width = height * Aspect();
    // Offsets count from the centre of the view: 2.5 in a height of 10 gives 0.75. A view without
    // extent maps to the middle instead of dividing by zero.
    auto across = [](float offset, float extent) { return extent == 0 ? 0.5f : offset / extent + 0.5f; };
    return {across(local.x, width), across(local.y, height), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    float height = 2 * m_orthographicSize;
    float width = height * Aspect();
    Vector3 local((position.x - 0.5f) * width, (position.y - 0.5f) * height, position.z);
    const Transform* transform = GetTransform();
    return transform ? transform->Position() + transform->Rotation() * local : local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    return {position.x / static_cast<float>(PixelWidth()), position.y / static_cast<float>(PixelHeight()),
            position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    return {position.x * static_cast<float>(PixelWidth()), position.y * static_cast<float>(PixelHeight()),
            position.z};
}

void Camera::SetReplacementShader(Material* shader, std::string replacementTag)
{
    m_replacementShader = shader;
    m_replacementTag = std::move(replacementTag);
}

void Camera::ResetReplacementShader()
{
    m_replacementShader = nullptr;
    m_replacementTag.clear();
}

} // namespace Engine
