#pragma once

// Sections: constants, easing factors, rounding, easing numbers, easing integers, easing vectors,
// easing rotations, easing colours, mirrored easing, inverse easing, scalar Bezier curves.

#include "framework/core/math/IntRounding.h"
#include "framework/core/math/InterpolationType.h"

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <typeindex>

namespace Zemu::Helpers
{

/// The framework's easing and interpolation library: eased factors and their inverses, and eased
/// interpolation of numbers, integers, vectors, rotations and colours. Every function is stateless.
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
    /// The value kinds that eased interpolation of values of run-time kind handles, in the order tested:
    /// int, float, Vector2, Vector3, Vector2Int, Vector3Int, Quaternion, Color, Color32.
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
};

} // namespace Zemu::Helpers
