/*
 * Cuts a simple outline into convex counter-clockwise pieces. The outline is first cleaned and
 * given its turning order, on which the later sign tests depend. A convex outline within the
 * corner limit is returned whole; otherwise ear clipping makes triangles, and a greedy pass joins
 * neighbours while the result stays convex and within the limit.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cstddef>

namespace Engine
{
namespace
{

using Piece = std::vector<Vector2>;

// Positive when o, a, b turn left, negative when they turn right, 0 on a line. For (0,0), (1,0),
// (0,1) it gives 1 * 1 - 0 * 0 = 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Same(const Vector2& a, const Vector2& b)
{
    // The limit applies to the squared distance, so points closer than about 1e-6 count as one.
    return (a - b).SqrMagnitude() < 1e-12f;
}

/// The outline without repeated neighbours, counter-clockwise.
Piece Clean(const std::vector<Vector2>& outline)
{
    Piece cleaned;
    for (const Vector2& point : outline)
        if (cleaned.empty() || !Same(cleaned.back(), point))
            cleaned.push_back(point);
    // An outline closed by repeating its first point would otherwise keep a zero-length edge.
    while (cleaned.size() > 1 && Same(cleaned.front(), cleaned.back()))
        cleaned.pop_back();
    if (PolygonDecomposition::SignedArea2(cleaned) < 0.0f)
        std::reverse(cleaned.begin(), cleaned.end());
    return cleaned;
}

bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c)
{
    // The border counts as inside, so a corner lying on the cut also blocks it. The test holds
    // only for a counter-clockwise a, b, c.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

/// Ear clipping of a counter-clockwise simple outline; stops early on a self-crossing outline.
std::vector<Piece> Triangulate(const Piece& outline)
{
    std::vector<std::size_t> left(outline.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<Piece> triangles;
    while (left.size() > 3)
    {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i)
        {
            const Vector2& a = outline[left[(i + left.size() - 1) % left.size()]];
            const Vector2& b = outline[left[i]];
            const Vector2& c = outline[left[(i + 1) % left.size()]];
            // A straight or inward corner cannot be an ear.
            if (Cross(a, b, c) <= 0.0f)
                continue;
            bool blocked = false;
            for (std::size_t other : left)
            {
                const Vector2& p = outline[other];
                // Corners are compared by place, not index, so a different corner that coincides
                // with a, b or c does not block the ear.
                if (!Same(p, a) && !Same(p, b) && !Same(p, c) && InsideTriangle(p, a, b, c))
                    blocked = true;
            }
            if (blocked)
                continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full round without an ear would repeat forever, so the triangles cut so far are
        // returned.
        if (!clipped)
            return triangles;
    }
    // The last three corners may lie on one line, and then add no triangle.
    if (Cross(outline[left[0]], outline[left[1]], outline[left[2]]) > 0.0f)
        triangles.push_back({outline[left[0]], outline[left[1]], outline[left[2]]});
    return triangles;
}

/// The position of the edge a -> b in piece, or -1.
int FindEdge(const Piece& piece, const Vector2& a, const Vector2& b)
{
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (Same(piece[i], a) && Same(piece[(i + 1) % piece.size()], b))
            return static_cast<int>(i);
    return -1;
}

/// first and second joined across their shared edge, or empty when they share none.
Piece Join(const Piece& first, const Piece& second)
{
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        const Vector2& a = first[i];
        const Vector2& b = first[(i + 1) % first.size()];
        // Both pieces turn the same way, so an edge a -> b of first runs b -> a in second.
        int j = FindEdge(second, b, a);
        if (j < 0)
            continue;
        Piece joined;
        // Goes round first from b to a, then adds second's corners after a, skipping its own b and
        // a. Two triangles give 3 + 3 - 2 = 4 corners.
        for (std::size_t k = 0; k < first.size(); ++k)
            joined.push_back(first[(i + 1 + k) % first.size()]);
        for (std::size_t k = 2; k < second.size(); ++k)
            joined.push_back(second[(static_cast<std::size_t>(j) + k) % second.size()]);
        return joined;
    }
    return {};
}

/// Joins neighbouring pieces for as long as the joined piece stays convex and small enough.
void Merge(std::vector<Piece>& pieces, int maxCorners)
{
    // A join changes the list, so the search starts over. Each join removes one piece, which
    // bounds the number of rounds.
    for (bool joinedAny = true; joinedAny;)
    {
        joinedAny = false;
        for (std::size_t i = 0; i < pieces.size() && !joinedAny; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !joinedAny; ++j)
            {
                Piece joined = Join(pieces[i], pieces[j]);
                if (joined.empty() || static_cast<int>(joined.size()) > maxCorners ||
                    !PolygonDecomposition::IsConvex(joined))
                    continue;
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                joinedAny = true;
            }
    }
}

} // namespace

std::vector<std::vector<Vector2>> PolygonDecomposition::ConvexPieces(const std::vector<Vector2>& outline,
                                                                     int maxCorners)
{
    Piece cleaned = Clean(outline);
    if (cleaned.size() < 3 || SignedArea2(cleaned) <= 1e-12f)
        return {};
    if (static_cast<int>(cleaned.size()) <= maxCorners && IsConvex(cleaned))
        return {cleaned};
    std::vector<Piece> pieces = Triangulate(cleaned);
    // A triangle has three corners already, so a smaller limit could not be met.
    Merge(pieces, std::max(maxCorners, 3));
    return pieces;
}

float PolygonDecomposition::SignedArea2(const std::vector<Vector2>& outline)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        // The unit square from (0,0) sums to 0 + 1 + 1 + 0 = 2, twice its area.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool PolygonDecomposition::IsConvex(const std::vector<Vector2>& counterClockwise)
{
    std::size_t n = counterClockwise.size();
    // The small tolerance lets straight corners through despite rounding.
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(counterClockwise[i], counterClockwise[(i + 1) % n], counterClockwise[(i + 2) % n]) < -1e-9f)
            return false;
    return n >= 3;
}

} // namespace Engine
