/*
 * Checks where the fixed, constrained and dynamic grids put their children, with cells measured
 * from the group's top left corner. A test builds a group, adds the grid, changes settings and
 * reads the cells back. Several tests read them straight after a setter, which therefore has to
 * lay out by itself; others call Rebuild first. Group sizes are chosen so that cell sizes come out
 * as round numbers once the spacing is taken off.
 */
#include "LayoutFixture.h"

#include "framework/ui/layout/ParentLayoutNotifier.h"
#include "framework/ui/layout/XDynamicGrid.h"
#include "framework/ui/layout/XFixedGrid.h"
#include "framework/ui/layout/XGridLayout.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Zemu::UI::Layout;
using testing::ElementsAre;
using UiTests::Cell;

namespace
{

class XGridsTest : public UiTests::LayoutFixture
{
protected:
    template <class Grid>
    Grid* MakeGrid(float width, float height, int childCount, Engine::Vector2 childSize = {10, 10})
    {
        // The children's own size matters only to the dynamic grid, which keeps it along its
        // stacking direction.
        Group(width, height, std::vector<Engine::Vector2>(static_cast<std::size_t>(childCount), childSize));
        return group->GetSceneObject()->AddComponent<Grid>();
    }
    std::vector<Cell> Cells() const
    {
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < children.size(); ++i)
            cells.push_back(CellOf(i));
        return cells;
    }
};

TEST_F(XGridsTest, AFixedGridFillsFromItsStartCorner)
{
    auto* grid = MakeGrid<XFixedGrid>(200, 100, 3);
    // Two columns and two rows split 200 x 100 into cells of 100 x 50. From the bottom right, the
    // first line runs leftwards along the bottom and the third child starts the line above.
    grid->SetStartCorner(XFixedGrid::Corner::BottomRight);
    EXPECT_THAT(Cells(), ElementsAre(Cell{100, 50, 100, 50}, Cell{0, 50, 100, 50}, Cell{100, 0, 100, 50}));
    grid->SetFillDirection(XFixedGrid::Direction::Vertical);
    grid->SetStartCorner(XFixedGrid::Corner::TopRight);
    EXPECT_THAT(Cells(), ElementsAre(Cell{100, 0, 100, 50}, Cell{100, 50, 100, 50}, Cell{0, 0, 100, 50}));
}

TEST_F(XGridsTest, AFixedGridSpacesItsCellsAndContinuesBeyondItsRectangle)
{
    auto* grid = MakeGrid<XFixedGrid>(210, 105, 5);
    // Spacing is taken off before dividing: (210 - 10) / 2 = 100 and (105 - 5) / 2 = 50. The fifth
    // child opens a third line at 2 * (50 + 5) = 110, below the group's height of 105, and keeps
    // the cell size.
    grid->SetPixelSpacing({10, 5});
    Rebuild();
    EXPECT_THAT(Cells(), ElementsAre(Cell{0, 0, 100, 50}, Cell{110, 0, 100, 50}, Cell{0, 55, 100, 50},
                                     Cell{110, 55, 100, 50}, Cell{0, 110, 100, 50}));
}

TEST_F(XGridsTest, AFixedGridSkipsInactiveChildrenAndKeepsAtLeastOneColumn)
{
    auto* grid = MakeGrid<XFixedGrid>(200, 100, 3);
    // The inactive child takes up no cell, so the third child moves into the second one.
    children[1]->GetSceneObject()->SetActive(false);
    Rebuild();
    EXPECT_EQ(CellOf(2), (Cell{100, 0, 100, 50}));
    // Zero is raised to one column. The cells then span the full width of 200, and the second
    // active child drops to the next line at 50.
    grid->SetColumnAmount(0);
    EXPECT_EQ(grid->ColumnAmount(), 1);
    EXPECT_EQ(CellOf(2), (Cell{0, 50, 200, 50}));
    EXPECT_EQ(grid->PreferredHeight(), 100);
}

struct LastLineCase
{
    const char* name;
    XGridLayout::LastElementsHandling handling;
    Cell fifth;
};

class XGridLayoutLastLine : public XGridsTest, public testing::WithParamInterface<LastLineCase>
{
};

TEST_P(XGridLayoutLastLine, TreatsTheIncompleteLastLine)
{
    Group(210, 170, std::vector<Engine::Vector2>(5, {10, 10}));
    group->GetSceneObject()->SetActive(false);
    auto* grid = group->GetSceneObject()->AddComponent<XGridLayout>();
    // Written while the group is inactive, so the grid is enabled with the handling already
    // chosen.
    StoredFields::SetField(grid, "_lastElementsHandling", GetParam().handling);
    group->GetSceneObject()->SetActive(true);
    grid->SetPixelSpacing({10, 10});
    // Five children in two columns need three lines: (210 - 10) / 2 = 100 wide and (170 - 20) / 3
    // = 50 high. The fourth child is in a full line, so the handling must not touch it.
    EXPECT_EQ(CellOf(3), (Cell{110, 60, 100, 50}));
    EXPECT_EQ(CellOf(4), GetParam().fifth);
}

// The last line starts at 2 * (50 + 10) = 120. Center leaves (210 - 100) / 2 = 55 on each side,
// and Fill widens the single child to the whole 210.
INSTANTIATE_TEST_SUITE_P(
    EveryHandling, XGridLayoutLastLine,
    testing::Values(LastLineCase{"Default", XGridLayout::LastElementsHandling::Default, {0, 120, 100, 50}},
                    LastLineCase{"Center", XGridLayout::LastElementsHandling::Center, {55, 120, 100, 50}},
                    LastLineCase{"Fill", XGridLayout::LastElementsHandling::Fill, {0, 120, 210, 50}}),
    [](const testing::TestParamInfo<LastLineCase>& test) { return std::string(test.param.name); });

