/*
 * Checks the edge arithmetic of a rectangle stored as position and size, and the point, overlap
 * and normalized queries built on it. The first test applies setters to one rectangle in sequence,
 * so each expectation depends on the calls before it.
 */
#include "engine/math/Rect.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(Rect, EdgeSettersKeepTheOppositeEdge)
{
    Rect rect(1.0f, 2.0f, 10.0f, 20.0f);
    // The right edge stays at 1 + 10 = 11, so moving the left edge to 3 leaves a width of 8.
    rect.SetXMin(3.0f);
    EXPECT_EQ(rect, Rect(3.0f, 2.0f, 8.0f, 20.0f));
    rect.SetYMax(12.0f);
    EXPECT_EQ(rect, Rect(3.0f, 2.0f, 8.0f, 10.0f));
    rect.SetMin({0.0f, 0.0f});
    EXPECT_EQ(rect, Rect(0.0f, 0.0f, 11.0f, 12.0f));
    // Unlike the edge setters, moving the centre keeps the size: 0 - 11 / 2 = -5.5.
    rect.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(rect, Rect(-5.5f, -6.0f, 11.0f, 12.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f), Rect(1.0f, 2.0f, 3.0f, 6.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f).Max(), Vector2(4.0f, 8.0f));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly)
{
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    const Rect rect(0.0f, 0.0f, 4.0f, 2.0f);
    const Case cases[] = {
        {{0.0f, 0.0f}, true},  {{2.0f, 1.0f}, true},   {{4.0f, 1.0f}, false},
        {{2.0f, 2.0f}, false}, {{-0.1f, 1.0f}, false}, {{3.99f, 1.99f}, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    }
    // Negative sizes cover the same area, x 0 to 4 and y 0 to 2, but a point in it counts as
    // inside only when the extra argument is true.
    const Rect inverted(4.0f, 2.0f, -4.0f, -2.0f);
    EXPECT_FALSE(inverted.Contains({2.0f, 1.0f}));
    EXPECT_TRUE(inverted.Contains({2.0f, 1.0f}, true));
    EXPECT_TRUE(rect.Contains(Vector3(1.0f, 1.0f, 99.0f)));
}

TEST(Rect, OverlapsNeedsSharedArea)
{
    const Rect rect(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(rect.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
    // The two share the edge x = 2 but no area, which does not count as overlapping.
    EXPECT_FALSE(rect.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(rect.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(rect.Overlaps(Rect(3.0f, 3.0f, -2.0f, -2.0f)));
    EXPECT_TRUE(rect.Overlaps(Rect(3.0f, 3.0f, -2.0f, -2.0f), true));
}

TEST(Rect, NormalizedCoordinatesAreClamped)
{
    const Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    EXPECT_THAT(Rect::NormalizedToPoint(rect, {0.5f, 0.2f}), IsNear(Vector2(60.0f, 30.0f)));
    EXPECT_THAT(Rect::NormalizedToPoint(rect, {2.0f, -1.0f}), IsNear(Vector2(110.0f, 20.0f)));
    // (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
    EXPECT_THAT(Rect::PointToNormalized(rect, {35.0f, 45.0f}), IsNear(Vector2(0.25f, 0.5f)));
    EXPECT_THAT(Rect::PointToNormalized(rect, {0.0f, 500.0f}), IsNear(Vector2(0.0f, 1.0f)));
    // A rectangle without size must give zero here instead of dividing by its zero width and
    // height.
    EXPECT_THAT(Rect::PointToNormalized(Rect(1.0f, 1.0f, 0.0f, 0.0f), {5.0f, 5.0f}), IsNear(Vector2::Zero()));
}

} // namespace
} // namespace Engine
