/*
 * Measures, moves, shrinks and splits rectangles by plain arithmetic on x, y, width and height,
 * without changing its input. The per-axis getters all go through one helper that picks the X or Y
 * value. The splitting functions all end in Split, which divides one axis into parts; the
 * horizontal, vertical and grid versions only add the other axis. Overloads taking an amount turn
 * it into equal shares first, and those without spacing pass 0.
 */
#include "framework/core/extensions/RectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

#include <optional>
#include <string_view>

namespace Zemu::Extensions
{
namespace
{

using Engine::Rect;
using Engine::Vector2;

/// value for X, y value for Y; another axis warns that measure can't be had.
float ByAxis(Axis axis, float xValue, float yValue, std::string_view measure)
{
    // Both values are worked out by the caller beforehand, so this only selects one.
    if (axis == Axis::X)
        return xValue;
    if (axis == Axis::Y)
        return yValue;
    Engine::Log::Warning(
        Engine::Format("Can't get a rect's {0} for axis {1}. Please use X or Y.", measure, axis));
    // The 0 can't be told apart from a measured 0; only the warning shows the difference.
    return 0.0f;
}

/// The length left of length after count - 1 spacings (the product in whole numbers).
float Usable(float length, int spacing, std::size_t count)
{
    // Three parts with spacing 10 in a length of 320 leave 320 - 20 = 300. The count is made
    // signed before the subtraction, so a count of 0 would give -1 and not wrap to a huge number.
    return length - static_cast<float>(spacing * (static_cast<int>(count) - 1));
}

/// Positions and lengths of the parts that shares give of length from start.
struct Part
{
    // The coordinate in the rectangle's own space, with Split's start already added.
    float start;
    float length;
};

std::vector<Part> Split(float start, float length, int spacing, const std::vector<float>& shares)
{
    // Start 10, length 220, spacing 20, shares 0.25 and 0.75: usable is 200, so the parts are 50
    // long at 10 and 150 long at 80, ending at 230, the far edge. Shares that sum to less than 1
    // leave a gap at the end, more than 1 run past it.
    float usable = Usable(length, spacing, shares.size());
    std::vector<Part> parts;
    parts.reserve(shares.size());
    float offset = 0.0f;
    for (float share : shares)
    {
        float part = usable * share;
        parts.push_back({start + offset, part});
        // The offset also moves on after the last part, but nothing reads it then.
        offset += part + static_cast<float>(spacing);
    }
    return parts;
}

} // namespace

float RectExtensions::GetPosition(const Rect& rect, Axis axis)
{
    return ByAxis(axis, rect.x, rect.y, "positon");
}

// Gives the same values as GetPosition; only the wording of the warning differs.
float RectExtensions::GetMin(const Rect& rect, Axis axis)
{
    return ByAxis(axis, rect.x, rect.y, "min positon");
}

float RectExtensions::GetCenter(const Rect& rect, Axis axis)
{
    return ByAxis(axis, rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, "center positon");
}

float RectExtensions::GetMax(const Rect& rect, Axis axis)
{
    return ByAxis(axis, rect.x + rect.width, rect.y + rect.height, "max positon");
}

float RectExtensions::GetSize(const Rect& rect, Axis axis)
{
    return ByAxis(axis, rect.width, rect.height, "size");
}

// The x and y corner stays put in all three size copies, so the far edges move.
Rect RectExtensions::CopyWithWidth(const Rect& rect, float width)
{
    return {rect.x, rect.y, width, rect.height};
}

Rect RectExtensions::CopyWithHeight(const Rect& rect, float height)
{
    return {rect.x, rect.y, rect.width, height};
}

Rect RectExtensions::CopyWithSize(const Rect& rect, const Vector2& size)
{
    return {rect.x, rect.y, size.x, size.y};
}

// Above means a smaller y here, so y is taken to grow downwards; CopyBelow and the anchored Shrink
// follow the same direction.
Rect RectExtensions::CopyAbove(const Rect& rect, float spacing)
{
    return {rect.x, rect.y - rect.height - spacing, rect.width, rect.height};
}

Rect RectExtensions::CopyBelow(const Rect& rect, float spacing)
{
    return {rect.x, rect.y + rect.height + spacing, rect.width, rect.height};
}

Rect RectExtensions::CopyLeft(const Rect& rect, float spacing)
{
    return {rect.x - rect.width - spacing, rect.y, rect.width, rect.height};
}

Rect RectExtensions::CopyRight(const Rect& rect, float spacing)
{
    return {rect.x + rect.width + spacing, rect.y, rect.width, rect.height};
}

// The right edge stays where it is: x 10, width 100 and indent 15 give x 25, width 85, still
// ending at 110.
Rect RectExtensions::Indent(const Rect& rect, float indent)
{
    return {rect.x + indent, rect.y, rect.width - indent, rect.height};
}

Rect RectExtensions::Shrink(const Rect& rect, const Vector2& amount, Anchor direction)
{
    Vector2 half = amount / 2.0f;
    Vector2 move;
    // The size loses the whole amount in every case; move only decides which edge gives way.
    // Taking 20 off a width of 100 moves x by 20 for Right (right edge fixed), by 10 for Center
    // and by 0 for Left. Top keeps y, as y grows downwards.
    switch (direction)
    {
    case Anchor::Center:
        move = half;
        break;
    // Keeps the x and y corner, so move stays at its default, as it does for a value not listed.
    case Anchor::TopLeft:
        break;
    case Anchor::Top:
        move = {half.x, 0.0f};
        break;
    case Anchor::TopRight:
        move = {amount.x, 0.0f};
        break;
    case Anchor::Right:
        move = {amount.x, half.y};
        break;
    case Anchor::BottomRight:
        move = amount;
        break;
    case Anchor::Bottom:
        move = {half.x, amount.y};
        break;
    case Anchor::BottomLeft:
        move = {0.0f, amount.y};
        break;
    case Anchor::Left:
        move = {0.0f, half.y};
        break;
    }
    // Nothing is clamped: an amount larger than the size gives a negative size.
    return {rect.x + move.x, rect.y + move.y, rect.width - amount.x, rect.height - amount.y};
}

Rect RectExtensions::Shrink(const Rect& rect, float amount, Anchor direction)
{
    return Shrink(rect, Vector2(amount, amount), direction);
}

// Here y grows upwards, the other way round from the anchored Shrink: the bottom padding is added
// to y and the top padding only shortens the height.
Rect RectExtensions::Shrink(const Rect& rect, const Engine::RectOffset& padding)
{
    auto left = static_cast<float>(padding.left);
    auto bottom = static_cast<float>(padding.bottom);
    return {rect.x + left, rect.y + bottom, rect.width - left - static_cast<float>(padding.right),
            rect.height - bottom - static_cast<float>(padding.top)};
}

std::vector<Rect> RectExtensions::SplitHorizontal(const Rect& rect, int spacing,
                                                  const std::vector<float>& widthShares)
{
    // Without shares the result is still one rectangle, so callers get at least one element.
    if (widthShares.empty())
        return {rect};
    std::vector<Rect> rects;
    for (const Part& part : Split(rect.x, rect.width, spacing, widthShares))
        rects.emplace_back(part.start, rect.y, part.length, rect.height);
    return rects;
}

std::vector<Rect> RectExtensions::SplitHorizontal(const Rect& rect, const std::vector<float>& widthShares)
{
    return SplitHorizontal(rect, 0, widthShares);
}

std::vector<Rect> RectExtensions::SplitHorizontal(const Rect& rect, int amount, int spacing)
{
    // An amount of 0 or less yields no shares and so returns the rectangle alone.
    return SplitHorizontal(rect, spacing, GetEqualPercentages(amount));
}

std::vector<Rect> RectExtensions::SplitVertical(const Rect& rect, int spacing,
                                                const std::vector<float>& heightShares)
{
    if (heightShares.empty())
        return {rect};
    std::vector<Rect> rects;
    // The first share gets the part with the smallest y, the top one where y grows downwards.
    for (const Part& part : Split(rect.y, rect.height, spacing, heightShares))
        rects.emplace_back(rect.x, part.start, rect.width, part.length);
    return rects;
}

std::vector<Rect> RectExtensions::SplitVertical(const Rect& rect, const std::vector<float>& heightShares)
{
    return SplitVertical(rect, 0, heightShares);
}

std::vector<Rect> RectExtensions::SplitVertical(const Rect& rect, int amount, int spacing)
{
    return SplitVertical(rect, spacing, GetEqualPercentages(amount));
}

std::optional<RectExtensions::RectGrid> RectExtensions::SplitIntoGrid(const Rect& rect, int spacingX,
                                                                      int spacingY,
                                                                      const std::vector<float>& widthShares,
                                                                      const std::vector<float>& heightShares)
{
    // Unlike the one-axis splits, a grid missing shares on either axis gives no value and not the
    // whole rectangle.
    if (widthShares.empty() || heightShares.empty())
        return std::nullopt;
    // The columns don't depend on the row, so they are split once and reused, which also lines the
    // cells up exactly.
    std::vector<Part> columns = Split(rect.x, rect.width, spacingX, widthShares);
    RectGrid grid;
    for (const Part& row : Split(rect.y, rect.height, spacingY, heightShares))
    {
        // The reference stays valid because grid gets no further row until this one is filled.
        std::vector<Rect>& cells = grid.emplace_back();
        for (const Part& column : columns)
            cells.emplace_back(column.start, row.start, column.length, row.length);
    }
    return grid;
}

std::optional<RectExtensions::RectGrid> RectExtensions::SplitIntoGrid(const Rect& rect,
                                                                      const std::vector<float>& widthShares,
                                                                      const std::vector<float>& heightShares)
{
    return SplitIntoGrid(rect, 0, 0, widthShares, heightShares);
}

std::optional<RectExtensions::RectGrid> RectExtensions::SplitIntoGrid(const Rect& rect, int columns, int rows,
                                                                      int spacingX, int spacingY)
{
    return SplitIntoGrid(rect, spacingX, spacingY, GetEqualPercentages(columns), GetEqualPercentages(rows));
}

std::vector<float> RectExtensions::GetEqualPercentages(int amount)
{
    if (amount <= 0)
        return {};
    // Parentheses choose the constructor taking count and value: amount 4 gives four entries of
    // 0.25.
    return std::vector<float>(static_cast<std::size_t>(amount), 1.0f / static_cast<float>(amount));
}

Vector2 RectExtensions::ClampPoint(const Rect& rect, const Vector2& point)
{
    // Both ends are allowed, so a point beyond the far edge lands exactly on it, where Contains no
    // longer counts it as inside.
    return {Engine::Mathf::Clamp(point.x, rect.XMin(), rect.XMax()),
            Engine::Mathf::Clamp(point.y, rect.YMin(), rect.YMax())};
}

bool RectExtensions::Contains(const Rect& self, const Rect& rect)
{
    // Two opposite corners are enough for rectangles aligned to the axes. As the far edge is
    // excluded, 0 to 10 holds 2 to 9 but not 2 to 10.
    return self.Contains(rect.Min()) && self.Contains(rect.Max());
}

Rect RectExtensions::Encapsulated(const Rect& self, const Rect& rect)
{
    // Taken per component: (0, 0) to (10, 10) with (5, -5) to (15, 5) gives (0, -5) to (15, 10).
    // Space between separate rectangles is included.
    Vector2 min = Vector2::Min(self.Min(), rect.Min());
    Vector2 max = Vector2::Max(self.Max(), rect.Max());
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace Zemu::Extensions
