#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/events/ListenerId.h"
#include "engine/math/Vector2.h"

class LevelGrid;

/// The gamepad's cursor on the current board: it sits on one tile, steps from tile to tile with the left
/// stick or the d-pad, and turns the tile under it with A (clockwise) or X (counter-clockwise).
/// Cells count row by row from the bottom row, left to right (index = column + size x row), the board being
/// a square of size x size unit tiles under "Tiles" in that order. At creation it attaches itself to the
/// current board, on its first Start tile.
class GamepadCursor : public Engine::Behaviour
{
public:
    static constexpr const char* OBJECT_NAME = "Gamepad Cursor";

    static void Describe(Engine::TypeBuilder<GamepadCursor>& type);

    /// The game controller's current board, or null.
    LevelGrid* CurrentLevel() const;
    /// The cell the cursor is on, or -1 before it was placed.
    int CurrentPositionIndex() const { return m_currentPositionIndex; }
    /// The number of cells in a row (and of rows): the whole part of the square root of the tile count.
    int LevelSize() const { return m_levelSize; }
    float MovementTimeoutDuration() const { return m_movementTimeoutDuration; }

    // Placing and moving
    /// Parents the cursor to the current board, follows its turns and puts it on the first Start tile.
    void PositionAtStartTile();
    /// Presses the tile under the cursor as a click would: left turns it clockwise.
    void RotateTile(bool leftClick);
    /// Each steps one cell unless the cursor is at that edge of the board; true when it moved.
    bool TryMoveLeft();
    bool TryMoveRight();
    bool TryMoveUp();
    bool TryMoveDown();
    /// Moves the cursor by one cell in the world direction and starts the movement pause.
    void MoveCursor(const Engine::Vector2& direction);
    /// Follows a quarter turn of the board (+1 left, -1 right), which carries the cursor with it.
    void RotatePositionIndex(int direction);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Column() const { return m_currentPositionIndex % m_levelSize; }
    int Row() const { return m_currentPositionIndex / m_levelSize; }
    /// Steps in the direction of the stick's (or else the d-pad's) signs, after the movement pause.
    void UpdateMovement();

    float m_movementTimeoutDuration = 0.25f;
    float m_currentMovementTimeout = 0.0f;
    int m_currentPositionIndex = -1;
    Engine::Ref<Engine::Transform> m_tileParent;
    int m_tileAmount = 0;
    int m_levelSize = 0;
    Engine::Ref<LevelGrid> m_level;
    Engine::ListenerId m_rotationListener;
};
