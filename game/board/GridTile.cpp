/*
 * Turns a press into either an animated quarter turn or a short wobble, and carries the bodies
 * inside along with it. TileClicked picks the new target and freezes the bodies; the board then
 * calls UpdateRotation on each physics step until the angle arrives, which frees them. A refused
 * press runs JiggleRoutine instead, which freezes, moves and frees the same list by frames. The
 * bodies are kinematic in between, so both paths must end in ClearContainedObjects.
 */
#include "game/board/GridTile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/FieldCodec.h"
#include "game/board/LevelGrid.h"
#include "game/board/LockedModifier.h"
#include "game/extensions/Extensions.h"
#include "game/flow/GameController.h"
#include "game/sound/SoundHolder.h"

#include <algorithm>
#include <cmath>

using Engine::Mathf;

void GridTile::Describe(Engine::TypeBuilder<GridTile>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_type", &GridTile::m_type)
        .Field("onRotationStart", &GridTile::onRotationStart, {}, Engine::FieldAccess::Public)
        .Field("onRotationEnd", &GridTile::onRotationEnd, {}, Engine::FieldAccess::Public);
}

void GridTile::Awake()
{
    m_trans = GetTransform();
    m_colliders = m_trans->Find("Colliders");
    m_rotationBlockingMask = Engine::LayerMask::GetMask("Object Rotation Blocker");
    m_containedObjects.clear();
}

void GridTile::Start()
{
    // Read here and not in Awake, because the board fits its scale to the screen in its own Awake.
    // Without a board the scale stays one and the search radius 0.5.
    if (LevelGrid* board = grid.Get())
        m_scale = board->Scale();
    m_objectSearchRadius = {0.5f * m_scale.x, 0.5f * m_scale.x};
    // Starting with both angles equal keeps a tile placed at 90 degrees from turning back to 0.
    m_currentRotation = Extensions::LocalRotationZ(*m_trans);
    m_targetRotation = m_currentRotation;
    m_isRotating = false;
}

void GridTile::OnPointerClick(const Engine::PointerEventData& pointer)
{
    if (pointer.button == 0 || pointer.button == 1)
        TileClicked(pointer.button == 0);
}

// The board steps only the tiles in its list, so a turn started on an unlisted tile would never
// advance and its bodies would stay frozen.
bool GridTile::OnBoard() const
{
    LevelGrid* board = grid.Get();
    return board && std::ranges::any_of(board->Tiles(), [this](const Engine::Ref<GridTile>& tile)
                                        { return tile.Get() == this; });
}

void GridTile::TileClicked(bool leftMouse)
{
    if (m_isJiggling || !OnBoard())
        return;
    GameController* controller = GameController::Instance.Get();
    if (!controller || !controller->RotatingTileAllowed())
        return;
    if (IsRotationBlocked() || isLocked)
    {
        if (LockedModifier* marker = m_lockedModifier.Get())
            marker->VisualizeLock();
        StartRoutine(JiggleRoutine());
        return;
    }
    m_clockwise = leftMouse;
    // Builds on the target, not the current angle, so a press during a turn adds to it. The wrap
    // keeps the target comparable with angles read back from the transform: 0 - 90 becomes 270,
    // and 270 + 90 becomes 0.
    m_targetRotation += leftMouse ? -90.0f : 90.0f;
    if (m_targetRotation < 0.0f)
        m_targetRotation += 360.0f;
    else if (m_targetRotation >= 360.0f)
        m_targetRotation -= 360.0f;
    if (SoundHolder* sound = controller->TileRotationSound.Get())
        sound->Play(0.0f);
    // Freezes the bodies before the first step moves the tile and before listeners hear of the
    // turn.
    GetContainedObjects();
    m_isRotating = true;
    onRotationStart.Invoke(this);
}

bool GridTile::IsRotationBlocked() const
{
    // Walks the border clockwise from the lower left corner: up the left side, right along the
    // top, down the right side and back along the bottom. Each pass moves to the next corner and
    // turns the direction, (0, 1) to (1, 0) to (0, -1) to (-1, 0).
    Engine::Vector2 corner = Engine::Vector2(m_trans->Position()) + Engine::Vector2(-0.5f, -0.5f);
    Engine::Vector2 direction = Engine::Vector2::Up();
    for (int side = 0; side < 4; ++side)
    {
        if (Engine::Physics2D::Raycast(corner, direction, 1.0f, m_rotationBlockingMask))
            return true;
        corner += direction;
        direction = {direction.y, -direction.x};
    }
    return false;
}

