#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <vector>

class LevelGrid;
class SoundHolder;

/// The game's central singleton: the level being played, its registered loose bodies and the rules that
/// allow a tile turn or a board turn.
class GameController : public Zemu::XSingletonBehaviour<GameController>
{
public:
    static void Describe(Engine::TypeBuilder<GameController>& type);

    int SingletonInitPriority() const override { return 2; }

    // Move rules
    /// True without a current level or once the level is over; else true only while the board and every
    /// tile are still and every registered body is slower than 1 unit per second.
    bool NoMovementOnTheGrid() const;
    /// Drops destroyed bodies, then: nothing moves and the level is not over.
    bool RotatingTileAllowed();
    /// A tile turn is allowed and nothing moves.
    bool RotatingGridAllowed();

    /// Played by every tile turn.
    Engine::Ref<SoundHolder> TileRotationSound;
    /// The bodies of the current level whose motion holds back turns: its balls and loose objects.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> MoveableObjects;
    /// The level being played, or none.
    Engine::Ref<LevelGrid> CurrentLevel;

private:
    bool m_gameOver = false;
};
