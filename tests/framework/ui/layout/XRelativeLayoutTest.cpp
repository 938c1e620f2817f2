/*
 * Checks a layout that divides a group's width among its children by ranges between 0 and 1.
 * MakeLayout writes the ranges and both switches while the group is inactive, then activates and
 * rebuilds it. A pass may also rewrite the stored ranges to suit the switches and the number of
 * children, so the tests compare Distribution as well as the cells. Without gaps the ranges are
 * chained and padding and spacing count; with gaps each range stands for itself.
 */
#include "LayoutFixture.h"

#include "framework/ui/layout/XRelativeLayout.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testing::ElementsAre;
using UiTests::Cell;
using Zemu::FloatRange;
using Zemu::UI::Layout::XRelativeLayout;

namespace
{

// Boundaries such as a third come out of float arithmetic, so both ends are compared with a
// tolerance.
MATCHER_P2(RangeIs, min, max, "")
{
    return std::abs(arg.Min() - min) < 1e-5f && std::abs(arg.Max() - max) < 1e-5f;
}

class XRelativeLayoutTest : public UiTests::LayoutFixture
{
protected:
    /// A group of width x 50 with count children and the layout, configured before it is created, laid out.
    XRelativeLayout* MakeLayout(float width, int count, std::vector<FloatRange> ranges,
                                bool allowGaps = false, bool matchChildAmount = true)
    {
        Group(width, 50, std::vector<Engine::Vector2>(static_cast<std::size_t>(count), {10, 10}));
        group->GetSceneObject()->SetActive(false);
        auto* layout = group->GetSceneObject()->AddComponent<XRelativeLayout>();
        StoredFields::SetField(layout, "_distribution", ranges);
        StoredFields::SetField(layout, "_allowGaps", allowGaps);
        StoredFields::SetField(layout, "_matchChildAmount", matchChildAmount);
        group->GetSceneObject()->SetActive(true);
        Rebuild();
        return layout;
    }
};

TEST_F(XRelativeLayoutTest, WithoutGapsChildrenFollowEachOtherInsideThePaddingWithSpacing)
{
    // Padding and spacing come off first: 225 - 20 - 5 = 200, or 100 per half. The second child
    // starts at 10 + 100 + 5 = 115, and the height is 50 - 4 - 6 = 40.
    XRelativeLayout* layout = MakeLayout(225, 2, {{0, 0.5f}, {0.5f, 1}});
    layout->SetPixelSpacing(5);
    layout->SetPixelPadding(std::make_shared<Engine::RectOffset>(Engine::RectOffset{10, 10, 4, 6}));
    Rebuild();
    EXPECT_EQ(CellOf(0), (Cell{10, 4, 100, 40}));
    EXPECT_EQ(CellOf(1), (Cell{115, 4, 100, 40}));
    EXPECT_EQ(layout->PreferredHeight(), 50);
}

TEST_F(XRelativeLayoutTest, WithGapsEachRangeGivesStartAndEndAndPaddingPlaysNoPart)
{
    XRelativeLayout* layout = MakeLayout(200, 2, {{0.1f, 0.3f}, {0.6f, 1}}, true);
    layout->SetPixelPadding(std::make_shared<Engine::RectOffset>(Engine::RectOffset{10, 10, 4, 6}));
    // The ranges apply to the whole width of 200: 0.1 to 0.3 gives start 20 and width 40, and 0.6
    // to 1 gives 120 and 80, whatever the padding and spacing.
    StoredFields::SetField(layout, "_pixelSpacing", 5.0f);
    Rebuild();
    EXPECT_EQ(CellOf(0), (Cell{20, 0, 40, 50}));
    EXPECT_EQ(CellOf(1), (Cell{120, 0, 80, 50}));
    EXPECT_THAT(layout->Distribution(), ElementsAre(RangeIs(0.1f, 0.3f), RangeIs(0.6f, 1)));
}

TEST_F(XRelativeLayoutTest, APassChainsTheRangesWithoutGapsAndRemovesOverlapsWithGaps)
{
    // Chaining keeps the inner end 0.5, starts the next range there and pulls the outer ends to 0
    // and 1.
    XRelativeLayout* chained = MakeLayout(100, 2, {{0.2f, 0.5f}, {0.4f, 0.9f}});
    EXPECT_THAT(chained->Distribution(), ElementsAre(RangeIs(0, 0.5f), RangeIs(0.5f, 1)));
    // The second range lies inside the first, so both its ends move to 0.5 and it becomes empty.
    // The gap before the third range remains.
    XRelativeLayout* gapped = MakeLayout(100, 3, {{0.2f, 0.5f}, {0.4f, 0.45f}, {0.7f, 0.8f}}, true);
    EXPECT_THAT(gapped->Distribution(),
                ElementsAre(RangeIs(0.2f, 0.5f), RangeIs(0.5f, 0.5f), RangeIs(0.7f, 0.8f)));
}

TEST_F(XRelativeLayoutTest, MatchingTheChildCountSplitsTheLastRangeOrDropsSurplusOnes)
{
    // Two ranges are missing for three children, so the only one is split into equal thirds; the
    // last child gets 30 of the 90 units.
    XRelativeLayout* split = MakeLayout(90, 3, {{0, 1}});
    EXPECT_THAT(split->Distribution(),
                ElementsAre(RangeIs(0, 1.0f / 3), RangeIs(1.0f / 3, 2.0f / 3), RangeIs(2.0f / 3, 1)));
    EXPECT_EQ(CellOf(2), (Cell{60, 0, 30, 50}));
    // The two surplus ranges are dropped, and the last one kept is extended to 1 so that the width
    // stays filled.
    XRelativeLayout* dropped = MakeLayout(90, 2, {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}});
    EXPECT_THAT(dropped->Distribution(), ElementsAre(RangeIs(0, 0.25f), RangeIs(0.25f, 1)));
}

