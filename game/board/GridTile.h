#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/TileTypes.h"

#include <vector>

class LevelGrid;
class LockedModifier;

/// One square tile of a board: turns by quarter turns when tapped (left clockwise, right
/// counter-clockwise), carrying the bodies inside it, or jiggles when it is blocked or locked.
class GridTile : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    /// Degrees per second of a tile turn.
    static constexpr float ROTATION_SPEED = 400.0f;
    /// Seconds a refused press wobbles the tile.
    static constexpr float JIGGLE_DURATION = 0.4f;
    /// Degrees of the wobble either way.
    static constexpr float JIGGLE_RANGE = 4.0f;
    static constexpr float JIGGLE_SPEED = 25.0f;

    static void Describe(Engine::TypeBuilder<GridTile>& type);

    TileTypes Type() const { return m_type; }

    // Turning
    /// A press: left turns clockwise, right counter-clockwise; a blocked or locked tile jiggles instead.
    /// Ignored while the tile jiggles, the game controller refuses tile turns or the tile is not on a board.
    void TileClicked(bool leftMouse);
    /// True when a blocker lies on the border of the tile's unit square.
    bool IsRotationBlocked() const;
    /// Freezes the bodies whose position lies in the tile and remembers them.
    void GetContainedObjects();
    /// Lets the remembered bodies move again.
    void ClearContainedObjects();
    /// One physics step of a turn (driven by the board).
    void UpdateRotation();
    /// Sets the angle at once, without a turn.
    void Set(int degrees);
    void SetLockedModifier(LockedModifier* lockedModifier);
    /// Wobbles the tile for JIGGLE_DURATION seconds, then settles back on its target.
    Engine::Routine JiggleRoutine();

    // State
    /// 0 up to 360 degrees.
    float ZRotation() const { return m_currentRotation; }
    /// Writes the transform's angle and keeps the read-back angle.
    void SetZRotation(float degrees);
    float TargetRotation() const { return m_targetRotation; }
    bool IsRotating() const { return m_isRotating; }
    bool IsJiggling() const { return m_isJiggling; }
    /// The active flag of the child "Colliders" (false without one).
    bool CollidersActive() const;
    void SetCollidersActive(bool active);
    Engine::Transform* Trans() const { return m_trans; }
    /// The board's local scale, taken at start.
    const Engine::Vector3& Scale() const { return m_scale; }

    /// The owning board, set by the board at its creation.
    Engine::Ref<LevelGrid> grid;
    bool isLocked = false;
    Engine::ListenerList<GridTile*> onRotationStart;
    Engine::ListenerList<GridTile*> onRotationEnd;

protected:
    void Awake() override;
    void Start() override;
    void OnPointerClick(const Engine::PointerEventData& pointer) override;

private:
    /// Turns every remembered body by degrees about the tile's position and axis.
    void TurnContainedObjects(float degrees, const Engine::Vector3& axis);
    /// True when the board lists this tile.
    bool OnBoard() const;

    TileTypes m_type = TileTypes::Empty;
    float m_currentRotation = 0.0f;
    float m_targetRotation = 0.0f;
    Engine::LayerMask m_rotationBlockingMask;
    Engine::Ref<Engine::Transform> m_colliders;
    std::vector<Engine::Ref<Engine::Rigidbody2D>> m_containedObjects;
    Engine::Vector2 m_objectSearchRadius;
    Engine::Ref<LockedModifier> m_lockedModifier;
    bool m_isJiggling = false;
    bool m_clockwise = true;
    Engine::Transform* m_trans = nullptr;
    bool m_isRotating = false;
    Engine::Vector3 m_scale = Engine::Vector3::One();
};
