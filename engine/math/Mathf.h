#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

namespace Engine
{

/// Scalar math of the engine: constants, clamping, interpolation, angles, rounding and noise.
struct Mathf
{
    // Constants
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (1.401298e-45).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Comparing
    /// True when a and b differ by less than a millionth of the larger one (or 8 × Epsilon near 0).
    static bool Approximately(float a, float b);
    /// 1 for 0 and positive values, -1 for negative ones.
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    // Clamping and picking
    /// Below min gives min, else above max gives max.
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Abs(float value) { return std::fabs(value); }
    /// The most negative int gives the largest one.
    static int Abs(int value);
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    /// An empty list gives 0.
    static float Min(std::span<const float> values);
    static float Min(std::initializer_list<float> values)
    {
        return Min(std::span(values.begin(), values.size()));
    }
    static int Min(std::span<const int> values);
    static int Min(std::initializer_list<int> values)
    {
        return Min(std::span(values.begin(), values.size()));
    }
    static float Max(std::span<const float> values);
    static float Max(std::initializer_list<float> values)
    {
        return Max(std::span(values.begin(), values.size()));
    }
    static int Max(std::span<const int> values);
    static int Max(std::initializer_list<int> values)
    {
        return Max(std::span(values.begin(), values.size()));
    }

    // Interpolating
    /// t is clamped to 0..1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// Interpolates degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    /// Moves current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for degrees, along the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Hermite interpolation from from to to, t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);
    /// Critically damped approach of current to target; updates velocity.
    /// smoothTime is about the time to reach the target (at least 0.0001); deltaTime <= 0 changes nothing.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    // Angles and wrapping
    /// The shortest signed difference from current to target in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    /// Wraps t into 0..length.
    static float Repeat(float t, float length);
    /// Runs t up and down between 0 and length.
    static float PingPong(float t, float length);

    // Rounding (halves to the even neighbour)
    static float Round(float value);
    /// Saturates to the int range; NaN gives 0.
    static int RoundToInt(float value);
    static float Floor(float value) { return std::floor(value); }
    /// Saturates to the int range; NaN gives 0.
    static int FloorToInt(float value);
    static float Ceil(float value) { return std::ceil(value); }
    /// Saturates to the int range; NaN gives 0.
    static int CeilToInt(float value);

    // Powers, logarithms and trigonometry (radians)
    static float Pow(float value, float power) { return std::pow(value, power); }
    static float Sqrt(float value) { return std::sqrt(value); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float value) { return std::log(value); }
    static float Log(float value, float base) { return std::log(value) / std::log(base); }
    static float Log10(float value) { return std::log10(value); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float value) { return std::asin(value); }
    static float Acos(float value) { return std::acos(value); }
    static float Atan(float value) { return std::atan(value); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Powers of two
    /// True for 1, 2, 4 ... (not for 0 or negative values).
    static bool IsPowerOfTwo(int value);
    /// The smallest power of two not below value; 0 for values <= 0 and above 2^30.
    static int NextPowerOfTwo(int value);
    /// The nearest power of two (the larger one on a tie); 0 for values <= 0.
    static int ClosestPowerOfTwo(int value);

    // Noise
    /// Deterministic 2D gradient noise in 0..1; 0.5 on whole-number coordinates.
    static float PerlinNoise(float x, float y);
};

} // namespace Engine
