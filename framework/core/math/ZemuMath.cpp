/*
 * Eases, blends and measures numbers, vectors, rotations and colours. The Lerp overloads clamp the
 * factor, shape it in ApplyLerp and pass the result to an unclamped blend, since some curves leave
 * 0..1; the mirrored forms and the blend of run-time kinds are built on them. Inverse easing and
 * the Bezier root go the other way, from a value back to a factor. Templates in the unnamed
 * namespace hold logic that several public overloads share. No function here keeps state between
 * calls: what must last, such as an angular velocity, stays with the caller.
 */
#include "framework/core/math/ZemuMath.h"

#include "framework/core/values/FloatRange.h"

// Sections: helpers, easing (factors, rounding, numbers, integers, vectors, rotations, colours, mirrored,
// inverse), easing values of run-time kind, scalar and vector Bezier curves, Bezier roots, scalar
// operations, Vector, Quaternions. The tweens live in ZemuMathTweens.cpp.

#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
using Engine::Vector4;

namespace
{

// Bounds the work of one ApplyLerpRepeatedly call, whatever count it is given.
constexpr int MAX_LERP_REPEATS = 20;
// Together with ROUNDING_LIMIT this keeps the scaled value below 1e31, far inside the range of a
// double, which also holds powers of ten this small exactly.
constexpr int MAX_DECIMAL_PLACES = 15;
/// Values this large have no decimals left to round.
constexpr double ROUNDING_LIMIT = 1e16;
/// Below this share of the other coefficients the cubic term of a Bezier root is left out.
constexpr float NEGLIGIBLE_CUBIC_SHARE = 1e-5f;
/// Shorter differences count as no direction.
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
/// Squared distances below this count as the same point.
constexpr float MIN_SQUARED_DISTANCE = 1e-10f;

// Reached by numbers cast into the enum that are not members, such as 11 to 19; both callers then
// return t uneased.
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
    // An exponent of 0 leaves 1 whatever the base is. BernsteinSum needs that at t = 1, where the
    // base is 0 and the last point must still get its full weight.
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
    // k is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75. The offsets of the
    // others make neighbours meet at 1 as well; at t = 1 the last one gives 0.015625 + 0.984375 =
    // 1.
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

// Goes from a to b in the first half of t and back to a in the second. type2 shapes a factor that
// falls from 1 to 0, so the way back is its curve run in reverse.
template <class T>
T MirrorLerpOf(const T& a, const T& b, float t, InterpolationType type1, InterpolationType type2)
{
    return ZemuMath::Lerp(a, b, ZemuMath::MirrorT(t), t <= 0.5f ? type1 : type2);
}

// The share of the way from a to b at which value, dropped at a right angle onto the line, lands.
// With a = (0, 0), b = (4, 0) and value = (1, 3) the dot product is 4, the squared length 16 and
// the result 0.25.
template <class T>
float ProjectOnLine(const T& a, const T& b, const T& value, bool unclamped)
{
    T line = b - a;
    float lengthSquared = T::Dot(line, line);
    // Without this test a line of no length would divide by zero.
    if (lengthSquared == 0.0f)
    {
        return 0.0f;
    }
    float r = T::Dot(line, value - a) / lengthSquared;
    return unclamped ? r : Mathf::Clamp01(r);
}

/// The Bezier curve of degree points.size() - 1 at t in Bernstein form, summed in index order.
template <class T>
T BernsteinSum(float t, std::span<const T> points)
{
    // Expects at least one point; the public Bezier overloads deal with shorter input before they
    // call this.
    int degree = static_cast<int>(points.size()) - 1;
    float rest = 1.0f - t;
    float tPower = 1.0f;
    double binomial = 1.0;
    T sum{};
    for (int i = 0; i <= degree; ++i)
    {
        sum += tPower * static_cast<float>(binomial) * Power(rest, degree - i) * points[i];
        tPower *= t;
        // Steps from one binomial coefficient to the next, for degree 3 through 1, 3, 3, 1.
        // Multiplying before dividing keeps the intermediate values whole numbers.
        binomial = binomial * (degree - i) / (i + 1);
    }
    return sum;
}

template <class T>
T CubicBernstein(const T& p0, const T& p1, const T& p2, const T& p3, float t)
{
    float rest = 1.0f - t;
    return rest * rest * rest * p0 + 3.0f * rest * rest * t * p1 + 3.0f * rest * t * t * p2 + t * t * t * p3;
}

/// Repeated interpolation of neighbours on a copy of the points.
template <class T>
T DeCasteljauOf(float t, std::span<const T> points)
{
    if (points.empty())
    {
        return T{};
    }
    if (points.size() == 1)
    {
        return points[0];
    }
    std::vector<T> level(points.begin(), points.end());
    // Each pass leaves one point fewer: four points become three, then two, and the return
    // statement blends the last pair.
    for (std::size_t count = level.size(); count > 2; --count)
    {
        for (std::size_t j = 0; j + 1 < count; ++j)
        {
            // Working in place is sound because level[j + 1] still holds the value of the previous
            // pass when it is read; running j downwards would break that.
            level[j] = (1.0f - t) * level[j] + t * level[j + 1];
        }
    }
    return (1.0f - t) * level[0] + t * level[1];
}

/// The cube root that keeps the sign.
float SignedCbrt(float value)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
    // first and put back afterwards.
    float root = std::pow(std::fabs(value), 0.33333334f);
    return value < 0.0f ? -root : root;
}

