#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <random>

namespace Engine
{

/// The one random generator of the game, seeded from the system at start-up.
/// Main thread only; only tests seed it.
struct Random
{
    // Seeding
    /// Restarts the sequence from seed, so that draws repeat (tests only).
    static void InitState(int seed);
    /// The generator itself, for shuffles and standard distributions.
    static std::mt19937& Generator();

    // Numbers
    /// An int in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    /// A float between min and max, both included; the bounds may come in either order.
    static float Range(float min, float max);
    /// A float in 0..1, both included.
    static float Value();

    // Geometry
    /// A point inside or on the unit circle.
    static Vector2 InsideUnitCircle();
    /// A point inside or on the unit sphere.
    static Vector3 InsideUnitSphere();
    /// A point on the unit sphere (a direction).
    static Vector3 OnUnitSphere();
    /// A rotation drawn uniformly from all rotations.
    static Quaternion RotationUniform();

    // Colours
    /// An opaque-by-default colour with hue, saturation, value and alpha drawn from the given ranges (0..1).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);
};

} // namespace Engine
