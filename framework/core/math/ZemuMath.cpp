#include "framework/core/math/ZemuMath.h"

#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <string>

namespace Zemu::Helpers
{

using Engine::Color;
using Engine::Color32;
using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

namespace
{

constexpr int MAX_LERP_REPEATS = 20;

void WarnUnhandled(InterpolationType type)
{
    Engine::Log::Warning("Unhandled LerpType '" + Engine::EnumInfo::ToString(type) + "' requested!");
}

void WarnNoInverse(InterpolationType type)
{
    Engine::Log::Warning("Interpolation type '" + Engine::EnumInfo::ToString(type) +
                         "' is not supported for inverse lerp.");
}

/// base to the power exponent by repeated multiplication from 1.
float Power(float base, int exponent)
{
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
    {
        result *= base;
    }
    return result;
}

/// The bouncing ease-out: four parabolas, each threshold tested with a strict less-than.
float OutBounce(float t)
{
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f)
    {
        return k * t * t;
    }
    if (t < 2.0f / 2.75f)
    {
        float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f)
    {
        float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}

template <class T>
T MirrorLerpOf(const T& a, const T& b, float t, InterpolationType type1, InterpolationType type2)
{
    return ZemuMath::Lerp(a, b, ZemuMath::MirrorT(t), t <= 0.5f ? type1 : type2);
}

template <class T>
float ProjectOnLine(const T& a, const T& b, const T& value, bool unclamped)
{
    T line = b - a;
    float lengthSquared = T::Dot(line, line);
    if (lengthSquared == 0.0f)
    {
        return 0.0f;
    }
    float r = T::Dot(line, value - a) / lengthSquared;
    return unclamped ? r : Mathf::Clamp01(r);
}

} // namespace

const std::array<std::type_index, 9> ZemuMath::SUPPORTED_LERP_TYPES = {
    typeid(int),        typeid(float),      typeid(Vector2), typeid(Vector3), typeid(Vector2Int),
    typeid(Vector3Int), typeid(Quaternion), typeid(Color),   typeid(Color32)};

// Easing factors

float ZemuMath::ApplyLerp(float t, InterpolationType type)
{
    return ApplyLerpUnclamped(Mathf::Clamp01(t), type);
}

float ZemuMath::ApplyLerpUnclamped(float t, InterpolationType type)
{
    constexpr float halfPi = 0.5f * Mathf::PI;
    switch (type)
    {
    case InterpolationType::Linear:
        return t;
    case InterpolationType::Smooth:
        return t * t * (3.0f - 2.0f * t);
    case InterpolationType::Smoother:
        return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
    case InterpolationType::Squared:
        return t * t;
    case InterpolationType::InverseSquared:
        return 1.0f - Power(1.0f - t, 2);
    case InterpolationType::Cubic:
        return Power(t, 3);
    case InterpolationType::InverseCubic:
        return 1.0f - Power(1.0f - t, 3);
    case InterpolationType::Quartic:
        return Power(t, 4);
    case InterpolationType::InverseQuartic:
        return 1.0f - Power(1.0f - t, 4);
    case InterpolationType::Sin:
        return std::sin(t * halfPi);
    case InterpolationType::InverseSin:
        return std::sin((1.0f - t) * -halfPi) + 1.0f;
    case InterpolationType::EaseInBack:
        return BezierCubicLerp(t, -0.8f, 1.0f);
    case InterpolationType::EaseOutBack:
        return BezierCubicLerp(t, 0.0f, 1.8f);
    case InterpolationType::EaseInOutBack:
        return BezierCubicLerp(t, -1.0f, 2.0f);
    case InterpolationType::InElastic:
        return Bezier(t, {0.0f, 0.0f, -1.0f, 3.0f, -3.0f, 1.0f});
    case InterpolationType::OutElastic:
        return Bezier(t, {0.0f, 4.0f, -2.0f, 2.0f, 1.0f, 1.0f});
    case InterpolationType::InBounce:
        return 1.0f - OutBounce(Mathf::Clamp01(1.0f - t));
    case InterpolationType::OutBounce:
        return OutBounce(t);
    }
    WarnUnhandled(type);
    return t;
}

float ZemuMath::ApplyLerpRepeatedly(float t, InterpolationType type, int repeats)
{
    int count = Mathf::Clamp(repeats, 0, MAX_LERP_REPEATS);
    for (int i = 0; i < count; ++i)
    {
        t = ApplyLerp(t, type);
    }
    return t;
}

float ZemuMath::MirrorT(float t)
{
    return t <= 0.5f ? 2.0f * t : 1.0f - (t - 0.5f) * 2.0f;
}

float ZemuMath::ApplyMirrorLerp(float t, InterpolationType type1, InterpolationType type2)
{
    return ApplyLerp(MirrorT(t), t <= 0.5f ? type1 : type2);
}

// Rounding

int ZemuMath::ApplyRounding(float value, IntRounding rounding)
{
    switch (rounding)
    {
    case IntRounding::Floor:
        return Mathf::FloorToInt(value);
    case IntRounding::Ceiling:
        return Mathf::CeilToInt(value);
    case IntRounding::Regular:
        break;
    }
    return Mathf::RoundToInt(value);
}

Vector2Int ZemuMath::ApplyRounding(const Vector2& value, IntRounding rounding)
{
    return {ApplyRounding(value.x, rounding), ApplyRounding(value.y, rounding)};
}

Vector3Int ZemuMath::ApplyRounding(const Vector3& value, IntRounding rounding)
{
    return {ApplyRounding(value.x, rounding), ApplyRounding(value.y, rounding),
            ApplyRounding(value.z, rounding)};
}

// Easing numbers

float ZemuMath::Lerp(float from, float to, float t, InterpolationType type)
{
    return from + (to - from) * ApplyLerp(t, type);
}

// Easing integers

int ZemuMath::Lerp(int from, int to, float t, InterpolationType type, IntRounding rounding)
{
    return ApplyRounding(Lerp(static_cast<float>(from), static_cast<float>(to), t, type), rounding);
}

Vector2Int ZemuMath::Lerp(const Vector2Int& from, const Vector2Int& to, float t, InterpolationType type,
                          IntRounding rounding)
{
    return ApplyRounding(Lerp(Vector2(from), Vector2(to), t, type), rounding);
}

Vector3Int ZemuMath::Lerp(const Vector3Int& from, const Vector3Int& to, float t, InterpolationType type,
                          IntRounding rounding)
{
    return ApplyRounding(Lerp(Vector3(from), Vector3(to), t, type), rounding);
}

// Easing vectors

Vector2 ZemuMath::Lerp(const Vector2& from, const Vector2& to, float t, InterpolationType type)
{
    return Vector2::LerpUnclamped(from, to, ApplyLerp(t, type));
}

Vector3 ZemuMath::Lerp(const Vector3& from, const Vector3& to, float t, InterpolationType type)
{
    return Vector3::LerpUnclamped(from, to, ApplyLerp(t, type));
}

// Easing rotations

Quaternion ZemuMath::Lerp(const Quaternion& from, const Quaternion& to, float t, InterpolationType type)
{
    return Quaternion::LerpUnclamped(from, to, ApplyLerp(t, type));
}

// Easing colours

Color ZemuMath::Lerp(const Color& from, const Color& to, float t, InterpolationType type)
{
    return Color::LerpUnclamped(from, to, ApplyLerp(t, type));
}

Color32 ZemuMath::Lerp(const Color32& from, const Color32& to, float t, InterpolationType type)
{
    return Color32::LerpUnclamped(from, to, ApplyLerp(t, type));
}

// Mirrored easing

float ZemuMath::MirrorLerp(float a, float b, float t, InterpolationType type)
{
    return MirrorLerpOf(a, b, t, type, type);
}

float ZemuMath::MirrorLerp(float a, float b, float t, InterpolationType type1, InterpolationType type2)
{
    return MirrorLerpOf(a, b, t, type1, type2);
}

Vector2 ZemuMath::MirrorLerp(const Vector2& a, const Vector2& b, float t, InterpolationType type)
{
    return MirrorLerpOf(a, b, t, type, type);
}

Vector2 ZemuMath::MirrorLerp(const Vector2& a, const Vector2& b, float t, InterpolationType type1,
                             InterpolationType type2)
{
    return MirrorLerpOf(a, b, t, type1, type2);
}

Vector3 ZemuMath::MirrorLerp(const Vector3& a, const Vector3& b, float t, InterpolationType type)
{
    return MirrorLerpOf(a, b, t, type, type);
}

Vector3 ZemuMath::MirrorLerp(const Vector3& a, const Vector3& b, float t, InterpolationType type1,
                             InterpolationType type2)
{
    return MirrorLerpOf(a, b, t, type1, type2);
}

Quaternion ZemuMath::MirrorLerp(const Quaternion& a, const Quaternion& b, float t, InterpolationType type)
{
    return MirrorLerpOf(a, b, t, type, type);
}

Quaternion ZemuMath::MirrorLerp(const Quaternion& a, const Quaternion& b, float t, InterpolationType type1,
                                InterpolationType type2)
{
    return MirrorLerpOf(a, b, t, type1, type2);
}

Color ZemuMath::MirrorLerp(const Color& a, const Color& b, float t, InterpolationType type)
{
    return MirrorLerpOf(a, b, t, type, type);
}

Color ZemuMath::MirrorLerp(const Color& a, const Color& b, float t, InterpolationType type1,
                           InterpolationType type2)
{
    return MirrorLerpOf(a, b, t, type1, type2);
}

// Inverse easing

float ZemuMath::ApplyInverseLerp(float t, InterpolationType type)
{
    constexpr float halfPi = 1.5707964f;
    constexpr float third = 0.33333334f;
    switch (type)
    {
    case InterpolationType::Linear:
        return t;
    case InterpolationType::Smooth:
        return std::sin(std::asin(1.0f - 2.0f * t) / -3.0f) + 0.5f;
    case InterpolationType::Squared:
        return std::sqrt(t);
    case InterpolationType::InverseSquared:
        return 1.0f - std::sqrt(1.0f - t);
    case InterpolationType::Cubic:
        return std::pow(t, third);
    case InterpolationType::InverseCubic:
        return 1.0f - std::pow(1.0f - t, third);
    case InterpolationType::Quartic:
        return std::pow(t, 0.25f);
    case InterpolationType::InverseQuartic:
        return 1.0f - std::pow(1.0f - t, 0.25f);
    case InterpolationType::Sin:
        return std::asin(t) / halfPi;
    case InterpolationType::InverseSin:
        return std::asin(1.0f - t) / -halfPi + 1.0f;
    case InterpolationType::Smoother:
    case InterpolationType::EaseInBack:
    case InterpolationType::EaseOutBack:
    case InterpolationType::EaseInOutBack:
    case InterpolationType::InElastic:
    case InterpolationType::OutElastic:
    case InterpolationType::InBounce:
    case InterpolationType::OutBounce:
        WarnNoInverse(type);
        return t;
    }
    WarnUnhandled(type);
    return t;
}

float ZemuMath::InverseLerp(float a, float b, float value, InterpolationType type, bool unclamped)
{
    float range = b - a;
    if (range == 0.0f)
    {
        return 0.0f;
    }
    float r = ApplyInverseLerp((value - a) / range, type);
    return unclamped ? r : Mathf::Clamp01(r);
}

float ZemuMath::InverseLerp(const Vector2& a, const Vector2& b, const Vector2& value, bool unclamped)
{
    return ProjectOnLine(a, b, value, unclamped);
}

float ZemuMath::InverseLerp(const Vector3& a, const Vector3& b, const Vector3& value, bool unclamped)
{
    return ProjectOnLine(a, b, value, unclamped);
}

// Scalar Bezier curves

float ZemuMath::Bezier(float t, std::span<const float> points)
{
    if (points.size() < 2)
    {
        return 0.0f;
    }
    int degree = static_cast<int>(points.size()) - 1;
    float rest = 1.0f - t;
    float tPower = 1.0f;
    double binomial = 1.0;
    float sum = 0.0f;
    for (int i = 0; i <= degree; ++i)
    {
        sum += tPower * static_cast<float>(binomial) * Power(rest, degree - i) * points[i];
        tPower *= t;
        binomial = binomial * (degree - i) / (i + 1);
    }
    return sum;
}

float ZemuMath::BezierCubicLerp(float t, float y1, float y2)
{
    float rest = 1.0f - t;
    return 3.0f * rest * rest * t * y1 + 3.0f * rest * t * t * y2 + t * t * t;
}

float ZemuMath::BezierQuarticLerp(float t, float y1, float y2, float y3)
{
    float rest = 1.0f - t;
    return 4.0f * rest * rest * rest * t * y1 + 6.0f * rest * rest * t * t * y2 +
           4.0f * rest * t * t * t * y3 + t * t * t * t;
}

} // namespace Zemu::Helpers
