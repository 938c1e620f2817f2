/*
 * Measures the gap between two convex shapes and sweeps one shape towards another. Distance first
 * finds the nearest points of the two cores, through a closed formula for points and segments, a
 * clamp for a point against a box, and the iterative GJK search for the remaining pairs. It then
 * takes the radii off, so rounded shapes cost no more than their cores. Cast repeats Distance
 * along the path, stepping forward by an amount that cannot jump over the target.
 */
#include "engine/physics/Gjk3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

using Core = ConvexShape3D::Core;

/// The nearest points of the two cores and whether the cores overlap.
struct CoreDistance
{
    // GjkDistance gives no usable points when it reports an overlap, so overlapped has to be read
    // first.
    Vector3 pointA;
    Vector3 pointB;
    bool overlapped = false;
};

/// Nearest points of segments p0-p1 and q0-q1 (either may be a single point).
CoreDistance SegmentSegment(const Vector3& p0, const Vector3& p1, const Vector3& q0, const Vector3& q1)
{
    constexpr float Tiny = 1e-12f;
    Vector3 d1 = p1 - p0;
    Vector3 d2 = q1 - q0;
    Vector3 r = p0 - q0;
    float a = d1.SqrMagnitude();
    float e = d2.SqrMagnitude();
    float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Segments this short count as points, which keeps the divisions by a and e below away from
    // zero.
    if (a <= Tiny && e <= Tiny)
        return {p0, q0};
    if (a <= Tiny)
        t = std::clamp(f / e, 0.0f, 1.0f);
    else
    {
        float c = Vector3::Dot(d1, r);
        if (e <= Tiny)
            s = std::clamp(-c / a, 0.0f, 1.0f);
        else
        {
            float b = Vector3::Dot(d1, d2);
            float denominator = a * e - b * b;
            // Finds s on the endless lines first. Parallel segments have no single answer, so s
            // starts at 0 and t is fitted to it.
            s = denominator > Tiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the segment it is clamped and s is solved again for that end. For
            // (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0), s is 0.5 and t is -0.5; t becomes 0 and s stays
            // 0.5, giving (1,0,0) and (1,1,0).
            if (t < 0.0f)
            {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            }
            else if (t > 1.0f)
            {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    // Crossing segments are not flagged as overlapped here; their zero distance is caught in
    // Distance.
    return {p0 + d1 * s, q0 + d2 * t};
}

// ---- the distance algorithm on the Minkowski difference A - B ----

struct Vertex
{
    // w is a - b, a point of the difference shape. The points it came from are kept so that the
    // nearest points on both shapes can be rebuilt at the end.
    Vector3 a;
    Vector3 b;
    Vector3 w;
};

// A set of up to four vertices with the weights that blend them into the point nearest the origin.
// Entries from count on are stale, and a newly added vertex has no valid weight until Reduce has
// run.
struct Simplex
{
    std::array<Vertex, 4> vertices;
    std::array<float, 4> weights{};
    int count = 0;

    void Keep(std::initializer_list<std::pair<int, float>> kept)
    {
        // Copied first, so that writing the kept vertices to the front cannot overwrite one still
        // to be read.
        std::array<Vertex, 4> old = vertices;
        count = 0;
        for (const auto& [index, weight] : kept)
        {
            vertices[static_cast<std::size_t>(count)] = old[static_cast<std::size_t>(index)];
            weights[static_cast<std::size_t>(count)] = weight;
            ++count;
        }
    }
    Vector3 Point() const
    {
        Vector3 point;
        for (int i = 0; i < count; ++i)
            point += vertices[static_cast<std::size_t>(i)].w * weights[static_cast<std::size_t>(i)];
        return point;
    }
    const Vector3& W(int i) const { return vertices[static_cast<std::size_t>(i)].w; }
};

void ReduceSegment(Simplex& simplex, int i, int j)
{
    Vector3 a = simplex.W(i);
    Vector3 ab = simplex.W(j) - a;
    float lengthSquared = ab.SqrMagnitude();
    // t is where the origin projects onto the segment. For (-1,1,0) and (3,1,0) it is 4 / 16 =
    // 0.25, so the weights are 0.75 and 0.25 and the point is (0,1,0). Equal ends give 0 and keep
    // just i.
    float t = lengthSquared > 0.0f ? -Vector3::Dot(a, ab) / lengthSquared : 0.0f;
    if (t <= 0.0f)
        simplex.Keep({{i, 1.0f}});
    else if (t >= 1.0f)
        simplex.Keep({{j, 1.0f}});
    else
        simplex.Keep({{i, 1.0f - t}, {j, t}});
}

/// Nearest point of triangle (i, j, k) to the origin by its Voronoi regions.
void ReduceTriangle(Simplex& simplex, int i, int j, int k)
{
    Vector3 a = simplex.W(i);
    Vector3 b = simplex.W(j);
    Vector3 c = simplex.W(k);
    Vector3 ab = b - a;
    Vector3 ac = c - a;
    // The corners are tested as the nearest feature, then the edges, then the inside. Each return
    // keeps only the vertices that carry the point, which leaves room for the next one.
    float d1 = -Vector3::Dot(ab, a);
    float d2 = -Vector3::Dot(ac, a);
    if (d1 <= 0.0f && d2 <= 0.0f)
        return simplex.Keep({{i, 1.0f}});
    float d3 = -Vector3::Dot(ab, b);
    float d4 = -Vector3::Dot(ac, b);
    if (d3 >= 0.0f && d4 <= d3)
        return simplex.Keep({{j, 1.0f}});
    float vc = d1 * d4 - d3 * d2;
    // The origin projects between i and j and lies beyond that edge, so k drops out.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
    {
        float v = d1 / (d1 - d3);
        return simplex.Keep({{i, 1.0f - v}, {j, v}});
    }
    float d5 = -Vector3::Dot(ab, c);
    float d6 = -Vector3::Dot(ac, c);
    if (d6 >= 0.0f && d5 <= d6)
        return simplex.Keep({{k, 1.0f}});
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
    {
        float w = d2 / (d2 - d6);
        return simplex.Keep({{i, 1.0f - w}, {k, w}});
    }
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    {
        float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return simplex.Keep({{j, 1.0f - w}, {k, w}});
    }
    float sum = va + vb + vc;
    // A triangle without area has no inside to weigh, and dividing by sum would fail, so one edge
    // is used.
    if (sum == 0.0f)
        return ReduceSegment(simplex, i, j);
    // Shares of the area become the weights. For corners (-1,-1,2), (3,-1,2) and (-1,3,2), va, vb
    // and vc are 128, 64 and 64, so the weights are 0.5, 0.25 and 0.25 and the point is (0,0,2).
    float v = vb / sum;
    float w = vc / sum;
    simplex.Keep({{i, 1.0f - v - w}, {j, v}, {k, w}});
}

/// True when the origin lies on the other side of face (a, b, c) than opposite (or the face is flat).
bool OriginOutside(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& opposite)
{
    Vector3 normal = Vector3::Cross(b - a, c - a);
    float originSide = -Vector3::Dot(normal, a);
    float oppositeSide = Vector3::Dot(normal, opposite - a);
    // A flat tetrahedron counts as outside, otherwise it could pass for one that encloses the
    // origin. An origin lying exactly on a face of a solid one is not outside, so touching counts
    // as holding it.
    return std::fabs(oppositeSide) <= 1e-12f || originSide * oppositeSide < 0.0f;
}

/// Reduces a tetrahedron to its face nearest the origin; false when the origin lies inside.
bool ReduceTetrahedron(Simplex& simplex)
{
    // Each row holds a face's three corners, then the corner opposite, which tells OriginOutside
    // which side is inward.
    constexpr std::array<std::array<int, 4>, 4> faces = {
        {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}}};
    Simplex best;
    float bestDistance = std::numeric_limits<float>::infinity();
    bool outside = false;
    for (const auto& face : faces)
    {
        if (!OriginOutside(simplex.W(face[0]), simplex.W(face[1]), simplex.W(face[2]), simplex.W(face[3])))
            continue;
        outside = true;
        // Each face is reduced on a copy, because reducing reorders the vertices the next face
        // still refers to.
        Simplex candidate = simplex;
        ReduceTriangle(candidate, face[0], face[1], face[2]);
        float distance = candidate.Point().SqrMagnitude();
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = candidate;
        }
    }
    if (outside)
        simplex = best;
    return outside;
}

/// Reduces the simplex to the vertices that carry its point nearest the origin; false when it holds it.
bool Reduce(Simplex& simplex)
{
    switch (simplex.count)
    {
    case 2:
        ReduceSegment(simplex, 0, 1);
        return true;
    case 3:
        ReduceTriangle(simplex, 0, 1, 2);
        return true;
    case 4:
        return ReduceTetrahedron(simplex);
    default:
        return true;
    }
}

// The farthest point of A - B along direction comes from going along it on A and against it on B.
Vertex SupportOf(const ConvexShape3D& a, const ConvexShape3D& b, const Vector3& direction)
{
    Vertex vertex;
    vertex.a = a.Support(direction);
    vertex.b = b.Support(-direction);
    vertex.w = vertex.a - vertex.b;
    return vertex;
}

CoreDistance GjkDistance(const ConvexShape3D& a, const ConvexShape3D& b)
{
    constexpr int MaxIterations = 64;
    Simplex simplex;
    Vector3 start = a.center - b.center;
    // Coincident centres give no direction, and any non-zero one will do to begin the search.
    if (start.SqrMagnitude() == 0.0f)
        start = Vector3::Right();
    simplex.vertices[0] = SupportOf(a, b, -start);
    simplex.weights[0] = 1.0f;
    simplex.count = 1;
    Vector3 v = simplex.W(0);
    for (int iteration = 0; iteration < MaxIterations; ++iteration)
    {
        float lengthSquared = v.SqrMagnitude();
        // The nearest point has reached the origin, which means the cores touch or overlap.
        if (lengthSquared < 1e-12f)
            return {{}, {}, true};
        Vertex next = SupportOf(a, b, -v);
        // The difference bounds how much nearer the search can still get. With v = (2,0,0), a
        // support point at x = 2 gives 4 - 4 = 0 and ends it, while one at x = 1 gives 2 and goes
        // on.
        if (lengthSquared - Vector3::Dot(v, next.w) <= 1e-6f * lengthSquared)
            break;
        bool known = false;
        for (int i = 0; i < simplex.count; ++i)
            known = known ||
                    (simplex.W(i).x == next.w.x && simplex.W(i).y == next.w.y && simplex.W(i).z == next.w.z);
        // Adding a vertex twice would flatten the simplex without bringing it closer.
        if (known)
            break;
        // There is always a free slot, since Reduce leaves at most three vertices whenever it
        // returns true.
        simplex.vertices[static_cast<std::size_t>(simplex.count)] = next;
        ++simplex.count;
        if (!Reduce(simplex))
            return {{}, {}, true};
        Vector3 closer = simplex.Point();
        // Each round must get strictly closer; when rounding prevents that, the search ends
        // instead of cycling.
        if (closer.SqrMagnitude() >= lengthSquared)
            break;
        v = closer;
    }
    CoreDistance result;
    for (int i = 0; i < simplex.count; ++i)
    {
        // The weights that blend the w values into the nearest point also blend the a and b points
        // into the nearest point on each core.
        result.pointA +=
            simplex.vertices[static_cast<std::size_t>(i)].a * simplex.weights[static_cast<std::size_t>(i)];
        result.pointB +=
            simplex.vertices[static_cast<std::size_t>(i)].b * simplex.weights[static_cast<std::size_t>(i)];
    }
    return result;
}

bool IsRound(const ConvexShape3D& shape)
{
    return shape.core != Core::Box;
}

CoreDistance Cores(const ConvexShape3D& a, const ConvexShape3D& b)
{
    // A sphere's half axis is left at zero, so it goes through as a segment with both ends in one
    // place.
    if (IsRound(a) && IsRound(b))
        return SegmentSegment(a.center + a.halfAxis, a.center - a.halfAxis, b.center + b.halfAxis,
                              b.center - b.halfAxis);
    if (a.core == Core::Point)
    {
        Vector3 onB = b.ClosestCorePoint(a.center);
        // A centre inside the box is its own nearest point, so a zero gap means overlap.
        return {a.center, onB, (onB - a.center).SqrMagnitude() == 0.0f};
    }
    if (b.core == Core::Point)
    {
        Vector3 onA = a.ClosestCorePoint(b.center);
        return {onA, b.center, (onA - b.center).SqrMagnitude() == 0.0f};
    }
    return GjkDistance(a, b);
}

} // namespace

