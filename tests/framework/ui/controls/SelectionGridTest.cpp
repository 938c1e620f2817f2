/*
 * Exercises the cursor that SelectionGrid moves over the items of a grid layout: where it starts,
 * how it steps and wraps, how a selection holds it, and what is logged when there are no items.
 * The fixture builds the whole scene and runs two frames, so each test begins with a placed
 * cursor. MoveLeft, MoveRight, MoveUp and MoveDown act on every call, whereas Move goes through a
 * time gate meant for held input.
 */
#include "framework/ui/controls/SelectionGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::Vector2Int;
using Zemu::UI::SelectionGrid;

namespace
{

/// A grid of 3 fixed columns with 7 active items (and an inactive eighth), a cursor and its locked
/// overlay, set up at the end of the first frame.
class SelectionGridTest : public Support::UiFixture
{
protected:
    SelectionGridTest()
    {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* gridObject = Engine::SceneObject::Create("Grid", canvas);
        gridObject->ReplaceTransform<Engine::RectTransform>()->SetSizeDelta({300, 300});
        grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        // The active items fill rows of 3, 3 and 1. Coordinates are (column, row), so an item's
        // index is row * 3 + column: (2, 1) is item 5 and (0, 2) is item 6.
        for (int i = 0; i < 8; ++i)
        {
            Engine::SceneObject* item = Engine::SceneObject::Create("Item" + std::to_string(i), gridObject);
            item->ReplaceTransform<Engine::RectTransform>();
            item->SetActive(i < 7);
        }
        Engine::SceneObject* cursorObject = Engine::SceneObject::Create("Cursor", canvas);
        cursorObject->ReplaceTransform<Engine::RectTransform>();
        cursor = cursorObject->AddComponent<Engine::Image>();
        Engine::SceneObject* overlayObject = Engine::SceneObject::Create("Locked", cursorObject);
        overlayObject->ReplaceTransform<Engine::RectTransform>();
        overlay = overlayObject->AddComponent<Engine::Image>();
        Engine::SceneObject* object = Engine::SceneObject::Create("Selector", canvas);
        // Kept inactive until SetParts has handed over the grid, cursor and overlay, so that the
        // component doesn't wake without them.
        object->SetActive(false);
        selector = object->AddComponent<SelectionGrid>();
        selector->SetParts(grid, cursor, overlay);
        object->SetActive(true);
        Frames(2);
    }
    // Items are children of the grid and the cursor is a child of the canvas, so the two are
    // compared by world position; their local positions have different origins.
    Engine::Vector3 ItemPosition(int index) const
    {
        return grid->GetSceneObject()->Child(index)->GetTransform()->Position();
    }
    Engine::Vector3 CursorPosition() const { return cursor->GetTransform()->Position(); }

    Engine::GridLayoutGroup* grid = nullptr;
    Engine::Image* cursor = nullptr;
    Engine::Image* overlay = nullptr;
    SelectionGrid* selector = nullptr;
};

TEST_F(SelectionGridTest, TheCursorStartsOnTheFirstItemAtTheCellsSize)
{
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(overlay->Enabled());
    EXPECT_EQ(CursorPosition(), ItemPosition(0));
    // The size comes from the grid's cell size, since the cursor's own rect is given none in the
    // fixture.
    EXPECT_EQ(cursor->GetRectTransform()->SizeDelta(), Engine::Vector2(100, 100));
}

TEST_F(SelectionGridTest, MovingPastTheLastItemStepsBackAndJumps)
{
    selector->MoveRight();
    selector->MoveRight();
    selector->MoveDown();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(2, 1));
    // Down from (2, 1) leads to (2, 2), which would be index 2 * 3 + 2 = 8. The last active item
    // is 6, so the cursor goes back along the row to (0, 2).
    selector->MoveDown();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(0, 2));
    EXPECT_EQ(selector->SelectorItemIndex(), 6);
    EXPECT_EQ(CursorPosition(), ItemPosition(6));
}

TEST_F(SelectionGridTest, WrappingIsOptionalPerAxis)
{
    selector->SetWrapHorizontal(false);
    // With horizontal wrapping off, a move left from column 0 leaves the cursor where it is.
    selector->MoveLeft();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(0, 0));
    selector->MoveRight();
    selector->MoveRight();
    // The third move right meets the edge at column 2 and changes nothing.
    selector->MoveRight();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(2, 0));
    selector->SetWrapHorizontal(true);
    // With wrapping on again, the same move goes from column 2 to column 0 of the same row.
    selector->MoveRight();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(0, 0));
    EXPECT_EQ(CursorPosition(), ItemPosition(0));
    // Up from the first row wraps to the last one, stepping back to the last item there.
    selector->MoveUp();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(0, 2));
}

TEST_F(SelectionGridTest, ASelectionHoldsTheCursorAndShowsTheOverlay)
{
    selector->MoveRight();
    selector->ToggleSelection();
    EXPECT_TRUE(selector->HasSelection());
    EXPECT_TRUE(overlay->Enabled());
    // While an item is selected the move is refused, so the cursor stays at (1, 0), on item 1.
    selector->MoveRight();
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(1, 0));
    // GetSelection looks up the requested component type on the selected item, and gives null once
    // nothing is selected.
    EXPECT_EQ(selector->GetSelection<Engine::RectTransform>(),
              grid->GetSceneObject()->Child(1)->GetComponent<Engine::RectTransform>());
    selector->Unselect();
    EXPECT_FALSE(overlay->Enabled());
    EXPECT_EQ(selector->GetSelection<Engine::RectTransform>(), nullptr);
}

TEST_F(SelectionGridTest, MovesPassTheRepeatGate)
{
    // Imitates a direction held down, with one Move per frame. The first call takes the cursor to
    // column 1 and the other 29 have no effect.
    for (int frame = 0; frame < 30; ++frame)
    {
        selector->Move({1, 0});
        Frames(1);
    }
    // At once, and again after the first half second (30 frames of a sixtieth are just short of it).
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(1, 0));
    // The last call in the loop came 29 frames after the first, about 0.48 s. This one comes after
    // 30 frames and gets through.
    selector->Move({1, 0});
    EXPECT_EQ(selector->CursorCoords(), Vector2Int(2, 0));
}

TEST_F(SelectionGridTest, AMissingStartItemIsReported)
{
    // The capture has to exist before the object is activated and the frame runs, or the warning
    // would be missed.
    Engine::LogCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("Empty");
    object->SetActive(false);
    auto* empty = object->AddComponent<SelectionGrid>();
    Engine::SceneObject* gridObject = Engine::SceneObject::Create("NoItems");
    gridObject->ReplaceTransform<Engine::RectTransform>();
    // The cursor and overlay are the fixture's own, so the empty grid is the one thing that
    // differs from a working setup.
    empty->SetParts(gridObject->AddComponent<Engine::GridLayoutGroup>(), cursor, overlay);
    object->SetActive(true);
    Frames(1);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                testing::Contains("Can't place cursor, found only 0 children."));
}

} // namespace
