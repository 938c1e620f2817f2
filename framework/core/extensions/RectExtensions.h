#pragma once

#include "framework/core/extensions/Anchor.h"
#include "framework/core/extensions/Axis.h"

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectOffset.h"

#include <optional>
#include <vector>

namespace Zemu::Extensions
{

/// Measures, copies, shrinks and splits of plain rectangles; every operation returns new rectangles.
/// The per-axis getters take X or Y; another axis writes a plain warning ("Can't get a rect's size for
/// axis {0}. Please use X or Y." and alike) and gives 0.
struct RectExtensions
{
    /// Rows of cells, indexed [row][column].
    using RectGrid = std::vector<std::vector<Engine::Rect>>;

    // Per-axis measures
    /// x or y.
    static float GetPosition(const Engine::Rect& rect, Axis axis);
    /// x or y.
    static float GetMin(const Engine::Rect& rect, Axis axis);
    static float GetCenter(const Engine::Rect& rect, Axis axis);
    /// x + width or y + height.
    static float GetMax(const Engine::Rect& rect, Axis axis);
    /// width or height.
    static float GetSize(const Engine::Rect& rect, Axis axis);

    // Copies
    static Engine::Rect CopyWithWidth(const Engine::Rect& rect, float width);
    static Engine::Rect CopyWithHeight(const Engine::Rect& rect, float height);
    static Engine::Rect CopyWithSize(const Engine::Rect& rect, const Engine::Vector2& size);
    /// The same size, at y - height - spacing.
    static Engine::Rect CopyAbove(const Engine::Rect& rect, float spacing = 0.0f);
    /// The same size, at y + height + spacing.
    static Engine::Rect CopyBelow(const Engine::Rect& rect, float spacing = 0.0f);
    /// The same size, at x - width - spacing.
    static Engine::Rect CopyLeft(const Engine::Rect& rect, float spacing = 0.0f);
    /// The same size, at x + width + spacing.
    static Engine::Rect CopyRight(const Engine::Rect& rect, float spacing = 0.0f);

    // Shrinking
    /// x + indent, width - indent.
    static Engine::Rect Indent(const Engine::Rect& rect, float indent);
    /// The size loses amount; the point that direction names stays in place (any other value keeps x and y).
    static Engine::Rect Shrink(const Engine::Rect& rect, const Engine::Vector2& amount,
                               Anchor direction = Anchor::Center);
    static Engine::Rect Shrink(const Engine::Rect& rect, float amount, Anchor direction = Anchor::Center);
    /// Moved in by the padding from each edge (bottom raises the lower edge).
    static Engine::Rect Shrink(const Engine::Rect& rect, const Engine::RectOffset& padding);

    // Splitting
    /// Side by side: each share is a fraction of the width left after the spacings (neither checked nor
    /// normalised). No shares give the rectangle alone.
    static std::vector<Engine::Rect> SplitHorizontal(const Engine::Rect& rect, int spacing,
                                                     const std::vector<float>& widthShares);
    static std::vector<Engine::Rect> SplitHorizontal(const Engine::Rect& rect,
                                                     const std::vector<float>& widthShares);
    /// amount equal shares.
    static std::vector<Engine::Rect> SplitHorizontal(const Engine::Rect& rect, int amount, int spacing = 0);
    /// The same on y and height.
    static std::vector<Engine::Rect> SplitVertical(const Engine::Rect& rect, int spacing,
                                                   const std::vector<float>& heightShares);
    static std::vector<Engine::Rect> SplitVertical(const Engine::Rect& rect,
                                                   const std::vector<float>& heightShares);
    static std::vector<Engine::Rect> SplitVertical(const Engine::Rect& rect, int amount, int spacing = 0);
    /// Rows by the height shares, columns by the width shares; none when either has no shares.
    static std::optional<RectGrid> SplitIntoGrid(const Engine::Rect& rect, int spacingX, int spacingY,
                                                 const std::vector<float>& widthShares,
                                                 const std::vector<float>& heightShares);
    static std::optional<RectGrid> SplitIntoGrid(const Engine::Rect& rect,
                                                 const std::vector<float>& widthShares,
                                                 const std::vector<float>& heightShares);
    static std::optional<RectGrid> SplitIntoGrid(const Engine::Rect& rect, int columns, int rows,
                                                 int spacingX = 0, int spacingY = 0);
    /// amount shares of 1 / amount each; none for an amount of 0 or less.
    static std::vector<float> GetEqualPercentages(int amount);

    // Points and containment
    /// The point clamped into [x min, x max] and [y min, y max].
    static Engine::Vector2 ClampPoint(const Engine::Rect& rect, const Engine::Vector2& point);
    /// True when rect's min and max both lie in self (min <= p < max): a rectangle equal to self is not
    /// contained.
    static bool Contains(const Engine::Rect& self, const Engine::Rect& rect);
    /// The smallest rectangle holding both.
    static Engine::Rect Encapsulated(const Engine::Rect& self, const Engine::Rect& rect);
};

} // namespace Zemu::Extensions
