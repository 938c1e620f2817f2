#pragma once

#include "engine/core/Runtime.h"
#include "engine/text/Json.h"
#include "tools/levels/LevelAction.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameController;
class MoveCounter;
class GridTile;
class LevelGrid;

namespace Engine
{
class Template;
}

namespace Levels
{

/// One level played headless on the virtual clock with the game's own board, pieces, physics and
/// controller (set up as in its level-testing mode, the session's move limit on the board): every action
/// goes through the gates a player's press meets, and the session then runs physics steps until
/// everything has come to rest. Each session has a runtime of its own, so two sessions fed the same
/// actions step through the same states.
class LevelSession
{
public:
    /// Squared speed below which a body counts as resting.
    static constexpr float REST_SPEED_SQR = 0.01f;
    /// Steps a resting board must stay so before the next action.
    static constexpr int REST_STEPS = 2;
    /// Steps after which an open gate lets the next action run even while something still drifts.
    static constexpr int OPEN_STEPS = 15;
    /// Game seconds an action may take to settle.
    static constexpr double MAX_SETTLE_SECONDS = 10.0;

    struct Outcome
    {
        /// The game took the action (a refused press changes nothing or only jiggles).
        bool accepted = false;
        /// Everything came below the gate's squared speed of 1 within MAX_SETTLE_SECONDS.
        bool settled = false;
    };

    /// A session on the level and ball template documents, allowing moveLimit board turns.
    LevelSession(const Engine::Json& level, const Engine::Json& ball, int moveLimit);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Playing
    /// Puts the balls on the start tiles and lets them come to rest; false when they don't settle.
    bool Start();
    /// Plays action and waits until the board has settled.
    Outcome Play(const LevelAction& action);
    /// Runs seconds of game time without any action.
    void Idle(double seconds);

    // State
    bool Won() const { return m_won; }
    /// Cells on a side of the board.
    int Size() const { return m_size; }
    int BoardTurns() const;
    /// The actions that can change something now: board turns while moves remain, both turns of each
    /// free tile (one for a tile that looks the same either way and holds nothing; none for one that
    /// looks the same after any turn) and every bomb not yet set off.
    std::vector<LevelAction> Actions() const;
    /// What tells two resting states apart: the board's target, the board turns used, each tile's target
    /// (up to its own symmetry), the bombs left, and the positions of the balls and loose bodies rounded
    /// to a tenth of a cell.
    std::vector<std::int32_t> StateKey() const;
    LevelGrid* Board() const;
    double GameTime() const { return m_runtime.GameTime(); }
    /// The session's world (to draw it, for instance).
    Engine::Runtime& Runtime() { return m_runtime; }

private:
    GridTile* TileAt(int column, int row) const;
    /// True when a registered body's position lies in the tile's square.
    bool HoldsBody(const GridTile& tile) const;
    /// Runs physics steps until the board rests; false after MAX_SETTLE_SECONDS.
    bool Settle();
    bool Resting() const;
    void Step();

    Engine::Runtime m_runtime;
    std::unique_ptr<Engine::Template> m_levelTemplate;
    std::unique_ptr<Engine::Template> m_ballTemplate;
    GameController* m_controller = nullptr;
    MoveCounter* m_counter = nullptr;
    /// Every cell's tile of the board, bottom row first.
    std::vector<GridTile*> m_tiles;
    int m_moveLimit;
    int m_size = 0;
    bool m_won = false;
};

} // namespace Levels
