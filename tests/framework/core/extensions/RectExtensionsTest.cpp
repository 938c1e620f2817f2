/*
 * Checks the rectangle helpers on plain values: measures per axis, shifted and shrunken copies,
 * splits into strips and grids, and containment. No scene is needed, and the only outside effect
 * checked is the warning for an axis that a rectangle doesn't have. The tests use a y that grows
 * downwards, so a copy above has the smaller y. Most expected values are whole numbers or simple
 * fractions and are compared exactly.
 */
#include "framework/core/extensions/RectExtensions.h"

#include "engine/diagnostics/LogCapture.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using Zemu::Anchor;
using Zemu::Axis;
using Zemu::Extensions::RectExtensions;

TEST(RectExtensions, PerAxisMeasuresAndTheirWarnings)
{
    using Measure = float (*)(const Rect&, Axis);
    struct Case
    {
        const char* name;
        // One pointer type fits all five getters, so each row runs through the same checks.
        Measure measure;
        float x, y;
        const char* warning;
    };
    const Case cases[] = {
        {"position", RectExtensions::GetPosition, 10, 20,
         "Can't get a rect's positon for axis W. Please use X or Y."},
        {"min", RectExtensions::GetMin, 10, 20,
         "Can't get a rect's min positon for axis W. Please use X or Y."},
        {"center", RectExtensions::GetCenter, 25, 40,
         "Can't get a rect's center positon for axis W. Please use X or Y."},
        {"max", RectExtensions::GetMax, 40, 60,
         "Can't get a rect's max positon for axis W. Please use X or Y."},
        {"size", RectExtensions::GetSize, 30, 40, "Can't get a rect's size for axis W. Please use X or Y."},
    };
    const Rect rect(10, 20, 30, 40);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.measure(rect, Axis::X), c.x);
        EXPECT_FLOAT_EQ(c.measure(rect, Axis::Y), c.y);
        // The capture is opened for each case, so the list must hold exactly the one warning of
        // the call below. The whole text is compared, spelling included.
        LogCapture log;
        EXPECT_EQ(c.measure(rect, Axis::W), 0);
        EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(c.warning));
    }
}

