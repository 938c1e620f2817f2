/*
 * Turns a collider's shapes into Box2D fixtures. CreateFixture fills one definition from the
 * collider's settings, then checks the geometry for its kind and returns null rather than hand the
 * solver a shape that is not finite or is too small. Polygons take an extra pass through
 * MakePolygon, which drops near-duplicate corners and measures what is left.
 */
#include "engine/physics/FixtureBuilding2D.h"

#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/Shape2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Detail
{

namespace
{

/// The solver refuses polygon corners closer than this to each other.
constexpr float WeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

/// The solver's polygon for shape; false when the corners enclose no area.
bool MakePolygon(const Shape2D& shape, b2PolygonShape& polygon)
{
    std::array<b2Vec2, Shape2D::MaxPoints> corners;
    int count = 0;
    for (int i = 0; i < shape.count; ++i)
    {
        const Vector2& point = shape.points[static_cast<std::size_t>(i)];
        if (!Finite(point))
            return false;
        b2Vec2 corner = ToB2(point);
        // Only the first count entries of corners have been set, so the search stops there. Of
        // several corners that lie too close together, the first is kept.
        bool welded = std::any_of(corners.begin(), corners.begin() + count,
                                  [&](const b2Vec2& other)
                                  { return b2DistanceSquared(corner, other) < WeldDistanceSquared; });
        if (!welded)
            corners[static_cast<std::size_t>(count++)] = corner;
    }
    // Checked after welding, since four corners with two pairs of duplicates leave just two, and
    // Set needs at least three.
    if (count < 3)
        return false;
    float area2 = 0.0f;
    // Takes the largest doubled area among the triangles fanned out from corner 0. Corners on one
    // line give 0 and are refused, while a right triangle with sides of 1 gives 1.
    for (int i = 1; i + 1 < count; ++i)
        area2 = std::max(area2, std::fabs(b2Cross(corners[static_cast<std::size_t>(i)] - corners[0],
                                                  corners[static_cast<std::size_t>(i + 1)] - corners[0])));
    if (area2 <= 10.0f * b2_epsilon)
        return false;
    polygon.Set(corners.data(), count);
    return true;
}

} // namespace

bool Finite(const Vector2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2Fixture* CreateFixture(b2Body& body, ColliderState2D& state, const Shape2D& shape)
{
    const Collider2D& collider = *state.collider;
    b2FixtureDef definition;
    definition.friction = collider.Friction();
    definition.restitution = collider.Bounciness();
    definition.isSensor = collider.IsTrigger();
    // With zero density a trigger's fixture adds no mass to its body.
    definition.density = collider.IsTrigger() ? 0.0f : 1.0f;
    // The fixture keeps the address of state, so state must stay in place for as long as the
    // fixture can be asked for it.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&state);
    switch (shape.kind)
    {
    case Shape2D::Kind::Circle:
    {
        // Written as a negated comparison so that a NaN radius is refused too.
        if (!(shape.radius > 0.0f) || !std::isfinite(shape.radius) || !Finite(shape.points[0]))
            return nullptr;
        b2CircleShape circle;
        circle.m_p = ToB2(shape.points[0]);
        circle.m_radius = shape.radius;
        // The definition merely points at the local shape. That is enough because Box2D clones the
        // shape inside CreateFixture.
        definition.shape = &circle;
        return body.CreateFixture(&definition);
    }
    case Shape2D::Kind::Edge:
    {
        const Vector2& a = shape.points[0];
        const Vector2& b = shape.points[1];
        // An edge shorter than the solver's linear slop is refused, which includes two equal
        // points.
        if (!Finite(a) || !Finite(b) || (b - a).SqrMagnitude() < b2_linearSlop * b2_linearSlop)
            return nullptr;
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(a), ToB2(b));
        definition.shape = &edge;
        return body.CreateFixture(&definition);
    }
    case Shape2D::Kind::Polygon:
        break;
    }
    b2PolygonShape polygon;
    if (!MakePolygon(shape, polygon))
        return nullptr;
    definition.shape = &polygon;
    return body.CreateFixture(&definition);
}

} // namespace Engine::Detail
