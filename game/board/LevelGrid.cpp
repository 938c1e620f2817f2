/*
 * Keeps the board's angle in whole degrees and moves it towards a target, one physics step at a
 * time. RotateLeft and RotateRight compute the target, StartRotation asks the game controller and
 * raises the flag, and FixedUpdate does the turning. While that flag is up the tiles get no steps,
 * so a tile caught in mid-turn waits for the board to finish.
 */
#include "game/board/LevelGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/board/GridTile.h"
#include "game/extensions/Extensions.h"
#include "game/flow/GameController.h"
#include "game/menus/CanvasAspectMatcher.h"

#include <cmath>

void LevelGrid::Describe(Engine::TypeBuilder<LevelGrid>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Rigidbody2D>()
        .Field("_requiredMoves", &LevelGrid::m_requiredMoves)
        .Field("_lineMaterial", &LevelGrid::m_lineMaterial)
        .Field("_spriteMaterial", &LevelGrid::m_spriteMaterial);
}

void LevelGrid::Awake()
{
    m_currentRotation = 0;
    m_targetRotation = 0;
    m_isRotating = false;
    m_trans = GetTransform();
    m_tiles.clear();
    if (Engine::Transform* tiles = m_trans->Find("Tiles"))
        for (int i = 0; i < tiles->ChildCount(); ++i)
        {
            GridTile* tile = tiles->GetChild(i)->GetComponent<GridTile>();
            if (!tile)
                continue;
            tile->grid = this;
            // Every tile learns its board, but isLocked is read just this once for the list.
            // Unlisted tiles ignore presses and get no turn steps.
            if (tile->Type() != TileTypes::Empty && !tile->isLocked)
                m_tiles.emplace_back(tile);
        }
    // Must be saved before fitting, which overwrites the scale; Refit starts from it.
    m_unfittedScale = m_trans->LocalScale();
    FitToScreen();
}

void LevelGrid::Refit()
{
    m_trans->SetLocalScale(m_unfittedScale);
    FitToScreen();
}

void LevelGrid::FitToScreen()
{
    auto* matcher = Engine::SceneManager::FindObjectOfType<CanvasAspectMatcher>();
    if (!matcher)
        return;
    Engine::Vector2 reference = matcher->ReferenceResolution();
    float referenceAspect = matcher->ReferenceAspect();
    if ((reference - Engine::Vector2::One()).SqrMagnitude() < 1e-10f || referenceAspect <= 0.0f)
        return;
    float ratio = matcher->CameraAspect() / referenceAspect;
    // The ratio replaces the scale: a camera aspect of 0.5 against a reference of 0.625 gives 0.8.
    // Wider screens leave the scale as it was.
    if (ratio > 0.0f && ratio < 1.0f)
        m_trans->SetLocalScale({ratio, ratio, ratio});
}

Engine::Vector3 LevelGrid::Scale() const
{
    return GetTransform()->LocalScale();
}

void LevelGrid::RotateLeft()
{
    int target = m_targetRotation + 90;
    // Targets stay within 0 to 359, since FixedUpdate compares them with the wrapped current
    // angle: 270 + 90 gives 0 here, and 0 - 90 gives 270 in RotateRight.
    StartRotation(target >= 360 ? m_targetRotation - 270 : target, 1);
}

void LevelGrid::RotateRight()
{
    int target = m_targetRotation - 90;
    StartRotation(target < 0 ? target + 360 : target, -1);
}

void LevelGrid::StartRotation(int target, int direction)
{
    GameController* controller = GameController::Instance.Get();
    if (!controller || !controller->RotatingGridAllowed())
        return;
    m_isRotating = true;
    m_targetRotation = target;
    onRotationStart.Invoke(direction);
}

void LevelGrid::SetZRotation(float degrees)
{
    Extensions::LocalRotationZ(*m_trans, degrees);
    // Rounding absorbs float error, so 89.99 counts as 90, where truncation would give 89 and miss
    // the target. 359.7 rounds to 360 and is stored as 0.
    int rounded = static_cast<int>(std::nearbyint(Extensions::LocalRotationZ(*m_trans)));
    m_currentRotation = rounded == 360 ? 0 : rounded;
}

void LevelGrid::FixedUpdate()
{
    if (!m_isRotating)
    {
        for (const Engine::Ref<GridTile>& tile : m_tiles)
            if (GridTile* live = tile.Get())
                live->UpdateRotation();
        return;
    }
    if (m_currentRotation == m_targetRotation)
    {
        SetZRotation(static_cast<float>(m_targetRotation));
        // Cleared before the event, so that a listener can start the next turn at once.
        m_isRotating = false;
        onRotationEnd.Invoke();
        return;
    }
    auto current = static_cast<float>(m_currentRotation);
    auto target = static_cast<float>(m_targetRotation);
    float delta = Engine::Mathf::DeltaAngle(current, target);
    float step = Engine::Time::FixedDeltaTime() * static_cast<float>(ROTATION_SPEED);
    // The last step lands on the target instead of passing it. Steps start from the rounded angle,
    // so each must be large enough to round to a new degree; at 0.02 s it is 2 degrees.
    SetZRotation(std::fabs(delta) < step ? target : current + std::copysign(step, delta));
}
