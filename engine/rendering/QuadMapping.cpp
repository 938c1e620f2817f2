/*
 * Decides whether two triangles amount to a plain rectangle and, if so, how a picture lies on it.
 * FindCorners does the geometry for both Find and RectangleCorners, sorting the six vertices into
 * four named corners. Find then also checks colours and texture coordinates and derives the
 * orientation, while Cut trims a mapping that was found, shrinking its source in step with its
 * destination. Positions and texture coordinates are compared within tolerances, since they come
 * from float arithmetic.
 */
#include "engine/rendering/QuadMapping.h"

#include "engine/math/Color32.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <tuple>
#include <utility>

namespace Engine
{
namespace
{

constexpr float POSITION_TOLERANCE = 1e-3f;
constexpr float UV_TOLERANCE = 1e-5f;

bool Near(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

bool SamePlace(const Vector2& a, const Vector2& b)
{
    return Near(a.x, b.x, POSITION_TOLERANCE) && Near(a.y, b.y, POSITION_TOLERANCE);
}

// Colours are compared as Color32, so float differences that vanish in that conversion do not
// count.
bool SameVertex(const DrawVertex& a, const DrawVertex& b)
{
    return SamePlace(a.position, b.position) && Near(a.uv.x, b.uv.x, UV_TOLERANCE) &&
           Near(a.uv.y, b.uv.y, UV_TOLERANCE) && Color32(a.color) == Color32(b.color);
}

/// The rectangle's corners in the order (x0, y0), (x1, y0), (x0, y1), (x1, y1), x0 < x1 and y0 < y1.
using Corners = std::array<const DrawVertex*, 4>;

/// The four corners of two triangles that cover a rectangle along a shared diagonal; none otherwise.
std::optional<Corners> FindCorners(const DrawVertex* const (&v)[6])
{
    // A triangle with two corners in one place covers no area, and would count that place twice in
    // uses.
    for (int first : {0, 3})
        if (SamePlace(v[first]->position, v[first + 1]->position) ||
            SamePlace(v[first]->position, v[first + 2]->position) ||
            SamePlace(v[first + 1]->position, v[first + 2]->position))
            return std::nullopt;
    std::array<const DrawVertex*, 4> unique{};
    std::array<int, 4> uses{};
    int count = 0;
    for (int i = 0; i < 6; ++i)
    {
        int at = 0;
        // Looks for the place among those already seen; ending at count means it is new.
        while (at < count && !SamePlace(unique[at]->position, v[i]->position))
            ++at;
        if (at == count)
        {
            // A fifth distinct place can't belong to a rectangle.
            if (count == 4)
                return std::nullopt;
            unique[count++] = v[i];
        }
        else if (!SameVertex(*unique[at], *v[i]))
            return std::nullopt;
        ++uses[at];
    }
    if (count != 4)
        return std::nullopt;
    float x0 = unique[0]->position.x, x1 = x0, y0 = unique[0]->position.y, y1 = y0;
    for (const DrawVertex* corner : unique)
    {
        x0 = std::fmin(x0, corner->position.x);
        x1 = std::fmax(x1, corner->position.x);
        y0 = std::fmin(y0, corner->position.y);
        y1 = std::fmax(y1, corner->position.y);
    }
    // Too thin to tell left from right or bottom from top by tolerance, so the slots below would
    // be ambiguous.
    if (x1 - x0 <= POSITION_TOLERANCE || y1 - y0 <= POSITION_TOLERANCE)
        return std::nullopt;
    Corners corners{};
    std::array<int, 4> cornerUses{};
    for (int i = 0; i < 4; ++i)
    {
        const Vector2& at = unique[i]->position;
        bool right = Near(at.x, x1, POSITION_TOLERANCE);
        bool top = Near(at.y, y1, POSITION_TOLERANCE);
        if ((!right && !Near(at.x, x0, POSITION_TOLERANCE)) || (!top && !Near(at.y, y0, POSITION_TOLERANCE)))
            return std::nullopt;
        // Right adds 1 and top adds 2, which gives the order of Corners: the upper left corner is
        // 0 + 2 = 2.
        int slot = (right ? 1 : 0) + (top ? 2 : 0);
        // Two places in one slot mean another slot stays empty. Passing this four times proves
        // that every corner is filled.
        if (corners[slot])
            return std::nullopt;
        corners[slot] = unique[i];
        cornerUses[slot] = uses[i];
    }
    // Each triangle holds three corners, so two are shared; they must be opposite corners (a diagonal),
    // or the triangles overlap and leave a corner bare.
    bool mainDiagonal = cornerUses[0] == 2 && cornerUses[3] == 2 && cornerUses[1] == 1 && cornerUses[2] == 1;
    // Example: triangles (0, 1, 2) and (2, 1, 3) use slots 1 and 2 twice, 0 and 3 once.
    bool otherDiagonal = cornerUses[1] == 2 && cornerUses[2] == 2 && cornerUses[0] == 1 && cornerUses[3] == 1;
    if (!mainDiagonal && !otherDiagonal)
        return std::nullopt;
    return corners;
}

} // namespace

std::optional<QuadMapping> QuadMapping::Find(const DrawVertex* const (&corners)[6])
{
    std::optional<Corners> found = FindCorners(corners);
    if (!found)
        return std::nullopt;
    const Corners& c = *found;
    Color32 color(c[0]->color);
    for (const DrawVertex* corner : c)
        if (!(Color32(corner->color) == color))
            return std::nullopt;
    Vector2 p = c[0]->uv, q = c[1]->uv, r = c[2]->uv, s = c[3]->uv;
    Vector2 alongX = q - p, alongY = r - p;
    // The fourth corner must complete the parallelogram of the other three. Otherwise the two
    // triangles would stretch the picture differently.
    if (!Near(s.x, q.x + r.x - p.x, UV_TOLERANCE) || !Near(s.y, q.y + r.y - p.y, UV_TOLERANCE))
        return std::nullopt;
    QuadMapping mapping;
    // Straight: u changes only along x and v only along y. The non-zero tests reject a picture
    // squeezed to a line.
    bool straight = Near(alongX.y, 0, UV_TOLERANCE) && Near(alongY.x, 0, UV_TOLERANCE) &&
                    !Near(alongX.x, 0, UV_TOLERANCE) && !Near(alongY.y, 0, UV_TOLERANCE);
    // Crossed: u follows y and v follows x, as after a quarter turn.
    bool crossed = Near(alongX.x, 0, UV_TOLERANCE) && Near(alongY.y, 0, UV_TOLERANCE) &&
                   !Near(alongX.y, 0, UV_TOLERANCE) && !Near(alongY.x, 0, UV_TOLERANCE);
    // A flip is set when u or v falls along the axis it follows; for crossed, u is therefore read
    // from alongY.
    if (straight)
        mapping.orientation = {false, alongX.x < 0, alongY.y < 0};
    else if (crossed)
        mapping.orientation = {true, alongY.x < 0, alongX.y < 0};
    else
        return std::nullopt;
    mapping.destination =
        Rect::MinMaxRect(c[0]->position.x, c[0]->position.y, c[3]->position.x, c[3]->position.y);
    // p and s are opposite corners, so their minimum and maximum span the source whichever way it
    // is flipped.
    mapping.source =
        Rect::MinMaxRect(std::fmin(p.x, s.x), std::fmin(p.y, s.y), std::fmax(p.x, s.x), std::fmax(p.y, s.y));
    mapping.color = c[0]->color;
    return mapping;
}

// Works in fractions of the destination. With x from 0 to 100 and visible starting at 25, s runs
// from 0.25 to 1; under flipU that becomes 0 to 0.75 of the source's width. The destination must
// not be empty, as its size is a divisor.
QuadMapping QuadMapping::Cut(const Rect& visible) const
{
    Rect part = Rect::MinMaxRect(
        std::fmax(destination.XMin(), visible.XMin()), std::fmax(destination.YMin(), visible.YMin()),
        std::fmin(destination.XMax(), visible.XMax()), std::fmin(destination.YMax(), visible.YMax()));
    // The part's span across the destination (s, t), then the source's (a, b) as the orientation lays it.
    float s0 = (part.XMin() - destination.x) / destination.width;
    float s1 = (part.XMax() - destination.x) / destination.width;
    float t0 = (part.YMin() - destination.y) / destination.height;
    float t1 = (part.YMax() - destination.y) / destination.height;
    // When transposed, the source's u follows the destination's y, so the two spans trade places.
    float a0 = orientation.transpose ? t0 : s0, a1 = orientation.transpose ? t1 : s1;
    float b0 = orientation.transpose ? s0 : t0, b1 = orientation.transpose ? s1 : t1;
    // Mirroring also swaps the ends, which keeps a0 below a1. The pair holds both results before
    // either variable is overwritten.
    if (orientation.flipU)
        std::tie(a0, a1) = std::pair(1 - a1, 1 - a0);
    if (orientation.flipV)
        std::tie(b0, b1) = std::pair(1 - b1, 1 - b0);
    QuadMapping cut = *this;
    cut.destination = part;
    cut.source = Rect::MinMaxRect(source.x + a0 * source.width, source.y + b0 * source.height,
                                  source.x + a1 * source.width, source.y + b1 * source.height);
    return cut;
}

std::optional<std::array<const DrawVertex*, 4>>
QuadMapping::RectangleCorners(const DrawVertex* const (&corners)[6])
{
    std::optional<Corners> found = FindCorners(corners);
    if (!found)
        return std::nullopt;
    // Slots 2 and 3 trade places, turning row order into a walk round the edge.
    return std::array<const DrawVertex*, 4>{(*found)[0], (*found)[1], (*found)[3], (*found)[2]};
}

} // namespace Engine
