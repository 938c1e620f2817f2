/*
 * Answers 2D queries by turning points, boxes and areas into circles or polygons and passing them
 * to the current 2D world. The single-result overlaps share FirstOverlap, while the list forms
 * return what the world finds. Settings and the layer table are handed out by reference from that
 * world, so changes through them take effect there directly. Transforms moved since the last step
 * are not seen by queries until SyncTransforms or the next step.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Shape2D.h"

#include <array>
#include <cmath>

namespace Engine
{
namespace
{

PhysicsWorld2D& World()
{
    return PhysicsWorld2D::Current();
}

/// The first collider that overlaps shape, or null.
Collider2D* FirstOverlap(const Shape2D& shape, int layerMask)
{
    // Room for one collider is enough, since the span form of Overlap returns how many it wrote. A
    // count of 0 means the slot was not filled.
    std::array<Collider2D*, 1> found{};
    return World().Overlap(shape, layerMask, found) > 0 ? found[0] : nullptr;
}

Shape2D BoxShape(const Vector2& point, const Vector2& size, float angle)
{
    float radians = angle * Mathf::Deg2Rad;
    // Half the width along the turned x axis; fabs makes a negative size give the same box. A size
    // of (2, 4) at angle 0 gives right = (1, 0) and an up of length 2.
    Vector2 right = Vector2(std::cos(radians), std::sin(radians)) * (std::fabs(size.x) * 0.5f);
    Vector2 up =
        Vector2::Perpendicular(Vector2(std::cos(radians), std::sin(radians))) * (std::fabs(size.y) * 0.5f);
    // The corners go round the outline in order; swapping two neighbours would make the edges
    // cross.
    std::array<Vector2, 4> corners = {point - right - up, point + right - up, point + right + up,
                                      point - right + up};
    return Shape2D::Polygon(corners);
}

Shape2D AreaShape(const Vector2& pointA, const Vector2& pointB)
{
    // Sorting each axis lets the caller give any two opposite corners: (3, 0) and (1, 2) become
    // low (1, 0) and high (3, 2).
    Vector2 low = Vector2::Min(pointA, pointB);
    Vector2 high = Vector2::Max(pointA, pointB);
    std::array<Vector2, 4> corners = {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};
    return Shape2D::Polygon(corners);
}

} // namespace

Physics2DSettings& Physics2D::Settings()
{
    return World().Settings();
}

PhysicsLayers& Physics2D::Layers()
{
    return World().Layers();
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide)
{
    Layers().SetCollision(layerA, layerB, collide);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    // The table stores which layers collide, so ignoring is written as its opposite.
    SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
    return !Layers().Collides(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer)
{
    // The cast keeps the bits, so a mask with bit 31 set is negative; test it with & and not with
    // > 0.
    return static_cast<int>(Layers().CollisionMask(layer));
}

void Physics2D::SyncTransforms()
{
    World().SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask)
{
    // The last argument is the only difference from the call in RaycastAll, which passes false to
    // get every collider.
    std::vector<RaycastHit2D> hits = World().Raycast(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask)
{
    return World().Raycast(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask)
{
    // A circle of radius 0 stands for the point.
    return FirstOverlap(Shape2D::Circle(point, 0.0f), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask)
{
    return World().Overlap(Shape2D::Circle(point, 0.0f), layerMask);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask)
{
    return FirstOverlap(Shape2D::Circle(point, radius), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask)
{
    return World().Overlap(Shape2D::Circle(point, radius), layerMask);
}

Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask)
{
    return FirstOverlap(BoxShape(point, size, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask)
{
    return World().Overlap(BoxShape(point, size, angle), layerMask);
}

int Physics2D::OverlapBoxNonAlloc(const Vector2& point, const Vector2& size, float angle,
                                  std::span<Collider2D*> results, int layerMask)
{
    // The world writes straight into the caller's span, with no list in between.
    return World().Overlap(BoxShape(point, size, angle), layerMask, results);
}

Collider2D* Physics2D::OverlapArea(const Vector2& pointA, const Vector2& pointB, int layerMask)
{
    return FirstOverlap(AreaShape(pointA, pointB), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                   int layerMask)
{
    return World().Overlap(AreaShape(pointA, pointB), layerMask);
}

ColliderDistance2D Physics2D::Distance(const Collider2D* colliderA, const Collider2D* colliderB)
{
    // Must come before the dereferences below; a missing collider gives a default result instead.
    if (!IsAlive(colliderA) || !IsAlive(colliderB))
        return {};
    return World().Distance(*colliderA, *colliderB);
}

} // namespace Engine