bool InUnitRange(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

/// The first of roots that lies in 0..1, or 0.
float FirstUnitRoot(std::initializer_list<float> roots)
{
    // The order of the list decides which root wins when several lie in range. A result of 0 can
    // mean a root at 0 or no root at all.
    for (float root : roots)
    {
        if (InUnitRange(root))
        {
            return root;
        }
    }
    return 0.0f;
}

/// The smaller root in 0..1 of b t^2 + c t + d = 0 (linear when b is 0), or 0.
float QuadraticUnitRoot(float b, float c, float d)
{
    if (b == 0.0f)
    {
        return c == 0.0f ? 0.0f : FirstUnitRoot({-d / c});
    }
    float discriminant = c * c - 4.0f * b * d;
    if (discriminant < 0.0f)
    {
        return 0.0f;
    }
    // Adding the square root with the sign of c avoids subtracting two nearly equal numbers; the
    // second root then follows from the product of the roots, d / b. For b = 2, c = -3, d = 1 this
    // gives q = 2, the roots 1 and 0.5, and 0.5 as the result.
    float q = -0.5f * (c + std::copysign(std::sqrt(discriminant), c));
    // q is 0 only when c and d are both 0, where the root is 0 and d / q would be 0 / 0.
    if (q == 0.0f)
    {
        return 0.0f;
    }
    auto [smaller, larger] = std::minmax({q / b, d / q});
    return FirstUnitRoot({smaller, larger});
}

/// A root in 0..1 of t^3 + b t^2 + c t + d = 0 by the trigonometric and Cardano forms, or 0.
float CubicUnitRoot(float b, float c, float d)
{
    // Substituting t = x - b / 3 removes the squared term and leaves x^3 + 3 q x + r = 0. The sign
    // of the discriminant then tells the number of real roots, and shift turns each x back into t.
    float q = (3.0f * c - b * b) / 9.0f;
    float r = (27.0f * d + 2.0f * b * b * b - 9.0f * b * c) / 27.0f;
    float h = r / 2.0f;
    float discriminant = q * q * q + h * h;
    float shift = b / 3.0f;
    if (discriminant > 0.0f)
    {
        // One real root, the sum of two cube roots, which need SignedCbrt because either operand
        // can be negative.
        float root = std::sqrt(discriminant);
        return FirstUnitRoot({SignedCbrt(root - h) - SignedCbrt(root + h) - shift});
    }
    if (discriminant < 0.0f)
    {
        // Three real roots. A negative discriminant implies a negative q, so the product under the
        // square root is positive and m is not 0.
        float m = std::sqrt(-q * -q * -q);
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
        float phi = std::acos(Mathf::Clamp(-r / (2.0f * m), -1.0f, 1.0f));
        float s = 2.0f * SignedCbrt(m);
        // For t^3 - 1.5 t^2 + 0.25 = 0, q is -0.25, m is 0.125, s is 1 and shift is -0.5. The
        // candidates are about 1.37, -0.37 and 0.5, so the third one is returned.
        return FirstUnitRoot({s * std::cos(phi / 3.0f) - shift,
                              s * std::cos((phi + ZemuMath::TAU) / 3.0f) - shift,
                              s * std::cos((phi + 2.0f * ZemuMath::TAU) / 3.0f) - shift});
    }
    // With a discriminant of exactly 0 two roots coincide: the first entry is the single root, the
    // second the double one.
    return FirstUnitRoot({2.0f * SignedCbrt(-h) - shift, SignedCbrt(h) - shift});
}

double PowerOfTen(int exponent)
{
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
    {
        result *= 10.0;
    }
    return result;
}

/// vector with length 1; the zero vector when it is at most MIN_DIRECTION_LENGTH long.
template <class T>
T NormalizedOrZero(const T& vector)
{
    float length = vector.Magnitude();
    return length > MIN_DIRECTION_LENGTH ? vector / length : T{};
}

// Computes the length once for both results. The squared limit of 1e-10 matches a length of
// 0.00001, the same scale NormalizedOrZero uses, and below it both outputs are zero.
template <class T>
void DistanceAndDirectionOf(const T& from, const T& to, float& distance, T& direction)
{
    T difference = to - from;
    if (difference.SqrMagnitude() < MIN_SQUARED_DISTANCE)
    {
        distance = 0.0f;
        direction = T{};
        return;
    }
    distance = difference.Magnitude();
    direction = difference / distance;
}

/// The angle in degrees between two rotations, 0 when they (nearly) coincide.
float AngleBetween(const Quaternion& from, const Quaternion& to)
{
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped. The upper limit keeps rounding from pushing acos out of its domain.
    float dot = std::min(std::fabs(Quaternion::Dot(from, to)), 1.0f);
    // The cut-off treats rotations less than about 0.16 degrees apart as equal, where acos is very
    // sensitive to rounding of the dot product.
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * 57.29578f;
}

/// Eases the values as T when both hold a T.
template <class T>
bool LerpAs(const Engine::DynamicValue& from, const Engine::DynamicValue& to, Engine::DynamicValue& tValue,
            float t, InterpolationType type)
{
    const T* a = from.TryGet<T>();
    const T* b = to.TryGet<T>();
    if (!a || !b)
    {
        return false;
    }
    tValue = ZemuMath::Lerp(*a, *b, t, type);
    return true;
}

// The unnamed argument only carries the list of kinds. The fold tries them in list order and stops
// at the first that both values hold; it is false when none fits, and tValue is then left alone.
template <class... Kinds>
bool LerpFirstKind(LerpKinds<Kinds...>, const Engine::DynamicValue& from, const Engine::DynamicValue& to,
                   Engine::DynamicValue& tValue, float t, InterpolationType type)
{
    return (LerpAs<Kinds>(from, to, tValue, t, type) || ...);
}

template <class... Kinds>
std::array<std::type_index, sizeof...(Kinds)> TypesOf(LerpKinds<Kinds...>)
{
    return {std::type_index(typeid(Kinds))...};
}

} // namespace

