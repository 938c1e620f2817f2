#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"

#include <vector>

class GridTile;

/// The root of a level board: turns the whole board by quarter turns on the physics step, and while it
/// is still, drives the turns of its tiles. Angles are whole degrees, counter-clockwise.
class LevelGrid : public Engine::Behaviour
{
public:
    /// Degrees per second of a board turn.
    static constexpr int ROTATION_SPEED = 100;

    static void Describe(Engine::TypeBuilder<LevelGrid>& type);

    // Turning (refused unless the game controller allows a board turn)
    /// A quarter turn counter-clockwise (+90 degrees); raises onRotationStart(+1).
    void RotateLeft();
    /// A quarter turn clockwise (-90 degrees); raises onRotationStart(-1).
    void RotateRight();

    /// The board's angle, 0 up to 360, in whole degrees.
    float ZRotation() const { return static_cast<float>(m_currentRotation); }
    /// Writes the transform's angle and keeps the read-back angle rounded to whole degrees.
    void SetZRotation(float degrees);
    int TargetRotation() const { return m_targetRotation; }
    bool IsRotating() const { return m_isRotating; }

    // Parts
    /// The board's tiles in hierarchy order, without empty ones.
    const std::vector<Engine::Ref<GridTile>>& Tiles() const { return m_tiles; }
    Engine::Transform* Trans() const { return m_trans; }
    /// The board's local scale.
    Engine::Vector3 Scale() const;
    int RequiredMoves() const { return m_requiredMoves; }
    /// Fits the board again from the scale it was made with, for a screen that has changed shape.
    void Refit();

    /// +1 for a left turn, -1 for a right turn.
    Engine::Event<int> onRotationStart;
    Engine::Event<> onRotationEnd;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    /// Shrinks the board uniformly on screens narrower than the canvas's reference aspect.
    void FitToScreen();
    /// Starts a turn to target unless the game controller refuses it.
    void StartRotation(int target, int direction);

    int m_requiredMoves = 0;
    /// The local scale before fitting to the screen.
    Engine::Vector3 m_unfittedScale = Engine::Vector3::One();
    Engine::Ref<Engine::Material> m_lineMaterial;
    Engine::Ref<Engine::Material> m_spriteMaterial;
    int m_currentRotation = 0;
    int m_targetRotation = 0;
    Engine::Transform* m_trans = nullptr;
    std::vector<Engine::Ref<GridTile>> m_tiles;
    bool m_isRotating = false;
};
