/*
 * Moves a cursor over the tiles of the current board and presses the tile beneath it.
 * PositionAtStartTile ties the cursor to a board and sets the cell index, which is -1 while there
 * is no valid cell. Update then reads the gamepad each frame and either presses a tile or steps.
 * The index and the world position are changed together by the steps, whereas a board turn changes
 * only the index here, because the cursor is a child of the board.
 */
#include "game/input/GamepadCursor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/FieldCodec.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/flow/GameController.h"
#include "game/input/XboxInput.h"

#include <cmath>

using Brindlet::Input::XboxButtonValues;
using Brindlet::Input::XboxInput;

void GamepadCursor::Describe(Engine::TypeBuilder<GamepadCursor>& type)
{
    type.Base<Engine::Behaviour>().Field("_movementTimeoutDuration",
                                         &GamepadCursor::m_movementTimeoutDuration);
}

LevelGrid* GamepadCursor::CurrentLevel() const
{
    GameController* controller = GameController::Instance.Get();
    return controller ? controller->CurrentLevel.Get() : nullptr;
}

void GamepadCursor::Awake()
{
    GetSceneObject()->SetName(OBJECT_NAME);
    PositionAtStartTile();
}

void GamepadCursor::OnDestroy()
{
    // The board holds a callback into this object, which must not outlive it.
    if (LevelGrid* level = m_level.Get())
        level->onRotationStart.Remove(m_rotationListener);
}

// Placing and moving

void GamepadCursor::PositionAtStartTile()
{
    LevelGrid* level = CurrentLevel();
    if (!level)
    {
        Engine::Log::Warning("The gamepad cursor was made without a current level; it stays hidden.", this);
        return;
    }
    // The old listener goes before a new one is added. Without this, placing the cursor twice on
    // one board would apply every turn twice to the index.
    if (LevelGrid* previous = m_level.Get())
        previous->onRotationStart.Remove(m_rotationListener);
    GetSceneObject()->SetParent(level->GetSceneObject());
    m_level = level;
    m_rotationListener = level->onRotationStart.Add(this, &GamepadCursor::RotatePositionIndex);
    m_tileParent = level->GetTransform()->Find("Tiles");
    m_tileAmount = m_tileParent ? m_tileParent->ChildCount() : 0;
    // 9 tiles give a size of 3.
    m_levelSize = static_cast<int>(std::sqrt(static_cast<double>(m_tileAmount)));
    // Reset before the checks below, so that a board without tiles or without a Start tile leaves
    // the cursor unplaced: the steps then refuse and Update hides it. It also means an index of 0
    // or more goes with a size above 0, which Column and Row need for their division.
    m_currentPositionIndex = -1;
    if (m_levelSize <= 0)
    {
        Engine::Log::Warning(
            "The gamepad cursor found no tiles under \"Tiles\" of the current level; it stays "
            "hidden.",
            this);
        return;
    }
    std::vector<GridTile*> tiles = level->GetSceneObject()->GetComponentsInChildren<GridTile>();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]->Type() == TileTypes::Start)
        {
            // The place in this list serves as the cell index, so the tiles must be found in cell
            // order, row by row from the bottom.
            m_currentPositionIndex = static_cast<int>(i);
            GetTransform()->SetPosition(tiles[i]->GetTransform()->Position());
            return;
        }
}

void GamepadCursor::RotateTile(bool leftClick)
{
    Engine::Vector2 position(GetTransform()->Position());
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapPointAll(position))
        if (GridTile* tile = collider->GetSceneObject()->GetComponentInParent<GridTile>())
        {
            // Only the first tile found is pressed, so a tile with several colliders at this point
            // still turns once.
            tile->TileClicked(leftClick);
            return;
        }
}

bool GamepadCursor::TryMoveLeft()
{
    if (m_currentPositionIndex < 0 || Column() <= 0)
        return false;
    m_currentPositionIndex -= 1;
    MoveCursor({-1.0f, 0.0f});
    return true;
}

