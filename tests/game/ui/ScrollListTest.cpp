/*
 * Drives a selection list by scripted taps, drags and direct calls, then reads the container's
 * height, the selected index and the fixture's count of selections. Items lie ITEM_SPACING apart
 * with the first on the line, so a container y of n * 100 puts item n there. Tests that send
 * pointer input call MakeReady first, because a list just enabled does not take any yet.
 */
#include "game/ui/ScrollList.h"

#include "engine/ui/CanvasGroup.h"
#include "game/menus/PartEntry.h"

#include "game/ui/ListFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Brindlet::UI::ScrollList;

class ScrollListTest : public Support::ListFixture
{
protected:
    /// Presses at pixel and releases a frame later, then runs a frame more.
    void Tap(const Vector2& pixel)
    {
        Script().Click(pixel, 0, ScriptedInput::NextFrame());
        Frames(3);
    }
    float ContainerY() const { return container->AnchoredPosition().y; }
    /// Runs three seconds of frames, long enough for any fling to come to rest.
    void Settle() { Frames(180); }
};

TEST_F(ScrollListTest, ItemsFadeWithTheirDistanceFromTheLine)
{
    MakeList(5);
    MakeReady();
    // Items 0, 1 and 4 lie 0, 100 and 400 units from the line.
    EXPECT_FLOAT_EQ(Item(0)->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Item(1)->GetComponent<CanvasGroup>()->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(Item(4)->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(ScrollListTest, ScrollToIndexClampsByTheItemsAndPutsTheItemOnTheLine)
{
    MakeList(5);
    list->ScrollToIndex(99);
    // Index 99 clamps to 4, the last of five items, so the container rises by 4 * 100 = 400.
    EXPECT_FLOAT_EQ(ContainerY(), 4 * ITEM_SPACING);
    EXPECT_EQ(list->GetSelectedChildIndex(), 4);
    list->ScrollToIndex(-1);
    EXPECT_EQ(list->GetSelectedChildIndex(), 0);
}

TEST_F(ScrollListTest, AnEmptyListHasNoSelectionAndIgnoresScrolling)
{
    MakeList(0);
    list->ScrollToIndex(2);
    EXPECT_EQ(list->GetSelectedChildIndex(), -1);
    EXPECT_FLOAT_EQ(ContainerY(), 0.0f);
    Frames(5);
    EXPECT_FALSE(list->Ready());
}

TEST_F(ScrollListTest, ResetItemsTakesRowsAddedLater)
{
    MakeList(2);
    AddItem("Late");
    // The container has three children by now, but the list still counts the two it was made with,
    // so index 2 clamps to 1.
    list->ScrollToIndex(2);
    EXPECT_EQ(list->GetSelectedChildIndex(), 1);
    list->ResetItems();
    list->ScrollToIndex(2);
    EXPECT_EQ(list->GetSelectedChildIndex(), 2);
    EXPECT_EQ(list->GetIndexOf(Item(2)), 2);
    EXPECT_EQ(list->GetIndexOf(listObject->GetTransform()), -1);
}

TEST_F(ScrollListTest, TakesNoInputUntilAFrameAfterItWasEnabled)
{
    MakeList(3, false);
    listObject->SetActive(true);
    EXPECT_FALSE(list->Ready());
    MakeReady();
    // Enabling the list again starts the wait anew.
    listObject->SetActive(false);
    listObject->SetActive(true);
    EXPECT_FALSE(list->Ready());
}

TEST_F(ScrollListTest, AShortTapOnTheLineSelectsAnOpenEntryButNotALockedOne)
{
    MakeList(0);
    auto* open = AddItem("Open")->GetSceneObject()->AddComponent<PartEntry>();
    auto* locked = AddItem("Locked")->GetSceneObject()->AddComponent<PartEntry>();
    locked->SetStatus(true);
    // The entries came after the list was made, so it has to collect them before MakeReady, which
    // an empty list would fail.
    list->ResetItems();
    MakeReady();
    ASSERT_FALSE(open->IsLocked());

    // 10 units above the line is inside the selection area, which reaches 40 units either way.
    Tap(Pixel(0, 10));
    EXPECT_EQ(selections, 1);
    list->ScrollToIndex(1);
    Tap(Pixel(0, 10));
    EXPECT_EQ(selections, 1);
}

TEST_F(ScrollListTest, ATapBesideTheSelectionAreaScrollsThatItemOntoTheLine)
{
    MakeList(5);
    MakeReady();
    Tap(Pixel(0, -ITEM_SPACING));
    EXPECT_EQ(selections, 0);
    Settle();
    EXPECT_FLOAT_EQ(ContainerY(), ITEM_SPACING);
    EXPECT_EQ(list->GetSelectedChildIndex(), 1);
}

TEST_F(ScrollListTest, ADragDoesNotSelect)
{
    MakeList(5);
    MakeReady();
    Script().Drag(Pixel(0, 0), Pixel(0, 60), ScriptedInput::NextFrame(), 6);
    Frames(10);
    EXPECT_EQ(selections, 0);
}

TEST_F(ScrollListTest, AnUpwardFlingSnapsToAnItemBelowTheLine)
{
    MakeList(8);
    MakeReady();
    Script().Drag(Pixel(0, 0), Pixel(0, 90), ScriptedInput::NextFrame(), 3);
    Frames(4);
    // The height in mid-fling is the lower bound: the snap has to go on in the fling's direction,
    // not back to an item already passed.
    float flung = ContainerY();
    EXPECT_GT(flung, 0.0f);
    Settle();
    EXPECT_GE(ContainerY(), flung);
    EXPECT_FLOAT_EQ(std::fmod(ContainerY(), ITEM_SPACING), 0.0f);
    EXPECT_EQ(list->GetSelectedChildIndex(), static_cast<int>(ContainerY() / ITEM_SPACING));
}

TEST_F(ScrollListTest, ADownwardFlingStopsAtTheFirstItem)
{
    MakeList(8);
    // Starts at y 200, more than the 150 units dragged.
    list->ScrollToIndex(2);
    MakeReady();
    Script().Drag(Pixel(0, 0), Pixel(0, -150), ScriptedInput::NextFrame(), 2);
    Frames(6);
    EXPECT_FLOAT_EQ(ContainerY(), 0.0f);
    EXPECT_EQ(list->InputSpeed(), 0.0f);
    Settle();
    EXPECT_EQ(list->GetSelectedChildIndex(), 0);
}

TEST_F(ScrollListTest, ANonInteractableGroupAboveBlocksSelection)
{
    auto* group = canvas->GetSceneObject()->AddComponent<CanvasGroup>();
    MakeList(3);
    MakeReady();
    group->SetInteractable(false);
    Tap(Pixel(0, 0));
    EXPECT_EQ(selections, 0);
    // The same tap now selects, which shows that the group alone held it back.
    group->SetInteractable(true);
    Tap(Pixel(0, 0));
    EXPECT_EQ(selections, 1);
}

} // namespace