TEST_F(XGridsTest, AGridLayoutWithoutEnforcingItsCountUsesNoMoreColumnsThanChildren)
{
    auto* grid = MakeGrid<XGridLayout>(300, 100, 3);
    grid->SetConstraintAmount(4);
    EXPECT_EQ(grid->GetDistribution(3), Engine::Vector2Int(4, 1));
    // Without enforcement the three children limit the four columns to three.
    StoredFields::SetField(grid, "_enforceConstraint", false);
    EXPECT_EQ(grid->GetDistribution(3), Engine::Vector2Int(3, 1));
    grid->SetConstraint(XGridLayout::Constraints::Rows);
    // The result fits an amount of 3, not the 4 set above: seven elements in three rows need 7 /
    // 3, rounded up to 3 columns.
    EXPECT_EQ(grid->GetDistribution(7), Engine::Vector2Int(3, 3));
    grid->SetConstraint(XGridLayout::Constraints::Columns);
    EXPECT_THAT(Cells(), ElementsAre(Cell{0, 0, 100, 100}, Cell{100, 0, 100, 100}, Cell{200, 0, 100, 100}));
}

TEST_F(XGridsTest, AGridLayoutFillsDownColumnsFirst)
{
    auto* grid = MakeGrid<XGridLayout>(200, 100, 3);
    // Two rows for three children make two columns, and filling downwards puts the second child
    // below the first.
    grid->SetConstraint(XGridLayout::Constraints::Rows);
    grid->SetFillDirection(XGridLayout::Direction::Vertical);
    EXPECT_THAT(Cells(), ElementsAre(Cell{0, 0, 100, 50}, Cell{0, 50, 100, 50}, Cell{100, 0, 100, 50}));
}

TEST_F(XGridsTest, ADynamicGridStacksChildrenOfTheirOwnHeightAlignedOrByColumn)
{
    Group(100, 10, {{10, 10}, {10, 30}, {10, 20}});
    auto* grid = group->GetSceneObject()->AddComponent<XDynamicGrid>();
    // Aligned lines are as high as their tallest child, so the second one starts at 30 + 5 = 35
    // and the grid prefers 35 + 20 = 55.
    grid->SetPixelSpacing({0, 5});
    EXPECT_THAT(Cells(), ElementsAre(Cell{0, 0, 50, 10}, Cell{50, 0, 50, 30}, Cell{0, 35, 50, 20}));
    EXPECT_EQ(grid->PreferredHeight(), 55);
    EXPECT_EQ(grid->MinWidth(), 640);
    // Unaligned, each column stacks on its own: the third child follows the first at 10 + 5 = 15,
    // and the longer column ends at 15 + 20 = 35.
    grid->SetKeepAligned(false);
    EXPECT_EQ(CellOf(2), (Cell{0, 15, 50, 20}));
    EXPECT_EQ(grid->PreferredHeight(), 35);
}

TEST_F(XGridsTest, AHorizontalDynamicGridStacksChildrenOfTheirOwnWidthInRows)
{
    Group(10, 100, {});
    auto* grid = group->GetSceneObject()->AddComponent<XDynamicGrid>();
    grid->SetPixelSpacing({5, 0});
    grid->SetDirection(Zemu::LayoutDirection::Horizontal);
    // The children are added by hand, so they must go into the fixture's list for Cells to see
    // them.
    for (float width : {10.0f, 30.0f, 20.0f})
        children.push_back(Support::PlaceRect("C", group->GetSceneObject(), 0, 0, width, 10));
    Rebuild();
    // The same stacking turned sideways: two rows of 50, and the second column starts after the
    // widest child, at 30 + 5 = 35.
    EXPECT_THAT(Cells(), ElementsAre(Cell{0, 0, 10, 50}, Cell{0, 50, 30, 50}, Cell{35, 0, 20, 50}));
    EXPECT_EQ(grid->PreferredWidth(), 55);
}

TEST_F(XGridsTest, ADynamicGridWithoutChildrenChangesNothing)
{
    auto* grid = MakeGrid<XDynamicGrid>(100, 40, 0);
    grid->SetConstraintAmount(3);
    Rebuild();
    EXPECT_EQ(grid->PreferredHeight(), 0);
    EXPECT_EQ(group->SizeDelta(), Engine::Vector2(100, 40));
}

TEST_F(XGridsTest, TheParentLayoutNotifierMakesTheParentLayOutWhenEnabled)
{
    auto* grid = MakeGrid<XFixedGrid>(200, 100, 2);
    Rebuild();
    Engine::SceneObject* child = children[1]->GetSceneObject();
    child->SetActive(false);
    auto* notifier = child->AddComponent<ParentLayoutNotifier>();
    // Moves the child far off its cell, so that only a new layout can bring it back to x 100.
    children[1]->SetAnchoredPosition({400, 400});
    EXPECT_EQ(notifier->Layouts().size(), 0u);
    child->SetActive(true);
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(notifier->Layouts().size(), 1u);
    EXPECT_EQ(notifier->Layouts()[0].Get(), grid);
    EXPECT_EQ(CellOf(1), (Cell{100, 0, 100, 50}));
}

} // namespace
