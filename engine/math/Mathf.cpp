/*
 * Implements the scalar helpers that need more than one expression. The int roundings work in
 * double and end in SaturateToInt, the angle functions build on Repeat through DeltaAngle, and
 * PerlinNoise combines the small lattice helpers at the top. Nothing is kept between calls;
 * SmoothDamp leaves its velocity with the caller.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <climits>
#include <cstdint>

namespace Engine
{
namespace
{

double RoundHalfToEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
    {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

// The range checks come before the cast because casting NaN or an out-of-range double to int is
// undefined. Double holds both int limits exactly.
int SaturateToInt(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX))
    {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN))
    {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The classic gradient-noise permutation of 0..255; indices wrap at 256.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps sums of a hash and a cell, which may pass 255, back into the table.
int Hash(int index)
{
    return kPermutation[static_cast<std::size_t>(index & 255)];
}

// Eases 0..1 with zero slope and curvature at both ends, so neighbouring noise cells join
// smoothly; 0.5 stays 0.5.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

/// Dot product of the offset (x, y) with one of eight gradients picked by hash.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7)
    {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

/// The lattice cell of a coordinate, wrapped to 0..255, without overflowing for large values.
int LatticeCell(float floored)
{
    // fmod keeps the sign of its input, so cell -1 stays -1 and is moved up to 255.
    double cell = std::fmod(static_cast<double>(floored), 256.0);
    return static_cast<int>(cell < 0.0 ? cell + 256.0 : cell);
}

} // namespace

bool Mathf::Approximately(float a, float b)
{
    // The test is strict, so the 8 × Epsilon floor is what lets 0 equal 0, where the relative
    // tolerance is 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// NaN fails both comparisons and is returned unchanged; callers that need a number must deal with
// it.
float Mathf::Clamp(float value, float min, float max)
{
    if (value < min)
    {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min)
    {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Abs(int value)
{
    // Negating INT_MIN would overflow.
    if (value == INT_MIN)
    {
        return INT_MAX;
    }
    return value < 0 ? -value : value;
}

float Mathf::Min(std::span<const float> values)
{
    if (values.empty())
    {
        return 0.0f;
    }
    // Starting from the first element rather than 0 keeps lists of only positive values right.
    float result = values.front();
    for (float value : values)
    {
        result = Min(result, value);
    }
    return result;
}

int Mathf::Min(std::span<const int> values)
{
    if (values.empty())
    {
        return 0;
    }
    int result = values.front();
    for (int value : values)
    {
        result = Min(result, value);
    }
    return result;
}

float Mathf::Max(std::span<const float> values)
{
    if (values.empty())
    {
        return 0.0f;
    }
    float result = values.front();
    for (float value : values)
    {
        result = Max(result, value);
    }
    return result;
}

int Mathf::Max(std::span<const int> values)
{
    if (values.empty())
    {
        return 0;
    }
    int result = values.front();
    for (int value : values)
    {
        result = Max(result, value);
    }
    return result;
}

float Mathf::InverseLerp(float a, float b, float value)
{
    if (a == b)
    {
        return 0.0f;
    }
    // Also works with a above b: 12 between 20 and 10 gives -8 / -10 = 0.8.
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (Abs(target - current) <= maxDelta)
    {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
    {
        return target;
    }
    // Heads for the turn of target nearest to current, so the result may leave 0..360: from 350 to
    // 10 with step 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // 3t² - 2t³, flat at both ends: 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a damped spring. The caller must keep velocity and pass it back on the next call. From 0
// to 10 at rest, with smoothTime 1, deltaTime 0.5 and no speed limit in reach, omega is 2, decay
// about 0.368, and the result about 2.63 with velocity about 7.37.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    if (deltaTime <= 0.0f)
    {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so large time steps don't
    // blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer; the real one is kept for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    float originalTarget = target;
    target = current - change;
    // Needs the old velocity, so it must come before the update below.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the real target from either side; it then stops there
    // instead of swinging back.
    if ((originalTarget - current > 0.0f) == (output > originalTarget))
    {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::DeltaAngle(float current, float target)
{
    // Repeat gives the upward turn, and more than half a circle is taken the other way: 10 to 350
    // gives 340, then -20. Exactly 180 stays positive.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::Repeat(float t, float length)
{
    // Floor makes negatives wrap upward: -30 in 360 gives 330. The clamp catches rounding error,
    // so length itself can come back.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 lies 1 past the peak and gives 2.
    return length - Abs(t - length);
}

float Mathf::Round(float value)
{
    return static_cast<float>(RoundHalfToEven(value));
}

int Mathf::RoundToInt(float value)
{
    return SaturateToInt(RoundHalfToEven(value));
}

int Mathf::FloorToInt(float value)
{
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int Mathf::CeilToInt(float value)
{
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

bool Mathf::IsPowerOfTwo(int value)
{
    // A power of two has a single bit, which value - 1 clears: 8 & 7 is 0, but 6 & 5 is 4. Testing
    // the sign first also keeps INT_MIN - 1 from overflowing.
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value)
{
    // 2^30 is the largest power of two an int holds; going on would overflow the shift.
    if (value <= 0 || value > (1 << 30))
    {
        return 0;
    }
    int power = 1;
    while (power < value)
    {
        power <<= 1;
    }
    return power;
}

int Mathf::ClosestPowerOfTwo(int value)
{
    if (value <= 0)
    {
        return 0;
    }
    // Must come before NextPowerOfTwo, which returns 0 above 2^30.
    if (value >= (1 << 30))
    {
        return 1 << 30;
    }
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // 5 is 1 from 4 and 3 from 8, so it gives 4; 6 is a tie and gives 8.
    return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
    {
        return 0.5f;
    }
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    int cellX = LatticeCell(floorX);
    int cellY = LatticeCell(floorY);
    float fx = x - floorX;
    float fy = y - floorY;
    float u = Fade(fx);
    float v = Fade(fy);

    // Corner gradients depend only on the wrapped lattice position, so adjoining cells share them
    // and the noise is continuous. The pattern repeats every 256 units on both axes.
    int left = Hash(cellX);
    int right = Hash(cellX + 1);
    float bottom =
        LerpUnclamped(Gradient(Hash(left + cellY), fx, fy), Gradient(Hash(right + cellY), fx - 1.0f, fy), u);
    float top = LerpUnclamped(Gradient(Hash(left + cellY + 1), fx, fy - 1.0f),
                              Gradient(Hash(right + cellY + 1), fx - 1.0f, fy - 1.0f), u);
    // Blends the two edges vertically and maps -1..1 to 0..1. On whole coordinates the one corner
    // that counts has offset (0, 0), hence 0.5.
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

} // namespace Engine