ShapeDistance3D Gjk3D::Distance(const ConvexShape3D& a, const ConvexShape3D& b)
{
    ShapeDistance3D result;
    CoreDistance cores = Cores(a, b);
    Vector3 between = cores.pointB - cores.pointA;
    float coreDistance = between.Magnitude();
    if (cores.overlapped || coreDistance <= a.radius + b.radius || coreDistance == 0.0f)
    {
        // The points, normal and distance keep their defaults on overlap, so callers must test
        // overlapped before using them.
        result.overlapped = true;
        return result;
    }
    // The normal points from a to b, and the test above has ruled out a zero divisor. Cores 5
    // apart with radii 1 and 2 leave a distance of 2.
    result.normal = between / coreDistance;
    result.pointA = cores.pointA + result.normal * a.radius;
    result.pointB = cores.pointB - result.normal * b.radius;
    result.distance = coreDistance - a.radius - b.radius;
    return result;
}

// Direction must be unit length for the travelled distance and maxDistance to be in world units.
// The returned normal points from the target back towards the moving shape.
std::optional<ShapeCast3D> Gjk3D::Cast(const ConvexShape3D& moving, const Vector3& direction,
                                       float maxDistance, const ConvexShape3D& target)
{
    constexpr float Tolerance = 1e-4f;
    constexpr int MaxIterations = 64;
    ShapeDistance3D gap = Distance(moving, target);
    // With no gap there is no surface normal, so a cast that starts in overlap reports distance 0
    // and a normal against the motion.
    if (gap.overlapped)
        return ShapeCast3D{0.0f, moving.center, -direction, true};
    float travelled = 0.0f;
    for (int iteration = 0; iteration < MaxIterations; ++iteration)
    {
        if (gap.distance <= Tolerance)
            return ShapeCast3D{travelled, gap.pointB, -gap.normal, false};
        float closing = Vector3::Dot(direction, gap.normal);
        // The shapes lie on either side of a plane across the normal. Motion along that plane or
        // away from it can never close the gap.
        if (closing <= 1e-6f)
            return std::nullopt;
        // The gap shrinks by at most closing per unit travelled, so this step cannot pass the
        // first contact. A gap of 3 with closing 0.5 allows a step of 6.
        travelled += gap.distance / closing;
        if (travelled > maxDistance)
            return std::nullopt;
        ShapeDistance3D next = Distance(moving.Moved(direction * travelled), target);
        // Rounding can carry the step slightly into the target. An overlapped result has no point
        // or normal, so those of the last gap are used.
        if (next.overlapped)
            return ShapeCast3D{travelled, gap.pointB, -gap.normal, false};
        gap = next;
    }
    // A cast that has not come within the tolerance after all its steps counts as a miss.
    return std::nullopt;
}

} // namespace Engine
