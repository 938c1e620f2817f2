#pragma once

// Sections: constants, easing factors, rounding, easing numbers, easing integers, easing vectors,
// easing rotations, easing colours, mirrored easing, inverse easing, easing values of run-time kind,
// scalar Bezier curves, tweens, vector Bezier curves, Bezier roots, scalar operations, and the nested
// classes Vector (comparisons, directions, distances, turning on the XZ plane, closest point) and
// Quaternions (comparison, damped turning).

#include "framework/core/math/IntRounding.h"
#include "framework/core/math/InterpolationType.h"

#include "engine/core/DynamicValue.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine
{
class Behaviour;
}

namespace Zemu
{
class FloatRange;
}

namespace Zemu::Helpers
{

/// A list of value kinds; Contains<T> tells whether T is one of them.
template <class... Kinds>
struct LerpKinds
{
    template <class T>
    static constexpr bool Contains = (std::same_as<T, Kinds> || ...);
};

/// The value kinds that eased interpolation of values of run-time kind and tweens handle, in the order
/// they are tested.
using SupportedLerpKinds = LerpKinds<int, float, Engine::Vector2, Engine::Vector3, Engine::Vector2Int,
                                     Engine::Vector3Int, Engine::Quaternion, Engine::Color, Engine::Color32>;

/// One of the nine kinds of SupportedLerpKinds.
template <class T>
concept SupportedLerpType = SupportedLerpKinds::Contains<T>;

/// The framework's easing and interpolation library: eased factors and their inverses, eased
/// interpolation of numbers, integers, vectors, rotations and colours, tweens over time, Bezier curves and
/// vector math. Every function is stateless but the tweens, whose state lives in the routine each starts.
/// Curve values that are no member of InterpolationType log a warning and leave the factor unchanged.
class ZemuMath
{
public:
    // Constants
    /// The prefix of this class's own messages.
    static constexpr std::string_view PRE = "ZemuMath";
    /// 2 pi as a float.
    static constexpr float TAU = 6.2831855f;
    static constexpr float PERLIN_NOISE_AVERAGE = 0.465275f;
    /// The kinds of SupportedLerpKinds in their order: int, float, Vector2, Vector3, Vector2Int, Vector3Int,
    /// Quaternion, Color, Color32.
    static const std::array<std::type_index, 9> SUPPORTED_LERP_TYPES;

    // Easing factors
    /// The curve of type at t clamped to 0..1.
    static float ApplyLerp(float t, InterpolationType type);
    /// The curve of type at t; back and elastic curves leave 0..1 between the ends.
    static float ApplyLerpUnclamped(float t, InterpolationType type);
    /// ApplyLerp applied repeats times in a row; repeats is clamped to 0..20 (0 returns t).
    static float ApplyLerpRepeatedly(float t, InterpolationType type, int repeats);
    /// 0..0.5 maps to 0..1 and 0.5..1 back to 0: 2t up to 0.5, else 1 - (t - 0.5) * 2.
    static float MirrorT(float t);
    /// The there-and-back factor: type1 eases the first half, type2 the second.
    static float ApplyMirrorLerp(float t, InterpolationType type1, InterpolationType type2);

    // Rounding
    /// Floor, Ceiling, or to the nearest with halves to even; saturates to the int range, NaN gives 0.
    static int ApplyRounding(float value, IntRounding rounding);
    static Engine::Vector2Int ApplyRounding(const Engine::Vector2& value, IntRounding rounding);
    static Engine::Vector3Int ApplyRounding(const Engine::Vector3& value, IntRounding rounding);

    // Easing numbers
    static float Lerp(float from, float to, float t, InterpolationType type = InterpolationType::Smooth);

    // Easing integers
    static int Lerp(int from, int to, float t, InterpolationType type = InterpolationType::Smooth,
                    IntRounding rounding = IntRounding::Regular);
    static Engine::Vector2Int Lerp(const Engine::Vector2Int& from, const Engine::Vector2Int& to, float t,
                                   InterpolationType type = InterpolationType::Smooth,
                                   IntRounding rounding = IntRounding::Regular);
    static Engine::Vector3Int Lerp(const Engine::Vector3Int& from, const Engine::Vector3Int& to, float t,
                                   InterpolationType type = InterpolationType::Smooth,
                                   IntRounding rounding = IntRounding::Regular);

