/*
 * Draws random decisions, index lists, directions and points through Engine::Random, keeping no
 * generator of its own. Index lists are picked from a consecutive list built first. Directions are
 * normalised samples of a circle or sphere, and the XZ points are built on them. Points in a
 * collider start from its bounds, with separate treatment for spheres, boxes and other shapes. The
 * shared exception objects are built on first use and serve as the source for throw statements.
 */
#include "framework/core/math/ZemuRandom.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <random>

namespace Zemu::Helpers
{

// The object lives until the program ends, so the reference stays valid. Throwing it copies it,
// and a handler never touches the shared one.
const std::invalid_argument& ZemuRandom::CollectionNullException()
{
    static const std::invalid_argument error("The collection is NULL.");
    return error;
}

const std::invalid_argument& ZemuRandom::CollectionEmptyException()
{
    static const std::invalid_argument error("The collection is empty.");
    return error;
}

const std::invalid_argument& ZemuRandom::CollectionTooSmallException()
{
    static const std::invalid_argument error("The collection does not contain enough elements.");
    return error;
}

const std::logic_error& ZemuRandom::CollectionReadOnlyException()
{
    static const std::logic_error error("The collection is read-only.");
    return error;
}

const std::invalid_argument& ZemuRandom::NonPositiveAmountException()
{
    static const std::invalid_argument error("The amount needs to be a positive value.");
    return error;
}

bool ZemuRandom::Chance(float chance)
{
    // The comparison below includes equality, so a drawn 0 would pass a chance of 0 without this
    // return. A NaN chance passes both tests and then compares false, giving false.
    if (chance <= 0.0f)
    {
        return false;
    }
    if (chance >= 1.0f)
    {
        return true;
    }
    return Engine::Random::Value() <= chance;
}

bool ZemuRandom::Chance(int percent)
{
    if (percent <= 0)
    {
        return false;
    }
    if (percent >= 100)
    {
        return true;
    }
    // Draws 1 to 100, so a percent of 30 accepts 1..30, which is 30 of 100 equally likely values.
    return Engine::Random::Range(1, 101) <= percent;
}

bool ZemuRandom::CoinToss()
{
    return Engine::Random::Range(0, 2) == 0;
}

int ZemuRandom::PlusMinusOne()
{
    // Maps a draw of 0 to -1 and a draw of 1 to 1.
    return Engine::Random::Range(0, 2) * 2 - 1;
}

std::vector<int> ZemuRandom::GenerateConsecutiveIndices(int amount, int start, int step)
{
    // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
    // size; the result is then empty. Amount 4, start 3 and step 2 give 3, 5, 7, 9.
    std::vector<int> indices(static_cast<std::size_t>(std::max(amount, 0)));
    for (std::size_t i = 0; i < indices.size(); ++i)
    {
        indices[i] = start + static_cast<int>(i) * step;
    }
    return indices;
}

std::vector<int> ZemuRandom::GenerateRandomIndices(int min, int max, int amount)
{
    if (amount <= 0)
    {
        throw NonPositiveAmountException();
    }
    std::int64_t size = std::int64_t{max} - min;
    // amount is at least 1 here, so this also rejects an empty or reversed range: min 5 and max 5
    // give size 0, which is below 1.
    if (size < amount)
    {
        throw std::invalid_argument("The amount exceeds the maximum defined defined by min and max.");
    }
    std::vector<int> all = GenerateConsecutiveIndices(static_cast<int>(size));
    return PickMultiple(all, amount).ToVector();
}

std::vector<int> ZemuRandom::GenerateRandomIndicesWithDuplicates(int min, int max, int amount)
{
    if (amount <= 0)
    {
        throw NonPositiveAmountException();
    }
    std::vector<int> all = GenerateConsecutiveIndices(max - min);
    return PickMultipleWithDuplicates(all, amount).ToVector();
}

std::vector<int> ZemuRandom::GenerateRandomIndicesWithMinimalDuplicates(int min, int max, int amount)
{
    std::vector<int> all = GenerateConsecutiveIndices(max - min);
    return PickMultipleWithMinimalDuplicates(all, amount).ToVector();
}

Engine::Vector2 ZemuRandom::GetRandomDirection_2D()
{
    // Points spread evenly over the disc favour no angle, so scaling them to length 1 gives evenly
    // spread directions.
    return Engine::Random::InsideUnitCircle().Normalized();
}

Engine::Vector3 ZemuRandom::GetRandomDirection_3D()
{
    return Engine::Random::InsideUnitSphere().Normalized();
}

Engine::Vector3 ZemuRandom::GetRandomDirection_XZ()
{
    Engine::Vector2 direction = GetRandomDirection_2D();
    // The circle's y becomes z: (0.6, 0.8) turns into (0.6, 0, 0.8), still of length 1.
    return Engine::Vector3(direction.x, 0.0f, direction.y);
}

Engine::Vector3 ZemuRandom::GetRandomPointXZ(const Engine::Vector3& position, float distance)
{
    // The direction has y = 0, so the result keeps the height of position and lies exactly
    // distance away on the plane.
    return position + GetRandomDirection_XZ() * distance;
}

Engine::Vector3 ZemuRandom::GetRandomPointXZ(const Engine::Vector3& position, const FloatRange& distanceRange)
{
    Engine::Vector3 direction = GetRandomDirection_XZ();
    return position + direction * distanceRange.GetRandom();
}

namespace
{

/// c ± a magnitude in 0..e on one axis, the sign drawn first.
float DrawAlongAxis(float center, float extent)
{
    int sign = ZemuRandom::PlusMinusOne();
    return center + static_cast<float>(sign) * Engine::Random::Range(0.0f, extent);
}

} // namespace

Engine::Vector3 ZemuRandom::GetRandomPointInCollider(const Engine::Collider& collider)
{
    Engine::Bounds bounds = collider.GetBounds();
    if (auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider))
        return bounds.center + Engine::Random::InsideUnitSphere() * sphere->Radius();
    Engine::Vector3 point(DrawAlongAxis(bounds.center.x, bounds.extents.x),
                          DrawAlongAxis(bounds.center.y, bounds.extents.y),
                          DrawAlongAxis(bounds.center.z, bounds.extents.z));
    if (dynamic_cast<const Engine::BoxCollider*>(&collider))
        return point;
    // Other shapes may not fill their bounds, so a drawn point can miss them; the collider's
    // closest point replaces it. Draws from the empty corners therefore gather on the surface.
    return collider.ClosestPoint(point);
}

