#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/core/Transform.h"
#include "engine/diagnostics/DebugLines.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Zemu::Helpers
{

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace
{

/// Directions shorter than this count as the zero vector.
constexpr float MIN_DIRECTION = 1e-5f;

Vector3 Cleaned(const Vector3& direction)
{
    return direction.Magnitude() < MIN_DIRECTION ? Vector3::Zero() : direction;
}

} // namespace

std::string ZemuLogger::FormatDebugPrefix(std::string className)
{
    return className;
}

void ZemuLogger::Write(Engine::LogLevel level, const std::string& prefix, std::string_view message,
                       const Engine::Object* context)
{
    Engine::Log::Write(level, prefix + " " + std::string(message), context);
}

void ZemuLogger::DrawTransformAxes(const Engine::Transform& transform, float duration)
{
    DrawAxes(transform.Position(), transform.Right(), transform.Up(), transform.Forward(), duration);
}

void ZemuLogger::DrawAxes(const Vector3& position, const Vector3& right, const Vector3& up,
                          const Vector3& forward, float duration)
{
    Engine::DebugLines::DrawRay(position, Cleaned(right), Color(1, 0, 0, 1), duration);
    Engine::DebugLines::DrawRay(position, Cleaned(up), Color(0, 1, 0, 1), duration);
    Engine::DebugLines::DrawRay(position, Cleaned(forward), Color(0, 0, 1, 1), duration);
}

void ZemuLogger::DrawRect(const Vector3& center, const Engine::Vector2& extents, const Vector3& normal,
                          const Color& color, float duration)
{
    Quaternion toNormal = Quaternion::FromToRotation(Vector3::Up(), Cleaned(normal));
    auto corner = [&](float x, float y) { return center + toNormal * Vector3(x, 0, y); };
    Vector3 corners[] = {corner(extents.x, extents.y), corner(-extents.x, extents.y),
                         corner(-extents.x, -extents.y), corner(extents.x, -extents.y)};
    for (int i = 0; i < 4; ++i)
        Engine::DebugLines::DrawLine(corners[i], corners[(i + 1) % 4], color, duration);
}

void ZemuLogger::DrawBox(const Vector3& center, const Vector3& extents, const Color& color, float duration)
{
    DrawBox(center, extents, Quaternion::Identity(), color, duration);
}

void ZemuLogger::DrawBox(const Vector3& center, const Vector3& extents, const Quaternion& rotation,
                         const Color& color, float duration)
{
    auto corner = [&](int index)
    {
        Vector3 local((index & 1) ? extents.x : -extents.x, (index & 2) ? extents.y : -extents.y,
                      (index & 4) ? extents.z : -extents.z);
        return center + rotation * local;
    };
    for (int from = 0; from < 8; ++from)
        for (int bit : {1, 2, 4})
            if (!(from & bit))
                Engine::DebugLines::DrawLine(corner(from), corner(from | bit), color, duration);
}

void ZemuLogger::DrawCircle(const Vector3& center, const Vector3& firstPoint, const Vector3& normal,
                            const Color& color, float duration, float degrees, int samples)
{
    degrees = std::clamp(degrees, 0.0f, 360.0f);
    int segments = static_cast<int>(std::ceil(degrees / 360.0f * static_cast<float>(samples)));
    if (segments <= 0)
        return;
    Vector3 axis = Cleaned(normal);
    auto point = [&](int k)
    {
        return center +
               Quaternion::AngleAxis(degrees / static_cast<float>(segments) * static_cast<float>(k), axis) *
                   firstPoint;
    };
    Vector3 previous = point(0);
    for (int k = 1; k <= segments; ++k)
    {
        Vector3 next = point(k);
        Engine::DebugLines::DrawLine(previous, next, color, duration);
        previous = next;
    }
}

void ZemuLogger::DrawSphere(const Vector3& center, float radius, const Color& color, float duration,
                            int samples)
{
    DrawCircle(center, Vector3::Right() * radius, Vector3::Up(), color, duration, 360, samples);
    DrawCircle(center, Vector3::Up() * radius, Vector3::Forward(), color, duration, 360, samples);
    DrawCircle(center, Vector3::Forward() * radius, Vector3::Right(), color, duration, 360, samples);
}

void ZemuLogger::DrawCapsule(const Vector3& p1, const Vector3& p2, float radius, const Color& color,
                             float duration)
{
    Vector3 a = (p2 - p1).Normalized();
    Vector3 u = (Vector3::Up() - a * Vector3::Dot(Vector3::Up(), a)).Normalized();
    Vector3 v = Vector3::Cross(u, a).Normalized();
    for (const Vector3& side : {u * radius, u * -radius, v * radius, v * -radius})
        Engine::DebugLines::DrawLine(p2 + side, p1 + side, color, duration);
    DrawCircle(p1, u * radius, -a, color, duration, 360);
    DrawCircle(p1, v * radius, u, color, duration, 180);
    DrawCircle(p1, u * radius, -v, color, duration, 180);
    DrawCircle(p2, u * radius, a, color, duration, 360);
    DrawCircle(p2, u * radius, v, color, duration, 180);
    DrawCircle(p2, v * radius, -u, color, duration, 180);
}

void ZemuLogger::DrawViewCone(const Vector3& center, const Vector3& forward, const Vector3& normal,
                              float viewAngle, const Color& color, float duration, int samples)
{
    float angle = std::clamp(viewAngle, 0.0f, 360.0f);
    Vector3 axis = Cleaned(normal);
    Vector3 first = Quaternion::AngleAxis(-angle / 2, axis) * forward;
    Vector3 last = Quaternion::AngleAxis(angle / 2, axis) * forward;
    DrawCircle(center, first, axis, color, duration, angle, samples);
    Engine::DebugLines::DrawLine(center, center + first, color, duration);
    Engine::DebugLines::DrawLine(center, center + last, color, duration);
}

void ZemuLogger::DrawViewCone(const Engine::Transform& transform, float size, float viewAngle,
                              const Color& color, float duration, int samples)
{
    DrawViewCone(transform.Position(), transform.Forward() * size, transform.Up(), viewAngle, color, duration,
                 samples);
}

} // namespace Zemu::Helpers
