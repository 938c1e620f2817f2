/*
 * Checks the layout components by building small trees of rect transforms, drawing a frame and
 * comparing the resulting rectangles with sums worked out by hand. Element makes children with
 * chosen layout sizes, while ExpectRect converts a rectangle to its parent's space through
 * InParent and compares it within a tolerance. Group and content fitter tests draw a frame after a
 * change before they read positions, since the layout is brought up to date there. The aspect
 * fitter test reads its sizes straight after the setters, without a frame.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace Engine;

class LayoutTest : public Support::UiFixture
{
protected:
    /// A child of parent with a layout element of the given sizes (-1 says nothing).
    RectTransform* Element(SceneObject* parent, float minWidth, float preferredWidth, float flexibleWidth,
                           float preferredHeight = -1)
    {
        // The 10 x 10 size is a placeholder that the controlling group overwrites. A test that
        // sees 10 in a result has a group that did not drive that axis.
        RectTransform* rect = Place("Element", 0, 0, 10, 10, parent);
        auto* element = rect->GetSceneObject()->AddComponent<LayoutElement>();
        element->SetMinWidth(minWidth);
        element->SetPreferredWidth(preferredWidth);
        element->SetFlexibleWidth(flexibleWidth);
        element->SetPreferredHeight(preferredHeight);
        return rect;
    }
    /// rect's rectangle in its parent's space (the parents here have their origin at their lower-left
    /// corner).
    static Rect InParent(const RectTransform* rect)
    {
        // Rect() is measured from the pivot, so adding the local position moves it into the
        // parent's space. Rotation and scale are left out, so this holds for unturned, unscaled
        // children.
        Rect own = rect->Rect();
        Vector3 at = rect->LocalPosition();
        return {own.x + at.x, own.y + at.y, own.width, own.height};
    }
    static void ExpectRect(const RectTransform* rect, const Rect& expected)
    {
        Rect actual = InParent(rect);
        EXPECT_THAT(actual.Position(), IsNear(expected.Position(), 1e-3f)) << rect->GetSceneObject()->Name();
        EXPECT_THAT(actual.Size(), IsNear(expected.Size(), 1e-3f)) << rect->GetSceneObject()->Name();
    }
};

// Of the 300 units, 20 go to padding and 20 to the two gaps, which leaves 260 for children that
// prefer 50 + 60 + 40 = 150. The remaining 110 is split by flexible weight, 1 to 2.
TEST_F(LayoutTest, AHorizontalGroupGivesFixedPreferredAndFlexibleChildrenTheirShare)
{
    RectTransform* group = Place("Group", 0, 0, 300, 100);
    auto* layout = group->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(10);
    // With forced expansion on, the fixed child could claim part of the spare width too, and its
    // weight of 0 would not be what is tested.
    layout->SetChildForceExpandWidth(false);
    RectTransform* fixed = Element(group->GetSceneObject(), 50, 50, 0);
    RectTransform* one = Element(group->GetSceneObject(), -1, 60, 1);
    RectTransform* two = Element(group->GetSceneObject(), -1, 40, 2);
    DrawFrame();
    // 110 units left over: a third to the first flexible child, two thirds to the second.
    ExpectRect(fixed, {10, 5, 50, 90});
    // The child starts at 10 + 50 + 10 = 70, after the padding, the fixed child and one gap. The
    // next one starts a width and a gap later, at 70 + 60 + 110/3 + 10.
    ExpectRect(one, {70, 5, 60 + 110.0f / 3, 90});
    ExpectRect(two, {140 + 110.0f / 3, 5, 40 + 220.0f / 3, 90});
    // The group reports its children's 150 plus 20 of padding and 20 of spacing. Its flexible
    // width is the sum of the weights, 0 + 1 + 2.
    EXPECT_EQ(layout->PreferredWidth(), 190);
    EXPECT_EQ(layout->FlexibleWidth(), 3);
    EXPECT_EQ(fixed->DrivenPropertiesBy(layout), DrivenTransformProperties::Anchors |
                                                     DrivenTransformProperties::AnchoredPosition |
                                                     DrivenTransformProperties::SizeDelta);

    // Squeezed below the preferred sizes, children shrink towards their minimum.
    group->SetSizeDelta({140, 100});
    DrawFrame();
    ExpectRect(fixed, {10, 5, 50, 90});
    // The fixed child has a minimum equal to its preferred 50 and cannot shrink, so the other two
    // share the 50 that is left. The test pins their sum, not how they divide it.
    EXPECT_NEAR(InParent(one).width + InParent(two).width, 140 - 20 - 20 - 50, 1e-3f);
}

// Heights stay the children's own because height control is off, while their width of 20 is
// stretched to the group's 100. Contents of 40 + 5 + 60 = 105 in 300 leave 195, so centring puts
// 97.5 above and below.
TEST_F(LayoutTest, AVerticalGroupStacksChildrenOfTheirOwnHeightByItsAlignment)
{
    RectTransform* group = Place("Group", 0, 0, 100, 300);
    auto* layout = group->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(5);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* first = Place("First", 0, 0, 20, 40, group->GetSceneObject());
    RectTransform* second = Place("Second", 0, 0, 20, 60, group->GetSceneObject());
    DrawFrame();
    // Children stack from the top while y grows upwards: the first one's top is 300 - 97.5 = 202.5
    // and its lower edge 40 below that, at 162.5.
    ExpectRect(first, {0, 162.5f, 100, 40});
    ExpectRect(second, {0, 97.5f, 100, 60});

    layout->SetReverseArrangement(true);
    DrawFrame();
    // Reversed, the second child takes the top place, so its lower edge is 202.5 - 60 = 142.5.
    ExpectRect(second, {0, 142.5f, 100, 60});
    // A child that ignores layout keeps its place and takes none.
    first->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    DrawFrame();
    // Alone in the group, the child is centred at (300 - 60) / 2 = 120. The gap goes along with
    // the ignored child.
    ExpectRect(second, {0, 120, 100, 60});
}

// Five cells in two columns make three rows. The columns start at x = 10 and 10 + 100 + 10 = 120,
// and the rows have their lower edges at y = 140, 80 and 20, counted down from the top padding.
TEST_F(LayoutTest, AGridPlacesCellsFromItsStartCorner)
{
    RectTransform* group = Place("Grid", 0, 0, 230, 200);
    auto* grid = group->GetSceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Place("Cell", 0, 0, 5, 5, group->GetSceneObject()));
    DrawFrame();
    ExpectRect(cells[0], {10, 140, 100, 50});
    ExpectRect(cells[1], {120, 140, 100, 50});
    ExpectRect(cells[4], {10, 20, 100, 50});
    // Each row counts 50 plus a gap of 10, and the gap after the last row is taken off again: 10 +
    // 180 - 10 + 10 = 190.
    EXPECT_EQ(grid->PreferredHeight(), 10 + 60 * 3 - 10 + 10);

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    DrawFrame();
    // From the lower right, cells fill leftwards and then upwards, so the fifth cell is alone in
    // the third row up, on the right.
    ExpectRect(cells[0], {120, 20, 100, 50});
    ExpectRect(cells[4], {120, 140, 100, 50});
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    DrawFrame();
    // On the vertical axis the second cell goes above the first, in the same column, instead of
    // beside it.
    ExpectRect(cells[1], {120, 80, 100, 50});
}

// Besides the fitted height, this guards the cost of layout: a quiet frame must rebuild nothing,
// and one change must lead to one rebuild even though the group and its fitter both take part.
TEST_F(LayoutTest, AFitterSizesItsGroupToItsContentOnceAChange)
{
    RectTransform* list = Place("List", 0, 0, 150, 10);
    auto* layout = list->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 10, 10});
    layout->SetSpacing(5);
    layout->SetChildForceExpandHeight(false);
    auto* fitter = list->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        Element(list->GetSceneObject(), -1, -1, -1, 30);
    DrawFrame();
    EXPECT_EQ(list->Rect().height, 10 + 3 * 30 + 2 * 5 + 10);
    EXPECT_EQ(list->DrivenPropertiesBy(fitter), DrivenTransformProperties::SizeDeltaY);
    DrawFrame();
    EXPECT_EQ(ui().LayoutRebuilds(), 0);

    Element(list->GetSceneObject(), -1, -1, -1, 30);
    DrawFrame();
    EXPECT_EQ(ui().LayoutRebuilds(), 1);
    // One more child adds its 30 and a gap of 5 to the earlier 120.
    EXPECT_EQ(list->Rect().height, 155);
    DrawFrame();
    EXPECT_EQ(ui().LayoutRebuilds(), 0);

    // A label sizes its row by its text, once its text changes.
    RectTransform* row = Place("Row", 0, 0, 10, 10, list->GetSceneObject());
    auto* label = row->GetSceneObject()->AddComponent<RichTextLabel>();
    label->SetFontSize(20);
    label->SetText("one\ntwo");
    DrawFrame();
    float twoLines = InParent(row).height;
    // The label is measured at 130 because that is the width the list gives its rows, 150 less 10
    // of padding on each side.
    EXPECT_NEAR(twoLines, label->MeasureHeight(130), 1e-3f);
    label->SetText("one\ntwo\nthree");
    DrawFrame();
    EXPECT_EQ(ui().LayoutRebuilds(), 1);
    // Three lines against two give a factor of 1.5. The tolerance of a whole unit leaves room for
    // heights that are not exactly proportional to the line count.
    EXPECT_NEAR(InParent(row).height, twoLines * 1.5f, 1);
    EXPECT_TRUE(LayoutRebuilder::IsRebuildingLayout() == false);
}

// For a square in a 200 x 100 parent, fitting inside is bound by the shorter side and gives 100 x
// 100, while covering is bound by the longer side and gives 200 x 200.
TEST_F(LayoutTest, AnAspectFitterFitsInsideOrCoversItsParent)
{
    RectTransform* parent = Place("Parent", 0, 0, 200, 100);
    RectTransform* picture = Place("Picture", 0, 0, 10, 10, parent->GetSceneObject());
    picture->SetPivot({0.5f, 0.5f});
    auto* fitter = picture->GetSceneObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(1);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    EXPECT_THAT(picture->Rect().Size(), IsNear(Vector2(100, 100)));
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_THAT(picture->Rect().Size(), IsNear(Vector2(200, 200)));
    fitter->SetAspectRatio(2);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    // Height follows width divided by the ratio of 2. The comparison uses the current width, so it
    // does not depend on what the earlier modes left behind.
    EXPECT_NEAR(picture->Rect().height, picture->Rect().width / 2, 1e-3f);
}

} // namespace