    // Easing vectors
    static Engine::Vector2 Lerp(const Engine::Vector2& from, const Engine::Vector2& to, float t,
                                InterpolationType type = InterpolationType::Smooth);
    static Engine::Vector3 Lerp(const Engine::Vector3& from, const Engine::Vector3& to, float t,
                                InterpolationType type = InterpolationType::Smooth);

    // Easing rotations
    /// Unclamped linear interpolation of the quaternions (the shorter way) with the eased t, normalised.
    static Engine::Quaternion Lerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float t,
                                   InterpolationType type = InterpolationType::Smooth);

    // Easing colours
    /// Channel by channel; an overshooting curve may leave 0..1.
    static Engine::Color Lerp(const Engine::Color& from, const Engine::Color& to, float t,
                              InterpolationType type = InterpolationType::Smooth);
    /// Each channel truncated toward zero, then clamped to 0..255 where a curve overshoots.
    static Engine::Color32 Lerp(const Engine::Color32& from, const Engine::Color32& to, float t,
                                InterpolationType type = InterpolationType::Smooth);

    // Mirrored easing: from a to b over the first half of t, back to a over the second
    static float MirrorLerp(float a, float b, float t, InterpolationType type = InterpolationType::Smooth);
    static float MirrorLerp(float a, float b, float t, InterpolationType type1, InterpolationType type2);
    static Engine::Vector2 MirrorLerp(const Engine::Vector2& a, const Engine::Vector2& b, float t,
                                      InterpolationType type = InterpolationType::Smooth);
    static Engine::Vector2 MirrorLerp(const Engine::Vector2& a, const Engine::Vector2& b, float t,
                                      InterpolationType type1, InterpolationType type2);
    static Engine::Vector3 MirrorLerp(const Engine::Vector3& a, const Engine::Vector3& b, float t,
                                      InterpolationType type = InterpolationType::Smooth);
    static Engine::Vector3 MirrorLerp(const Engine::Vector3& a, const Engine::Vector3& b, float t,
                                      InterpolationType type1, InterpolationType type2);
    static Engine::Quaternion MirrorLerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float t,
                                         InterpolationType type = InterpolationType::Smooth);
    static Engine::Quaternion MirrorLerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float t,
                                         InterpolationType type1, InterpolationType type2);
    static Engine::Color MirrorLerp(const Engine::Color& a, const Engine::Color& b, float t,
                                    InterpolationType type = InterpolationType::Smooth);
    static Engine::Color MirrorLerp(const Engine::Color& a, const Engine::Color& b, float t,
                                    InterpolationType type1, InterpolationType type2);

    // Inverse easing
    /// The factor that the curve of type maps to t; curves without an inverse (Smoother, back, elastic,
    /// bounce) log a warning and return t. Outside each curve's domain the result may be NaN.
    static float ApplyInverseLerp(float t, InterpolationType type);
    /// The eased t at which from a to b reaches value, clamped to 0..1 unless unclamped; 0 when a == b.
    static float InverseLerp(float a, float b, float value, InterpolationType type, bool unclamped = false);
    /// Where value projects on the line from a to b (0 at a, 1 at b); clamped to 0..1 only when not
    /// unclamped; 0 when a == b.
    static float InverseLerp(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Vector2& value,
                             bool unclamped = true);
    static float InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value,
                             bool unclamped = true);

    // Easing values of run-time kind
    /// Eases two values of the same supported kind (integers with Regular rounding) into tValue.
    /// False, with tValue untouched, when either is nothing or a destroyed object, when the kinds differ
    /// (logs a type-mismatch error) or when the kind is not supported (silently).
    static bool TryLerp(const Engine::DynamicValue& from, const Engine::DynamicValue& to,
                        Engine::DynamicValue& tValue, float t,
                        InterpolationType type = InterpolationType::Smooth);
    /// TryLerp's result, or nothing when it fails.
    static Engine::DynamicValue LerpAny(const Engine::DynamicValue& from, const Engine::DynamicValue& to,
                                        float t, InterpolationType type = InterpolationType::Smooth);

    // Scalar Bezier curves (t is not clamped)
    /// The Bezier curve over the heights at t (Bernstein form); fewer than 2 heights give 0.
    static float Bezier(float t, std::span<const float> points);
    static float Bezier(float t, std::initializer_list<float> points)
    {
        return Bezier(t, std::span(points.begin(), points.size()));
    }
    /// The cubic Bezier over the heights 0, y1, y2, 1.
    static float BezierCubicLerp(float t, float y1, float y2);
    /// The quartic Bezier over the heights 0, y1, y2, y3, 1.
    static float BezierQuarticLerp(float t, float y1, float y2, float y3);

    // Tweens
    /// What a tween passes each eased value to.
    template <class T>
    using AssignAction = std::type_identity_t<std::function<void(const T&)>>;

    /// Eases from `from` to `to` over duration seconds as a routine of behaviour, passing each value to
    /// assignAction, then calls onFinish one frame after the value reached `to`; unscaledTime runs on real
    /// time. Without a delay the first value (from, or to and onFinish for a duration <= 0) is applied
    /// inside this call. Returns an empty handle, after logging why, when nothing was started.
    /// (Flag is bool; as a template parameter it keeps a lambda meant as onFinish from binding to it.)
    template <SupportedLerpType T, std::same_as<bool> Flag = bool>
    static Engine::RoutineHandle AutoLerp(Engine::Behaviour* behaviour, const T& from, const T& to,
                                          float duration, AssignAction<T> assignAction,
                                          InterpolationType type = InterpolationType::Smooth, float delay = 0,
                                          Flag unscaledTime = false, std::function<void()> onFinish = nullptr)
    {
        return StartTween(behaviour, ApplyStep(from, to, std::move(assignAction), type), delay, duration,
                          unscaledTime, std::move(onFinish));
    }
    /// The same on the RoutineRunner.
    template <SupportedLerpType T, std::same_as<bool> Flag = bool>
    static Engine::RoutineHandle AutoLerp(const T& from, const T& to, float duration,
                                          AssignAction<T> assignAction,
                                          InterpolationType type = InterpolationType::Smooth, float delay = 0,
                                          Flag unscaledTime = false, std::function<void()> onFinish = nullptr)
    {
        return StartTweenOnRunner(ApplyStep(from, to, std::move(assignAction), type), delay, duration,
                                  unscaledTime, std::move(onFinish));
    }
    /// The same in game time.
    template <SupportedLerpType T>
    static Engine::RoutineHandle AutoLerp(Engine::Behaviour* behaviour, const T& from, const T& to,
                                          float duration, AssignAction<T> assignAction,
                                          InterpolationType type, float delay, std::function<void()> onFinish)
    {
        return AutoLerp(behaviour, from, to, duration, std::move(assignAction), type, delay, false,
                        std::move(onFinish));
    }
    /// The same in game time on the RoutineRunner.
    template <SupportedLerpType T>
    static Engine::RoutineHandle AutoLerp(const T& from, const T& to, float duration,
                                          AssignAction<T> assignAction, InterpolationType type, float delay,
                                          std::function<void()> onFinish)
    {
        return AutoLerp(from, to, duration, std::move(assignAction), type, delay, false, std::move(onFinish));
    }

    /// Waits delay game seconds (when > 0), then calls applyLerp once a frame with the elapsed share of
    /// duration, not clamped, starting at 0, until it has passed 1; onFinish follows one frame later.
    /// A duration <= 0 applies 1 and calls onFinish at once.
    static Engine::Routine LerpRoutine(float delay, float duration, std::function<void(float)> applyLerp,
                                       std::function<void()> onFinish);
    /// LerpRoutine on real time, unaffected by the time scale.
    static Engine::Routine UnscaledLerpRoutine(float delay, float duration,
                                               std::function<void(float)> applyLerp,
                                               std::function<void()> onFinish);

    // Vector Bezier curves
    /// The Bezier curve over the points at t clamped to 0..1; two points interpolate linearly.
    /// No points give the zero vector, one point gives that point.
    static Engine::Vector3 Bezier(float t, std::span<const Engine::Vector3> points);
    static Engine::Vector3 Bezier(float t, std::initializer_list<Engine::Vector3> points)
    {
        return Bezier(t, std::span(points.begin(), points.size()));
    }
    /// The cubic Bezier over p0..p3 at t, not clamped.
    static Engine::Vector3 BezierCubic(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                       const Engine::Vector3& p2, const Engine::Vector3& p3, float t);
    static Engine::Vector2 BezierCubic(const Engine::Vector2& p0, const Engine::Vector2& p1,
                                       const Engine::Vector2& p2, const Engine::Vector2& p3, float t);
    static float BezierCubic(float p0, float p1, float p2, float p3, float t);
    /// The Bezier curve over the points at t (not clamped) by repeated interpolation; the points are left
    /// unchanged. No points give 0 (the zero vector), one point gives that point.
    static float DeCasteljau(float t, std::span<const float> points);
    static Engine::Vector2 DeCasteljau(float t, std::span<const Engine::Vector2> points);
    static Engine::Vector3 DeCasteljau(float t, std::span<const Engine::Vector3> points);

    // Bezier roots
    /// The parameter t in 0..1 at which the cubic Bezier over the heights p0..p3 takes value; 0 when it
    /// takes it nowhere there. A value approximately 0 or 1 returns p0 or p3 (the ends of a 0-to-1 curve).
    /// Curves without a cubic term (evenly spaced heights among them) are solved as quadratic or linear.
    static float BezierCubicRoot(float p0, float p1, float p2, float p3, float value);

    // Scalar operations
    /// value rounded to decimalPlaces (at most 15) places, halves to even.
    static float RoundToDecimals(float value, std::uint8_t decimalPlaces);
    /// current moved by |delta| towards target, never past it.
    static int MoveTowards(int current, int target, int delta);
    /// The engine's Perlin noise moved so that its average lies on 0: about -1..1.
    static float PerlinNoiseNegativeOneToOne(float x, float y = 0);
    /// value mapped from fromMin..fromMax onto toMin..toMax, not clamped; toMin when either range is empty.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
    /// The same between the ends of two ranges.
    static float Remap(float value, const FloatRange& from, const FloatRange& to);
    /// Exactly one of the 32 bits set (the most negative int counts).
    static bool IsPowerOfTwo(int number);
    /// a modulo b in 0..|b| - 1, also for negative a; 0 when b is 0.
    static int TrueModulo(int a, int b);
    /// The mean; 0 for no values.
    static float Average(std::span<const float> values);
    static float Average(std::initializer_list<float> values)
    {
        return Average(std::span(values.begin(), values.size()));
    }
    static float Average(std::span<const int> values);
    static float Average(std::initializer_list<int> values)
    {
        return Average(std::span(values.begin(), values.size()));
    }
    /// The mean of the components.
    static float Average(const Engine::Vector2& value);
    static float Average(const Engine::Vector3& value);
    static float Average(const Engine::Vector4& value);

    /// Vector comparisons, directions, distances, turning on the XZ plane and the closest point on a line.
    class Vector
    {
    public:
        // Constants
        static constexpr Engine::Vector3 Half3{0.5f, 0.5f, 0.5f};
        static constexpr Engine::Vector2 Half2{0.5f, 0.5f};
        /// Degrees; a smaller turn snaps to its target.
        static constexpr float MIN_ROTATION_ANGLE = 0.05f;

        // Components
        /// Component-wise quotient; a zero component of b gives an infinite or NaN component.
        static Engine::Vector3 Divide(const Engine::Vector3& a, const Engine::Vector3& b);
        static Engine::Vector4 Divide(const Engine::Vector4& a, const Engine::Vector4& b);
        /// Every component approximately equal.
        static bool Approximately(const Engine::Vector2& a, const Engine::Vector2& b);
        static bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b);
        static bool Approximately(const Engine::Vector4& a, const Engine::Vector4& b);
        static Engine::Vector2 RoundToDecimals(const Engine::Vector2& value, std::uint8_t decimalPlaces);
        static Engine::Vector3 RoundToDecimals(const Engine::Vector3& value, std::uint8_t decimalPlaces);
        /// Per component: below min gives min, else above max gives max.
        static Engine::Vector2 Clamp(const Engine::Vector2& value, const Engine::Vector2& min,
                                     const Engine::Vector2& max);
        static Engine::Vector3 Clamp(const Engine::Vector3& value, const Engine::Vector3& min,
                                     const Engine::Vector3& max);

        // Directions and distances
        /// to - from with length 1; the zero vector when its length is at most 0.00001.
        static Engine::Vector2 Direction(const Engine::Vector2& from, const Engine::Vector2& to);
        static Engine::Vector3 Direction(const Engine::Vector3& from, const Engine::Vector3& to);
        /// value with y = 0, with length 1 (or zero like Direction).
        static Engine::Vector3 DirectionXZ(const Engine::Vector3& value);
        static Engine::Vector3 DirectionXZ(const Engine::Vector3& from, const Engine::Vector3& to);
        /// The distance of a and b on the XZ plane.
        static float DistanceXZ(const Engine::Vector3& a, const Engine::Vector3& b);
        /// The distance and the unit direction from from to to; 0 and the zero vector when they coincide.
        static void DistanceAndDirection(const Engine::Vector2& from, const Engine::Vector2& to,
                                         float& distance, Engine::Vector2& direction);
        static void DistanceAndDirection(const Engine::Vector3& from, const Engine::Vector3& to,
                                         float& distance, Engine::Vector3& direction);
        /// DistanceAndDirection on the XZ plane; direction has y = 0.
        static void DistanceAndDirectionXZ(const Engine::Vector3& from, const Engine::Vector3& to,
                                           float& distance, Engine::Vector3& direction);
        /// position moved distance along direction (any length); a zero direction does not move it.
        static Engine::Vector3 GetPointAlongDirection(const Engine::Vector3& position,
                                                      const Engine::Vector3& direction, float distance);
        /// position moved distance towards target; clamp keeps it between position and target.
        static Engine::Vector3 GetPointTowardsTarget(const Engine::Vector3& position,
                                                     const Engine::Vector3& target, float distance,
                                                     bool clamp);

        // Turning on the XZ plane
        /// direction turned about the up axis towards the direction from position to targetPosition.
        static Engine::Vector3 RotateTowardsXZ(const Engine::Vector3& position,
                                               const Engine::Vector3& direction,
                                               const Engine::Vector3& targetPosition, float maxAngleDelta,
                                               float& remainingAngle);
        /// direction turned about the up axis by at most maxAngleDelta degrees towards targetDirection;
        /// remainingAngle gets the degrees still to turn. A step below MIN_ROTATION_ANGLE (also when
        /// maxAngleDelta is that small) snaps to targetDirection with 0 remaining.
        static Engine::Vector3 RotateTowardsXZ(const Engine::Vector3& direction,
                                               const Engine::Vector3& targetDirection, float maxAngleDelta,
                                               float& remainingAngle);

        // Closest point
        /// The point of the segment from a to b nearest to p.
        static Engine::Vector3 ClosestPoint(const Engine::Vector3& a, const Engine::Vector3& b,
                                            const Engine::Vector3& p);
    };

    /// Rotation comparison and damped turning.
    class Quaternions
    {
    public:
        /// Every component x, y, z, w approximately equal (q and -q differ).
        static bool Approximately(const Engine::Quaternion& a, const Engine::Quaternion& b);
        /// Turns from towards to by a critically damped step over the frame's game time; updates
        /// angularVelocity (degrees per second). Returns to when they are (nearly) the same rotation.
        static Engine::Quaternion SmoothDamp(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                             float& angularVelocity, float smoothTime);
        static Engine::Quaternion SmoothDamp(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                             float& angularVelocity, float smoothTime, float maxSpeed);
        /// maxSpeed in degrees per second; deltaTime <= 0 does not turn.
        static Engine::Quaternion SmoothDamp(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                             float& angularVelocity, float smoothTime, float maxSpeed,
                                             float deltaTime);
    };

private:
    /// The tween's step: the eased value at t passed to assignAction; empty without an assignAction.
    template <class T>
    static std::function<void(float)> ApplyStep(const T& from, const T& to,
                                                std::function<void(const T&)> assign, InterpolationType type)
    {
        if (!assign)
        {
            return nullptr;
        }
        return [from, to, type, assign = std::move(assign)](float t) { assign(Lerp(from, to, t, type)); };
    }
    static Engine::RoutineHandle StartTween(Engine::Behaviour* behaviour, std::function<void(float)> apply,
                                            float delay, float duration, bool unscaledTime,
                                            std::function<void()> onFinish);
    static Engine::RoutineHandle StartTweenOnRunner(std::function<void(float)> apply, float delay,
                                                    float duration, bool unscaledTime,
                                                    std::function<void()> onFinish);
    static Engine::Routine TimedLerp(float delay, float duration, std::function<void(float)> applyLerp,
                                     std::function<void()> onFinish, bool unscaledTime);
};

} // namespace Zemu::Helpers
