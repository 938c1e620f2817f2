#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace Zemu::Extensions
{

/// Visible areas of cameras and whether a world position is in view.
struct CameraExtensions
{
    /// The orthographic view as a rectangle around the world origin (the camera's position is not added).
    static Engine::Rect GetWorldSpaceRect(const Engine::Camera& camera);
    /// The width and height of the perspective view at distance in front of the camera.
    static Engine::Vector2 GetFrustumSizeAtDistance(const Engine::Camera& camera, float distance);
    /// True when position's viewport point lies in 0..1 on x and y and its depth between the clip planes,
    /// all ends included.
    static bool IsOnScreen(const Engine::Camera& camera, const Engine::Vector3& position);
};

} // namespace Zemu::Extensions
