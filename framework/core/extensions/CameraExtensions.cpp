/*
 * Computes the area a camera sees from its size, aspect and field of view, and tests a world point
 * against its view.
 */
#include "framework/core/extensions/CameraExtensions.h"

#include <cmath>

namespace Zemu::Extensions
{
namespace
{

bool Within(float value, float min, float max)
{
    return value >= min && value <= max;
}

} // namespace

Engine::Rect CameraExtensions::GetWorldSpaceRect(const Engine::Camera& camera)
{
    float size = camera.OrthographicSize();
    float aspect = camera.Aspect();
    // Size is half the view's height: 5 with aspect 2 gives x -10, y -5, width 20, height 10.
    return {-size * aspect, -size, 2 * size * aspect, 2 * size};
}

Engine::Vector2 CameraExtensions::GetFrustumSizeAtDistance(const Engine::Camera& camera, float distance)
{
    // A 90 degree view at distance 10 is 2 * 10 * tan(45 degrees) = 20 high.
    float height = 2.0f * distance * std::tan(camera.FieldOfView() * 0.5f * 0.017453292f);
    return {height * camera.Aspect(), height};
}

bool CameraExtensions::IsOnScreen(const Engine::Camera& camera, const Engine::Vector3& position)
{
    Engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    return Within(viewport.x, 0, 1) && Within(viewport.y, 0, 1) &&
           Within(viewport.z, camera.NearClipPlane(), camera.FarClipPlane());
}

} // namespace Zemu::Extensions