void GridTile::GetContainedObjects()
{
    Engine::Vector2 center(m_trans->Position());
    Engine::Vector2 low = center - m_objectSearchRadius;
    Engine::Vector2 high = center + m_objectSearchRadius;
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapAreaAll(low, high, Engine::Physics2D::AllLayers))
    {
        Engine::Vector2 position(collider->GetTransform()->Position());
        // The overlap also finds colliders that merely reach into the tile, so the position
        // decides. The upper bounds are excluded to give a body on a shared edge to one tile: at
        // scale 1 and centre 0, x = -0.5 is inside and x = 0.5 is the neighbour's.
        if (position.x < low.x || position.x >= high.x || position.y < low.y || position.y >= high.y)
            continue;
        auto* body = collider->GetComponent<Engine::Rigidbody2D>();
        // A body with several colliders, or one already held when a turn is extended, must be
        // listed once, or it would be turned twice per step.
        if (!body || std::ranges::find(m_containedObjects, Engine::Ref<Engine::Rigidbody2D>(body)) !=
                         m_containedObjects.end())
            continue;
        body->SetVelocity(Engine::Vector2::Zero());
        body->SetAngularVelocity(0.0f);
        body->SetIsKinematic(true);
        m_containedObjects.emplace_back(body);
    }
}

void GridTile::ClearContainedObjects()
{
    for (const Engine::Ref<Engine::Rigidbody2D>& body : m_containedObjects)
        if (body)
            body->SetIsKinematic(false);
    m_containedObjects.clear();
}

void GridTile::UpdateRotation()
{
    if (!m_isRotating)
        return;
    if (Mathf::Approximately(m_currentRotation, m_targetRotation))
    {
        // Bodies and flag are settled before the event, so a listener that starts another turn
        // does not have its fresh state undone.
        ClearContainedObjects();
        m_isRotating = false;
        onRotationEnd.Invoke(this);
        return;
    }
    float previous = m_currentRotation;
    SetZRotation(
        Mathf::MoveTowardsAngle(previous, m_targetRotation, Engine::Time::FixedDeltaTime() * ROTATION_SPEED));
    // The bodies turn by the angle the tile really moved. Crossing zero needs the short way round:
    // from 0 to 352 the difference is 352, which becomes 8.
    float change = std::fabs(m_currentRotation - previous);
    if (change > 180.0f)
        change = 360.0f - change;
    TurnContainedObjects(change, m_clockwise ? Engine::Vector3(0, 0, -1) : Engine::Vector3(0, 0, 1));
}

void GridTile::TurnContainedObjects(float degrees, const Engine::Vector3& axis)
{
    Engine::Vector3 center = m_trans->Position();
    for (const Engine::Ref<Engine::Rigidbody2D>& body : m_containedObjects)
        if (body)
            body->GetTransform()->RotateAround(center, axis, degrees);
}

void GridTile::Set(int degrees)
{
    SetZRotation(static_cast<float>(degrees));
    // With target and current equal, a turn in progress ends at the next UpdateRotation. Contained
    // bodies are not moved along.
    m_targetRotation = m_currentRotation;
}

void GridTile::SetZRotation(float degrees)
{
    Extensions::LocalRotationZ(*m_trans, degrees);
    m_currentRotation = Extensions::LocalRotationZ(*m_trans);
}

void GridTile::SetLockedModifier(LockedModifier* lockedModifier)
{
    m_lockedModifier = lockedModifier;
}

bool GridTile::CollidersActive() const
{
    return m_colliders && m_colliders->GetSceneObject()->ActiveSelf();
}

void GridTile::SetCollidersActive(bool active)
{
    if (m_colliders)
        m_colliders->GetSceneObject()->SetActive(active);
}

Engine::Routine GridTile::JiggleRoutine()
{
    m_isJiggling = true;
    GetContainedObjects();
    double startTime = Engine::Time::GameTime();
    float startAngle = m_currentRotation;
    const Engine::Vector3 axis(0, 0, 1);
    while (Engine::Time::GameTime() - startTime < JIGGLE_DURATION)
    {
        float previous = m_currentRotation;
        auto elapsed = static_cast<float>(Engine::Time::GameTime() - startTime);
        // The sine swings around the start angle, with JIGGLE_SPEED as radians per second: after
        // 0.1 s it is sin(2.5) * 4, about 2.4 degrees.
        SetZRotation(startAngle + std::sin(elapsed * JIGGLE_SPEED) * JIGGLE_RANGE);
        // The signed difference about a fixed axis lets the bodies swing back as well as forth.
        TurnContainedObjects(Mathf::DeltaAngle(previous, m_currentRotation), axis);
        co_await Engine::Wait::NextFrame();
    }
    // Back to the target; an angle that reads back a hair off the target still counts as arrived.
    bool landed = false;
    while (!landed && m_currentRotation != m_targetRotation)
    {
        float previous = m_currentRotation;
        // The same constant now serves as degrees per second, so a leftover of 2 degrees takes
        // about 0.08 s.
        float step = Engine::Time::DeltaTime() * JIGGLE_SPEED;
        landed = std::fabs(Mathf::DeltaAngle(previous, m_targetRotation)) <= step;
        SetZRotation(landed ? m_targetRotation : Mathf::MoveTowardsAngle(previous, m_targetRotation, step));
        if (landed)
            m_currentRotation = m_targetRotation;
        TurnContainedObjects(Mathf::DeltaAngle(previous, m_currentRotation), axis);
        co_await Engine::Wait::NextFrame();
    }
    ClearContainedObjects();
    m_isJiggling = false;
}