// Made from the same list that TryLerp walks, so the two cannot drift apart. A change in the
// number of kinds must be matched by the 9 here, or the assignment does not compile.
const std::array<std::type_index, 9> ZemuMath::SUPPORTED_LERP_TYPES = TypesOf(SupportedLerpKinds{});

// Easing factors

float ZemuMath::ApplyLerp(float t, InterpolationType type)
{
    // Only the input is clamped. The eased result can still lie outside 0..1 for the back and
    // elastic curves.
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
        // The back curves are cubic Beziers from 0 to 1 whose inner control values lie outside
        // that range, which makes them overshoot. EaseInOutBack at t = 0.25 gives -0.421875 +
        // 0.28125 + 0.015625 = -0.125.
        return BezierCubicLerp(t, -0.8f, 1.0f);
    case InterpolationType::EaseOutBack:
        return BezierCubicLerp(t, 0.0f, 1.8f);
    case InterpolationType::EaseInOutBack:
        return BezierCubicLerp(t, -1.0f, 2.0f);
    case InterpolationType::InElastic:
        // Six control values make a curve of degree 5 with the weights 1, 5, 10, 10, 5, 1. At t =
        // 0.5 InElastic gives (-10 + 30 - 15 + 1) / 32 = 0.1875.
        return Bezier(t, {0.0f, 0.0f, -1.0f, 3.0f, -3.0f, 1.0f});
    case InterpolationType::OutElastic:
        return Bezier(t, {0.0f, 4.0f, -2.0f, 2.0f, 1.0f, 1.0f});
    case InterpolationType::InBounce:
        // The ease-out curve turned around both axes: time runs backwards and the result is taken
        // from 1.
        return 1.0f - OutBounce(Mathf::Clamp01(1.0f - t));
    case InterpolationType::OutBounce:
        return OutBounce(t);
    }
    WarnUnhandled(type);
    return t;
}

