#include "game/flow/GameController.h"

#include "engine/reflection/FieldCodec.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/sound/SoundHolder.h"

#include <algorithm>

void GameController::Describe(Engine::TypeBuilder<GameController>& type)
{
    type.Base<Zemu::XSingletonBehaviour<GameController>>().Order(-100).DisallowMultiple().Field(
        "TileRotationSound", &GameController::TileRotationSound, {}, Engine::FieldAccess::Public);
}

bool GameController::NoMovementOnTheGrid() const
{
    LevelGrid* level = CurrentLevel.Get();
    if (!level || m_gameOver)
        return true;
    if (level->IsRotating())
        return false;
    for (const Engine::Ref<GridTile>& tile : level->Tiles())
        if (tile && tile->IsRotating())
            return false;
    return std::ranges::all_of(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body)
                               { return !body || body->Velocity().SqrMagnitude() < 1.0f; });
}

bool GameController::RotatingTileAllowed()
{
    std::erase_if(MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body) { return !body; });
    return NoMovementOnTheGrid() && !m_gameOver;
}

bool GameController::RotatingGridAllowed()
{
    return RotatingTileAllowed() && NoMovementOnTheGrid();
}