TEST(RectExtensions, CopiesAndShrinks)
{
    const Rect rect(10, 20, 30, 40);
    struct Case
    {
        const char* name;
        Rect result, expected;
    };
    // The copies move by the full size plus the spacing: above is 20 - 40 - 2 = -22, and right is
    // 10 + 30 + 2 = 42. Indent moves the left edge and takes the same amount off the width, so the
    // right edge stays at 40. A uniform shrink of 4 is the total per axis, 2 on each side.
    const Case cases[] = {
        {"width", RectExtensions::CopyWithWidth(rect, 5), {10, 20, 5, 40}},
        {"height", RectExtensions::CopyWithHeight(rect, 5), {10, 20, 30, 5}},
        {"size", RectExtensions::CopyWithSize(rect, {1, 2}), {10, 20, 1, 2}},
        {"above", RectExtensions::CopyAbove(rect, 2), {10, -22, 30, 40}},
        {"below", RectExtensions::CopyBelow(rect), {10, 60, 30, 40}},
        {"left", RectExtensions::CopyLeft(rect, 2), {-22, 20, 30, 40}},
        {"right", RectExtensions::CopyRight(rect, 2), {42, 20, 30, 40}},
        {"indent", RectExtensions::Indent(rect, 4), {14, 20, 26, 40}},
        {"uniform shrink", RectExtensions::Shrink(rect, 4.0f), {12, 22, 26, 36}},
        {"padding",
         RectExtensions::Shrink(Rect(0, 0, 100, 100), RectOffset{10, 20, 5, 15}),
         {10, 15, 70, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(RectExtensions, ShrinkKeepsTheNamedPointInPlace)
{
    struct Case
    {
        // The named edge or corner stays where it was: Right moves x by the full 2 so that the
        // right edge remains at 10, while y is centred and moves by half of 4. An unknown value
        // leaves the position alone, like TopLeft.
        Anchor direction;
        float x, y;
    };
    // Shrinking (0, 0, 10, 10) by (2, 4): the size is always (8, 6).
    const Case cases[] = {
        {Anchor::Center, 1, 2},          {Anchor::TopLeft, 0, 0},    {Anchor::Top, 1, 0},
        {Anchor::TopRight, 2, 0},        {Anchor::Right, 2, 2},      {Anchor::BottomRight, 2, 4},
        {Anchor::Bottom, 1, 4},          {Anchor::BottomLeft, 0, 4}, {Anchor::Left, 0, 2},
        {static_cast<Anchor>(42), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectExtensions::Shrink(Rect(0, 0, 10, 10), Vector2(2, 4), c.direction),
                  Rect(c.x, c.y, 8, 6))
            << static_cast<int>(c.direction);
}

TEST(RectExtensions, OneWaySplitsShareTheLengthLeftAfterTheSpacings)
{
    const Rect wide(0, 0, 100, 10);
    // One gap of 10 leaves 90 to share, so each part is 45 wide and the second starts at 45 + 10.
    EXPECT_THAT(RectExtensions::SplitHorizontal(wide, 2, 10),
                ElementsAre(Rect(0, 0, 45, 10), Rect(55, 0, 45, 10)));
    // Zero parts or an empty list of shares gives the whole rectangle back as the single part.
    EXPECT_THAT(RectExtensions::SplitHorizontal(wide, 0), ElementsAre(wide));
    EXPECT_THAT(RectExtensions::SplitHorizontal(wide, std::vector<float>{}), ElementsAre(wide));
    // Shares are used as they are: these leave a gap at the end.
    EXPECT_THAT(RectExtensions::SplitHorizontal(wide, 4, {0.25f, 0.5f}),
                ElementsAre(Rect(0, 0, 24, 10), Rect(28, 0, 48, 10)));

    const Rect tall(5, 0, 10, 60);
    EXPECT_THAT(RectExtensions::SplitVertical(tall, 3),
                ElementsAre(Rect(5, 0, 10, 20), Rect(5, 20, 10, 20), Rect(5, 40, 10, 20)));
    EXPECT_THAT(RectExtensions::SplitVertical(tall, {0.5f, 0.5f}),
                ElementsAre(Rect(5, 0, 10, 30), Rect(5, 30, 10, 30)));

    EXPECT_THAT(RectExtensions::GetEqualPercentages(4), ElementsAre(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_TRUE(RectExtensions::GetEqualPercentages(0).empty());
}

TEST(RectExtensions, GridsAreRowsOfCellsOrNothing)
{
    // Columns come before rows in the arguments, while the result is indexed by row first.
    std::optional<RectExtensions::RectGrid> grid = RectExtensions::SplitIntoGrid(Rect(0, 0, 100, 50), 2, 1);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 1u);
    EXPECT_THAT((*grid)[0], ElementsAre(Rect(0, 0, 50, 50), Rect(50, 0, 50, 50)));

    // Widths share 110 - 10 = 100 and heights share 65 - 5 = 60. The second row starts at 20 + 12
    // + 5 = 37 and is 60 * 0.8 = 48 high.
    grid = RectExtensions::SplitIntoGrid(Rect(10, 20, 110, 65), 10, 5, {0.5f, 0.5f}, {0.2f, 0.8f});
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 2u);
    EXPECT_THAT((*grid)[0], ElementsAre(Rect(10, 20, 50, 12), Rect(70, 20, 50, 12)));
    EXPECT_THAT((*grid)[1], ElementsAre(Rect(10, 37, 50, 48), Rect(70, 37, 50, 48)));

    // Unlike the one-way splits, a grid with no columns or no rows is no grid at all, so callers
    // must test the optional before using it.
    EXPECT_FALSE(RectExtensions::SplitIntoGrid(Rect(0, 0, 100, 50), 0, 2));
    EXPECT_FALSE(
        RectExtensions::SplitIntoGrid(Rect(0, 0, 100, 50), std::vector<float>{0.5f}, std::vector<float>{}));
}

TEST(RectExtensions, PointsContainmentAndEncapsulation)
{
    const Rect rect(0, 0, 10, 10);
    EXPECT_EQ(RectExtensions::ClampPoint(rect, {-5, 20}), Vector2(0, 10));
    EXPECT_EQ(RectExtensions::ClampPoint(rect, {3, 4}), Vector2(3, 4));

    // The far edges are exclusive, so a rectangle doesn't contain itself, while sharing the near
    // edges is allowed.
    EXPECT_FALSE(RectExtensions::Contains(rect, rect));
    EXPECT_TRUE(RectExtensions::Contains(rect, Rect(0, 0, 9, 9)));
    EXPECT_FALSE(RectExtensions::Contains(rect, Rect(-1, 0, 5, 5)));

    // The result spans the smallest and largest edges of both: x from 0 to 25 and y from -5 to 10.
    EXPECT_EQ(RectExtensions::Encapsulated(rect, Rect(5, -5, 20, 5)), Rect(0, -5, 25, 15));
}

} // namespace