float ZemuMath::ApplyLerpRepeatedly(float t, InterpolationType type, int repeats)
{
    // A count of 0 or less returns t as it came, not even clamped. Each round feeds on the last:
    // Squared three times turns 0.5 into 0.25, 0.0625 and 0.00390625.
    int count = Mathf::Clamp(repeats, 0, MAX_LERP_REPEATS);
    for (int i = 0; i < count; ++i)
    {
        t = ApplyLerp(t, type);
    }
    return t;
}

// Folds 0..1 into a rise and a fall: 0.25 gives 0.5, 0.5 gives 1, 0.75 gives 0.5 again and 1 gives
// 0. Both branches agree at 0.5, so there is no jump.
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
        // Regular shares the final return with numbers outside the enum, so those are rounded to
        // the nearest integer too.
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
    // Rounds once, after the blend. From 0 to 5 at a linear 0.5 the blend is 2.5, which becomes 2
    // with Regular or Floor and 3 with Ceiling.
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
    // ApplyLerp has already clamped t. A clamping blend here would cut off the overshoot of the
    // back and elastic curves; the same holds for the other vector, rotation and colour overloads.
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
    // Solves each curve of ApplyLerpUnclamped for its input. The roots, powers and arcsines expect
    // t in 0..1; Squared, for instance, has no real result for a negative t.
    switch (type)
    {
    case InterpolationType::Linear:
        return t;
    case InterpolationType::Smooth:
        // The closed form of the inverse of 3t^2 - 2t^3. At t = 0 the arcsine is a quarter turn, a
        // third of it negated has the sine -0.5, and adding 0.5 gives 0.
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
    // These types have no inverse here; they log a warning and pass t through as if they were
    // linear.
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
    // Equal ends leave no range to measure against, so the result is 0 for every value.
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

// Easing values of run-time kind

bool ZemuMath::TryLerp(const Engine::DynamicValue& from, const Engine::DynamicValue& to,
                       Engine::DynamicValue& tValue, float t, InterpolationType type)
{
    // Missing values are an ordinary, silent failure, while two different kinds are logged as an
    // error. This test comes first, so a missing value is not reported as a mismatch.
    if (from.CountsAsNothing() || to.CountsAsNothing())
    {
        return false;
    }
    if (!from.SameKind(to))
    {
        Engine::Log::Error(std::string(PRE) + " Type mismatch. Can't Lerp from '" + from.KindName() +
                           "' to '" + to.KindName() + "'.");
        return false;
    }
    // Two values of the same kind that is not in the list give false without a log entry.
    return LerpFirstKind(SupportedLerpKinds{}, from, to, tValue, t, type);
}

Engine::DynamicValue ZemuMath::LerpAny(const Engine::DynamicValue& from, const Engine::DynamicValue& to,
                                       float t, InterpolationType type)
{
    Engine::DynamicValue result;
    // The returned flag is dropped, so on failure the caller gets the default-constructed value.
    TryLerp(from, to, result, t, type);
    return result;
}

// Scalar Bezier curves

float ZemuMath::Bezier(float t, std::span<const float> points)
{
    // Fewer than two values give 0, even a single one, whereas the Vector3 overload returns its
    // only point. This overload does not clamp t either.
    return points.size() < 2 ? 0.0f : BernsteinSum(t, points);
}

float ZemuMath::BezierCubicLerp(float t, float y1, float y2)
{
    // A cubic Bezier with its ends fixed at 0 and 1: the first term vanishes and the last is plain
    // t cubed. Only the two inner values shape the curve.
    float rest = 1.0f - t;
    return 3.0f * rest * rest * t * y1 + 3.0f * rest * t * t * y2 + t * t * t;
}

float ZemuMath::BezierQuarticLerp(float t, float y1, float y2, float y3)
{
    float rest = 1.0f - t;
    return 4.0f * rest * rest * rest * t * y1 + 6.0f * rest * rest * t * t * y2 +
           4.0f * rest * t * t * t * y3 + t * t * t * t;
}

// Vector Bezier curves

Vector3 ZemuMath::Bezier(float t, std::span<const Vector3> points)
{
    if (points.size() < 2)
    {
        return points.empty() ? Vector3() : points[0];
    }
    // Keeps both paths below on the curve between the first and the last point, unlike BezierCubic
    // and DeCasteljau, which take t as given.
    t = Mathf::Clamp01(t);
    if (points.size() == 2)
    {
        return Vector3::LerpUnclamped(points[0], points[1], t);
    }
    return BernsteinSum(t, points);
}

Vector3 ZemuMath::BezierCubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                              float t)
{
    return CubicBernstein(p0, p1, p2, p3, t);
}