Engine::Vector3 ZemuRandom::GetRandomPointInColliderXZ(const Engine::Collider& collider)
{
    Engine::Bounds bounds = collider.GetBounds();
    if (auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider))
        return GetRandomPointXZ(bounds.center, FloatRange(0, sphere->Radius()));
    // Separate statements fix the order of the draws, x before z, so an equal generator state
    // gives the same point.
    float x = DrawAlongAxis(bounds.center.x, bounds.extents.x);
    float z = DrawAlongAxis(bounds.center.z, bounds.extents.z);
    Engine::Vector3 point(x, bounds.center.y, z);
    if (dynamic_cast<const Engine::BoxCollider*>(&collider))
        return point;
    Engine::Vector3 closest = collider.ClosestPoint(point);
    // Only x and z come from the closest point; the height stays that of the bounds' centre, as in
    // the sphere and box cases.
    return {closest.x, bounds.center.y, closest.z};
}

// Gives 0..total - 1 with equal probability; a total of 3 yields 0, 1 or 2. total must be at least
// 1, because the distribution includes both bounds and requires the lower not to exceed the upper.
// The 64-bit type allows totals beyond the int range.
std::int64_t ZemuRandom::DrawBelow(std::int64_t total)
{
    return std::uniform_int_distribution<std::int64_t>(0, total - 1)(Engine::Random::Generator());
}

} // namespace Zemu::Helpers
