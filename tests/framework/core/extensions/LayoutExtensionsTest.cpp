/*
 * Builds grid layouts with a known number of active children and checks the column count, the row
 * count and the index reached by moving through the cells. The row and move checks rest on the
 * column count, so a grid that can't give one is tried in each of the three tests. The fixture's
 * runtime exists before a grid is made and outlives it.
 */
#include "framework/core/extensions/LayoutExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Extensions::LayoutExtensions;
using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;

class LayoutExtensionsTest : public ::testing::Test
{
protected:
    /// A grid of the given width holding active children and one inactive child.
    GridLayoutGroup* MakeGrid(float width, int activeChildren)
    {
        SceneObject* object = SceneObject::Create("grid");
        object->ReplaceTransform<RectTransform>()->SetSizeDelta({width, 100});
        for (int i = 0; i < activeChildren; ++i)
            SceneObject::Create("cell", object);
        // The counts must leave this child out. Most expected values would be the same with it,
        // but seven fixed rows would then need two columns.
        SceneObject::Create("hidden", object)->SetActive(false);
        return object->AddComponent<GridLayoutGroup>();
    }

    Runtime runtime;
};

TEST_F(LayoutExtensionsTest, FlexibleColumnsFitStrictly)
{
    struct Case
    {
        const char* name;
        float width, cellWidth, spacing;
        RectOffset padding;
        int columns;
    };
    // A column counts only if its right edge ends before the usable width does. Three cells of 50
    // with two gaps of 10 need exactly 170, so a width of 170 holds two. Padding comes off first:
    // 120 - 10 - 9 = 101, which again holds two. A cell width plus spacing of zero has no answer
    // and gives -1.
    const Case cases[] = {
        {"a cell filling the rest doesn't count", 100, 50, 0, {}, 1},
        {"a pixel more makes room", 101, 50, 0, {}, 2},
        {"spacing between cells", 170, 50, 10, {}, 2},
        {"padding takes width", 120, 50, 0, {10, 9, 0, 0}, 2},
        {"no cell width", 100, 0, 0, {}, -1},
        {"padding leaves no width", 100, 50, 0, {60, 40, 0, 0}, 0},
        {"a spacing eating the cell", 100, 10, -10, {}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GridLayoutGroup* grid = MakeGrid(c.width, 3);
        grid->SetCellSize({c.cellWidth, 10});
        grid->SetSpacing({c.spacing, 0});
        grid->SetPadding(c.padding);
        EXPECT_EQ(LayoutExtensions::GetColumnAmount(*grid), c.columns);
    }
}

TEST_F(LayoutExtensionsTest, FixedConstraintsGiveTheOtherCountFromTheActiveChildren)
{
    GridLayoutGroup* grid = MakeGrid(100, 7);
    grid->SetConstraint(Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    EXPECT_EQ(LayoutExtensions::GetColumnAmount(*grid), 3);
    // The division rounds up: 7 children in 3 columns need 3 rows, and below, 7 children in 2 rows
    // need 4 columns.
    EXPECT_EQ(LayoutExtensions::GetRowAmount(*grid), 3);

    grid->SetConstraint(Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    EXPECT_EQ(LayoutExtensions::GetColumnAmount(*grid), 4);
    EXPECT_EQ(LayoutExtensions::GetRowAmount(*grid), 2);
    grid->SetConstraintCount(7);
    EXPECT_EQ(LayoutExtensions::GetColumnAmount(*grid), 1);

    // Without a cell width the column count is -1, and the row count must then be 0 and not a
    // negative number.
    grid->SetConstraint(Constraint::Flexible);
    grid->SetCellSize({0, 10});
    EXPECT_EQ(LayoutExtensions::GetRowAmount(*grid), 0);
}

TEST_F(LayoutExtensionsTest, MoveIndexWalksTheCellsOfAGridFilledRowByRow)
{
    struct Case
    {
        Corner corner;
        int start;
        // Positive y points up, so under an upper start corner {0, -1} leads to the next row. A
        // right or lower start corner mirrors x or y.
        Vector2Int movement;
        bool wrapping;
        int expected;
    };
    // 3 columns and 7 active children: rows 0-2, 3-5 and a last row holding only 6.
    const Case cases[] = {
        {Corner::UpperLeft, 6, {1, 0}, false, 6},   {Corner::UpperLeft, 1, {0, -1}, false, 4},
        {Corner::UpperLeft, 4, {0, -1}, false, 4},  {Corner::UpperLeft, 2, {1, 0}, true, 0},
        {Corner::UpperLeft, 2, {0, 1}, true, 5},    {Corner::UpperLeft, 0, {0, -1}, false, 3},
        {Corner::UpperLeft, 3, {0, 1}, false, 0},   {Corner::UpperLeft, 0, {0, 1}, false, 0},
        {Corner::UpperLeft, 0, {0, 1}, true, 6},    {Corner::UpperLeft, 0, {-1, 0}, true, 2},
        {Corner::UpperLeft, 6, {1, 0}, true, 6},    {Corner::UpperLeft, 5, {0, 0}, true, 5},
        {Corner::UpperRight, 1, {1, 0}, false, 0},  {Corner::LowerLeft, 1, {0, 1}, false, 4},
        {Corner::LowerRight, 1, {-1, -1}, true, 5},
    };
    GridLayoutGroup* grid = MakeGrid(100, 7);
    grid->SetConstraint(Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    for (const Case& c : cases)
    {
        grid->SetStartCorner(c.corner);
        EXPECT_EQ(LayoutExtensions::MoveIndex(*grid, c.start, c.movement, c.wrapping), c.expected)
            << "corner " << static_cast<int>(c.corner) << ", start " << c.start << ", movement ("
            << c.movement.x << ", " << c.movement.y << ")" << (c.wrapping ? ", wrapping" : "");
    }

    grid->SetConstraint(Constraint::Flexible);
    grid->SetCellSize({0, 10});
    // With no usable column count the index comes back unchanged, even when wrapping.
    EXPECT_EQ(LayoutExtensions::MoveIndex(*grid, 2, {1, 0}, true), 2);
}

} // namespace