Vector2 ZemuMath::BezierCubic(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3,
                              float t)
{
    return CubicBernstein(p0, p1, p2, p3, t);
}

float ZemuMath::BezierCubic(float p0, float p1, float p2, float p3, float t)
{
    return CubicBernstein(p0, p1, p2, p3, t);
}

float ZemuMath::DeCasteljau(float t, std::span<const float> points)
{
    return DeCasteljauOf(t, points);
}

Vector2 ZemuMath::DeCasteljau(float t, std::span<const Vector2> points)
{
    return DeCasteljauOf(t, points);
}

Vector3 ZemuMath::DeCasteljau(float t, std::span<const Vector3> points)
{
    return DeCasteljauOf(t, points);
}

// Bezier roots

float ZemuMath::BezierCubicRoot(float p0, float p1, float p2, float p3, float value)
{
    if (Mathf::Approximately(value, 0.0f))
    {
        return p0;
    }
    if (Mathf::Approximately(value, 1.0f))
    {
        return p3;
    }
    // Rewrites the curve as a t^3 + b t^2 + c t + d with value moved to the left side, so that a
    // root is the t at which the curve equals value. Control values 0, 0, 1, 1 and value 0.5 give
    // -2, 3, 0 and -0.5, and the root is 0.5.
    float a = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    float b = 3.0f * p0 - 6.0f * p1 + 3.0f * p2;
    float c = 3.0f * p1 - 3.0f * p0;
    float d = p0 - value;
    // Dividing by a tiny a would blow up the other coefficients. The comparison includes equality
    // so that a flat curve, with a, b and c all 0, also takes this way instead of dividing by 0.
    if (std::fabs(a) <= NEGLIGIBLE_CUBIC_SHARE * std::max(std::fabs(b), std::fabs(c)))
    {
        return QuadraticUnitRoot(b, c, d);
    }
    return CubicUnitRoot(b / a, c / a, d / a);
}

// Scalar operations

float ZemuMath::RoundToDecimals(float value, std::uint8_t decimalPlaces)
{
    double scaled = value;
    // Written as a negated less-than so that NaN, which fails every comparison, is returned
    // unchanged along with infinities and huge values.
    if (!(std::fabs(scaled) < ROUNDING_LIMIT))
    {
        return value;
    }
    double power = PowerOfTen(std::min<int>(decimalPlaces, MAX_DECIMAL_PLACES));
    // In the default rounding mode halves go to the even neighbour: 1.25 with one decimal place
    // becomes 12.5, then 12, then 1.2.
    return static_cast<float>(std::nearbyint(scaled * power) / power);
}