TEST_F(XRelativeLayoutTest, WithoutMatchingChildrenBeyondTheRangesStayWhereTheyAre)
{
    MakeLayout(100, 2, {{0, 1}}, false, false);
    EXPECT_EQ(CellOf(0), (Cell{0, 0, 100, 50}));
    // The second child has no range and keeps its placement at the bottom left: 50 - 10 leaves 40
    // above it.
    EXPECT_EQ(CellOf(1), (Cell{0, 40, 10, 10}));
}

TEST_F(XRelativeLayoutTest, SetDistributionReadsBoundariesAndDistributeEvenlyMakesEqualParts)
{
    XRelativeLayout* layout = MakeLayout(100, 3, {{0, 1}});
    // The values are the ends of the ranges, with 0 as the implied first start.
    layout->SetDistribution(std::vector<float>{0.3f, 0.7f, 1});
    EXPECT_THAT(layout->Distribution(), ElementsAre(RangeIs(0, 0.3f), RangeIs(0.3f, 0.7f), RangeIs(0.7f, 1)));
    EXPECT_EQ(CellOf(1), (Cell{30, 0, 40, 50}));
    // An empty list must not leave the layout without ranges.
    layout->SetDistribution(std::vector<float>{});
    EXPECT_EQ(layout->Distribution().size(), 3u);
    // A leading 0 is read as the start and adds no empty range. That leaves two ranges for three
    // children, so the last one is split at 0.75.
    layout->SetDistribution(std::vector<float>{0, 0.5f, 1});
    EXPECT_THAT(layout->Distribution(),
                ElementsAre(RangeIs(0, 0.5f), RangeIs(0.5f, 0.75f), RangeIs(0.75f, 1)));
    Support::PlaceRect("C3", group->GetSceneObject(), 0, 0, 10, 10);
    // The fourth child was placed after the last pass, so the number of parts comes from the
    // group's current children.
    layout->DistributeEvenly();
    EXPECT_THAT(layout->Distribution(), ElementsAre(RangeIs(0, 0.25f), RangeIs(0.25f, 0.5f),
                                                    RangeIs(0.5f, 0.75f), RangeIs(0.75f, 1)));
}

TEST_F(XRelativeLayoutTest, SettingsThatPlayNoPartWithGapsDoNotLayOut)
{
    XRelativeLayout* layout = MakeLayout(200, 2, {{0, 0.5f}, {0.5f, 1}}, true);
    children[0]->SetAnchoredPosition({0, 0});
    // The odd size acts as a marker: a layout pass would overwrite the 7 with a width of 100.
    children[0]->SetSizeDelta({7, 7});
    layout->SetPixelSpacing(5);
    EXPECT_EQ(layout->PixelSpacing(), 5);
    EXPECT_EQ(CellOf(0).width, 7);
    // Setting the value it already has must not lay out either.
    layout->SetAllowGaps(true);
    EXPECT_EQ(CellOf(0).width, 7);
    // Now the stored spacing takes effect: (200 - 5) / 2 = 97.5.
    layout->SetAllowGaps(false);
    EXPECT_EQ(CellOf(0), (Cell{0, 0, 97.5f, 50}));
}

TEST_F(XRelativeLayoutTest, WithoutChildrenTheRangesAreKept)
{
    // With no gaps and matching on, a pass with children would move the first start to 0 and fit
    // the number of ranges. An empty group must not discard the configured ranges.
    XRelativeLayout* layout = MakeLayout(100, 0, {{0.2f, 0.4f}, {0.4f, 0.9f}});
    Rebuild();
    EXPECT_THAT(layout->Distribution(), ElementsAre(RangeIs(0.2f, 0.4f), RangeIs(0.4f, 0.9f)));
}

} // namespace
