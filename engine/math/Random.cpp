/*
 * Draws numbers, points, rotations and colours from one shared Mersenne Twister. Float ranges and
 * everything geometric build on Value, so each draw moves the state that later draws start from.
 * After InitState, results repeat only if the same calls come in the same order, so adding or
 * reordering draws changes what follows.
 */
#include "engine/math/Random.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>

namespace Engine
{
namespace
{

// Value() draws a whole number of steps of this size, so 0 and 1 are both reachable.
constexpr std::uint32_t kValueSteps = 1u << 24;

} // namespace

void Random::InitState(int seed)
{
    // The unsigned step gives negative seeds a defined value: -1 becomes 4294967295.
    Generator().seed(static_cast<std::mt19937::result_type>(static_cast<std::uint32_t>(seed)));
}

std::mt19937& Random::Generator()
{
    // Built on first use, so an InitState call that comes first replaces the system seed at once.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // The distribution includes both bounds, hence the - 1.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max)
{
    double low = Mathf::Min(min, max);
    double high = Mathf::Max(min, max);
    // Doubles keep high - low from overflowing when the float bounds are huge.
    auto value = static_cast<float>(low + (high - low) * Value());
    return Mathf::Clamp(value, static_cast<float>(low), static_cast<float>(high));
}

float Random::Value()
{
    std::uint32_t steps = std::uniform_int_distribution<std::uint32_t>(0, kValueSteps)(Generator());
    // A float holds every whole number up to 2^24 exactly, so this division adds no rounding.
    return static_cast<float>(steps) / static_cast<float>(kValueSteps);
}

Vector2 Random::InsideUnitCircle()
{
    while (true)
    {
        // Drawn in its own statement because C++ leaves the order of constructor arguments in
        // parentheses open, and swapped draws would break repeatability.
        float x = Range(-1.0f, 1.0f);
        Vector2 point(x, Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f)
        {
            return point;
        }
    }
}

Vector3 Random::InsideUnitSphere()
{
    while (true)
    {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        Vector3 point(x, y, Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f)
        {
            return point;
        }
    }
}

Vector3 Random::OnUnitSphere()
{
    while (true)
    {
        Vector3 point = InsideUnitSphere();
        // Points very close to the centre are redrawn, as they normalise poorly.
        if (point.SqrMagnitude() > 1e-4f)
        {
            return point.Normalized();
        }
    }
}

Quaternion Random::RotationUniform()
{
    float u1 = Value();
    float u2 = Value() * 2.0f * Mathf::PI;
    float u3 = Value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    // a and b squared add up to 1, so normalising only removes rounding error.
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax)
{
    float hue = Mathf::Lerp(hueMin, hueMax, Value());
    float saturation = Mathf::Lerp(saturationMin, saturationMax, Value());
    float value = Mathf::Lerp(valueMin, valueMax, Value());
    Color color = Color::HSVToRGB(hue, saturation, value, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, Value());
    return color;
}

} // namespace Engine