int ZemuMath::MoveTowards(int current, int target, int delta)
{
    // The sign of delta is ignored: from 5 towards 8 with -2 gives 7. The wider type holds the
    // magnitude of the smallest int and keeps the sums below from overflowing; the target caps the
    // step, so the result fits an int again.
    long long step = std::llabs(static_cast<long long>(delta));
    if (current < target)
    {
        return static_cast<int>(std::min<long long>(current + step, target));
    }
    return static_cast<int>(std::max<long long>(current - step, target));
}

float ZemuMath::PerlinNoiseNegativeOneToOne(float x, float y)
{
    // Centres on PERLIN_NOISE_AVERAGE before doubling, so noise of exactly that value becomes 0.
    return (Mathf::PerlinNoise(x, y) - PERLIN_NOISE_AVERAGE) * 2.0f;
}

float ZemuMath::Remap(float value, const FloatRange& from, const FloatRange& to)
{
    return Remap(value, from.Min(), from.Max(), to.Min(), to.Max());
}

float ZemuMath::Remap(float value, float fromMin, float fromMax, float toMin, float toMax)
{
    float toRange = toMax - toMin;
    float fromRange = fromMax - fromMin;
    // An empty source range cannot be divided by, and an empty target range has just one value to
    // give. Otherwise nothing is clamped: 15 from 10..20 to 0..4 gives 2, while 25 gives 6.
    if (toRange == 0.0f || fromRange == 0.0f)
    {
        return toMin;
    }
    return (value - fromMin) / fromRange * toRange + toMin;
}

bool ZemuMath::IsPowerOfTwo(int number)
{
    // Zero has no bit set, so it does not count as a power of two.
    return std::has_single_bit(static_cast<std::uint32_t>(number));
}

int ZemuMath::TrueModulo(int a, int b)
{
    if (b == 0)
    {
        return 0;
    }
    long long wide = a;
    // Adding the magnitude of a * b, a multiple of b at least as large as a, makes the left side
    // non-negative without changing the remainder: -1 and 3 give (-1 + 3) % 3 = 2. The wide type
    // is needed because a * b can exceed an int.
    return static_cast<int>((wide + std::llabs(wide * b)) % b);
}

float ZemuMath::Average(std::span<const float> values)
{
    if (values.empty())
    {
        return 0.0f;
    }
    // Summing in double loses less to rounding than a float sum when there are many values.
    double sum = 0.0;
    for (float value : values)
    {
        sum += value;
    }
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

float ZemuMath::Average(std::span<const int> values)
{
    if (values.empty())
    {
        return 0.0f;
    }
    // The wide sum does not overflow where an int sum would, as with two values near the int
    // maximum.
    long long sum = 0;
    for (int value : values)
    {
        sum += value;
    }
    return static_cast<float>(sum) / static_cast<float>(values.size());
}

float ZemuMath::Average(const Vector2& value)
{
    return (value.x + value.y) / 2.0f;
}

float ZemuMath::Average(const Vector3& value)
{
    return (value.x + value.y + value.z) / 3.0f;
}

float ZemuMath::Average(const Vector4& value)
{
    return (value.x + value.y + value.z + value.w) / 4.0f;
}

// Vector: components

Vector3 ZemuMath::Vector::Divide(const Vector3& a, const Vector3& b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

Vector4 ZemuMath::Vector::Divide(const Vector4& a, const Vector4& b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}

bool ZemuMath::Vector::Approximately(const Vector2& a, const Vector2& b)
{
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y);
}

bool ZemuMath::Vector::Approximately(const Vector3& a, const Vector3& b)
{
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
}

bool ZemuMath::Vector::Approximately(const Vector4& a, const Vector4& b)
{
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) &&
           Mathf::Approximately(a.z, b.z) && Mathf::Approximately(a.w, b.w);
}