bool GamepadCursor::TryMoveRight()
{
    if (m_currentPositionIndex < 0 || Column() >= m_levelSize - 1)
        return false;
    m_currentPositionIndex += 1;
    MoveCursor({1.0f, 0.0f});
    return true;
}

bool GamepadCursor::TryMoveUp()
{
    // The top row is the last m_levelSize cells: with 9 tiles in rows of 3, cells 6 to 8 can't go
    // up.
    if (m_currentPositionIndex < 0 || m_currentPositionIndex >= m_tileAmount - m_levelSize)
        return false;
    m_currentPositionIndex += m_levelSize;
    MoveCursor({0.0f, 1.0f});
    return true;
}

bool GamepadCursor::TryMoveDown()
{
    // This covers the bottom row and also the unplaced index -1.
    if (m_currentPositionIndex < m_levelSize)
        return false;
    m_currentPositionIndex -= m_levelSize;
    MoveCursor({0.0f, -1.0f});
    return true;
}

void GamepadCursor::MoveCursor(const Engine::Vector2& direction)
{
    // A cell is one unit of the board, which narrow screens shrink.
    LevelGrid* level = m_level.Get();
    float cell = level ? level->Scale().x : 1.0f;
    Engine::Transform* trans = GetTransform();
    // The step is made in world space, so up stays up on screen even after the parent board has
    // turned. With a board scale of 0.8, one step is 0.8 units.
    trans->SetPosition(trans->Position() + Engine::Vector3(direction.x * cell, direction.y * cell, 0.0f));
    m_currentMovementTimeout = m_movementTimeoutDuration;
}

void GamepadCursor::RotatePositionIndex(int direction)
{
    if (m_currentPositionIndex < 0 || m_levelSize <= 0)
        return;
    int column = Column();
    int row = Row();
    int last = m_levelSize - 1;
    // In a board of size 3, cell 1 (column 1, row 0) goes to column 2, row 1 on a left turn, which
    // is cell 5. On a right turn it goes to column 0, row 1, which is cell 3.
    int newColumn = direction > 0 ? last - row : row;
    int newRow = direction > 0 ? column : last - column;
    m_currentPositionIndex = newColumn + m_levelSize * newRow;
}

// Each frame

void GamepadCursor::Update()
{
    // Checked first, so that no press or step happens while the board is turning and the cursor
    // isn't hidden in that time either.
    if (LevelGrid* level = CurrentLevel(); level && level->IsRotating())
        return;
    // Nothing in this class shows the cursor again once it is deactivated here.
    if (m_currentPositionIndex < 0 || !XboxInput::GamepadConnected())
    {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (XboxInput::GetButtonDown(XboxButtonValues::A))
    {
        RotateTile(true);
        return;
    }
    if (XboxInput::GetButtonDown(XboxButtonValues::X))
    {
        RotateTile(false);
        return;
    }
    UpdateMovement();
}

void GamepadCursor::UpdateMovement()
{
    Engine::Vector2 direction = XboxInput::GetLeftStick();
    if (direction == Engine::Vector2::Zero())
        direction = XboxInput::GetDPad();
    // A held direction repeats only after the pause has run out, and the frame that uses up the
    // rest doesn't step yet. Letting go ends the pause at once, so quick taps aren't slowed.
    if (m_currentMovementTimeout > 0.0f)
    {
        if (direction == Engine::Vector2::Zero())
            m_currentMovementTimeout = 0.0f;
        else
            m_currentMovementTimeout -= Engine::Time::DeltaTime();
        return;
    }
    // The axes are handled separately, so a diagonal makes two steps in one frame: in size 3, up
    // and right from cell 0 goes to 1 and then to 4. If one step is blocked by the edge, the other
    // still happens.
    if (direction.x < 0.0f)
        TryMoveLeft();
    else if (direction.x > 0.0f)
        TryMoveRight();
    if (direction.y > 0.0f)
        TryMoveUp();
    else if (direction.y < 0.0f)
        TryMoveDown();
}