Vector2 ZemuMath::Vector::RoundToDecimals(const Vector2& value, std::uint8_t decimalPlaces)
{
    return {ZemuMath::RoundToDecimals(value.x, decimalPlaces),
            ZemuMath::RoundToDecimals(value.y, decimalPlaces)};
}

Vector3 ZemuMath::Vector::RoundToDecimals(const Vector3& value, std::uint8_t decimalPlaces)
{
    return {ZemuMath::RoundToDecimals(value.x, decimalPlaces),
            ZemuMath::RoundToDecimals(value.y, decimalPlaces),
            ZemuMath::RoundToDecimals(value.z, decimalPlaces)};
}

Vector2 ZemuMath::Vector::Clamp(const Vector2& value, const Vector2& min, const Vector2& max)
{
    return {Mathf::Clamp(value.x, min.x, max.x), Mathf::Clamp(value.y, min.y, max.y)};
}

Vector3 ZemuMath::Vector::Clamp(const Vector3& value, const Vector3& min, const Vector3& max)
{
    return {Mathf::Clamp(value.x, min.x, max.x), Mathf::Clamp(value.y, min.y, max.y),
            Mathf::Clamp(value.z, min.z, max.z)};
}

// Vector: directions and distances

Vector2 ZemuMath::Vector::Direction(const Vector2& from, const Vector2& to)
{
    return NormalizedOrZero(to - from);
}

Vector3 ZemuMath::Vector::Direction(const Vector3& from, const Vector3& to)
{
    return NormalizedOrZero(to - from);
}

Vector3 ZemuMath::Vector::DirectionXZ(const Vector3& value)
{
    // The height is dropped before normalising, so the result has length 1 on the plane; a vector
    // pointing straight up or down gives zero.
    return NormalizedOrZero(Vector3(value.x, 0.0f, value.z));
}

Vector3 ZemuMath::Vector::DirectionXZ(const Vector3& from, const Vector3& to)
{
    return DirectionXZ(to - from);
}

float ZemuMath::Vector::DistanceXZ(const Vector3& a, const Vector3& b)
{
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

void ZemuMath::Vector::DistanceAndDirection(const Vector2& from, const Vector2& to, float& distance,
                                            Vector2& direction)
{
    DistanceAndDirectionOf(from, to, distance, direction);
}

void ZemuMath::Vector::DistanceAndDirection(const Vector3& from, const Vector3& to, float& distance,
                                            Vector3& direction)
{
    DistanceAndDirectionOf(from, to, distance, direction);
}

void ZemuMath::Vector::DistanceAndDirectionXZ(const Vector3& from, const Vector3& to, float& distance,
                                              Vector3& direction)
{
    Vector2 flat;
    // The flat vector keeps the world z in its y, which is why the next line puts flat.y into the
    // third component.
    DistanceAndDirectionOf(Vector2(from.x, from.z), Vector2(to.x, to.z), distance, flat);
    direction = {flat.x, 0.0f, flat.y};
}

Vector3 ZemuMath::Vector::GetPointAlongDirection(const Vector3& position, const Vector3& direction,
                                                 float distance)
{
    if (distance == 0.0f)
    {
        return position;
    }
    // direction may have any length, because it is normalised here. A negative distance goes
    // backwards, and a direction too short to count leaves position unchanged.
    return position + NormalizedOrZero(direction) * distance;
}

Vector3 ZemuMath::Vector::GetPointTowardsTarget(const Vector3& position, const Vector3& target,
                                                float distance, bool clamp)
{
    Vector3 offset = target - position;
    if (clamp)
    {
        // The clamp rules out both passing the target and moving away from it. Without it, a
        // distance larger than the gap overshoots and a negative one backs off.
        distance = Mathf::Clamp(distance, 0.0f, offset.Magnitude());
    }
    return GetPointAlongDirection(position, offset, distance);
}

// Vector: turning on the XZ plane

Vector3 ZemuMath::Vector::RotateTowardsXZ(const Vector3& position, const Vector3& direction,
                                          const Vector3& targetPosition, float maxAngleDelta,
                                          float& remainingAngle)
{
    // Heights are ignored in finding the target direction, so only the positions on the XZ plane
    // matter.
    return RotateTowardsXZ(direction, DirectionXZ(position, targetPosition), maxAngleDelta, remainingAngle);
}

Vector3 ZemuMath::Vector::RotateTowardsXZ(const Vector3& direction, const Vector3& targetDirection,
                                          float maxAngleDelta, float& remainingAngle)
{
    // Set before the early returns, so that each path that ends on the target reports nothing left
    // to turn.
    remainingAngle = 0.0f;
    if ((targetDirection - direction).SqrMagnitude() < MIN_SQUARED_DISTANCE)
    {
        return targetDirection;
    }
    float angle = Vector3::SignedAngle(direction, targetDirection, Vector3::Up());
    float step = std::min(std::fabs(angle), maxAngleDelta);
    if (step < MIN_ROTATION_ANGLE)
    {
        return targetDirection;
    }
    // At an angle of -90 degrees with a limit of 30 the step is 30, 60 remain, and the turn below
    // goes by -30. The signed angle supplies the side, so the shorter way round is taken.
    remainingAngle = std::fabs(angle) - step;
    return Quaternion::AngleAxis(angle >= 0.0f ? step : -step, Vector3::Up()) * direction;
}

// Vector: closest point

Vector3 ZemuMath::Vector::ClosestPoint(const Vector3& a, const Vector3& b, const Vector3& p)
{
    float length = 0.0f;
    Vector3 direction;
    DistanceAndDirection(a, b, length, direction);
    // Measures how far along the segment p lies and limits that to its ends. From (0, 0, 0) to
    // (10, 0, 0), p = (12, 5, 0) projects to 12 and is held at 10, which gives b. If a and b
    // coincide, length and direction are zero and the result is a.
    float along = Mathf::Clamp(Vector3::Dot(p - a, direction), 0.0f, length);
    return a + direction * along;
}

// Quaternions

bool ZemuMath::Quaternions::Approximately(const Quaternion& a, const Quaternion& b)
{
    // Compares components, not rotations: a quaternion and its negation turn things the same way
    // but are not equal here.
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) &&
           Mathf::Approximately(a.z, b.z) && Mathf::Approximately(a.w, b.w);
}

Quaternion ZemuMath::Quaternions::SmoothDamp(const Quaternion& from, const Quaternion& to,
                                             float& angularVelocity, float smoothTime)
{
    // Infinite maxSpeed means no speed limit, and the frame time is the step. angularVelocity is
    // carried from call to call, so the caller must pass the same variable each time.
    return SmoothDamp(from, to, angularVelocity, smoothTime, Mathf::Infinity, Engine::Time::DeltaTime());
}

Quaternion ZemuMath::Quaternions::SmoothDamp(const Quaternion& from, const Quaternion& to,
                                             float& angularVelocity, float smoothTime, float maxSpeed)
{
    return SmoothDamp(from, to, angularVelocity, smoothTime, maxSpeed, Engine::Time::DeltaTime());
}

Quaternion ZemuMath::Quaternions::SmoothDamp(const Quaternion& from, const Quaternion& to,
                                             float& angularVelocity, float smoothTime, float maxSpeed,
                                             float deltaTime)
{
    float angle = AngleBetween(from, to);
    // Besides ending the motion exactly on the target, this keeps the division by angle below from
    // dividing by zero. angularVelocity is left as it was.
    if (Mathf::Approximately(angle, 0.0f))
    {
        return to;
    }
    // The angle lies in 0..180, so it is already the signed delta to turn by.
    float step = Mathf::SmoothDamp(0.0f, angle, angularVelocity, smoothTime, maxSpeed, deltaTime);
    // Turns the smoothed angle into a share of the whole turn: a step of 9 out of 90 degrees
    // slerps by 0.1. The cap is needed because the slerp does not clamp and would turn past the
    // target.
    return Quaternion::SlerpUnclamped(from, to, std::min(step / angle, 1.0f));
}

} // namespace Zemu::Helpers
