#pragma once

#include "engine/text/Json.h"
#include "tools/levels/LevelAction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Levels
{

/// What a search for the shortest solution found.
struct SolverResult
{
    bool solved = false;
    /// A shortest solution (of those, one with the fewest board turns).
    std::vector<LevelAction> solution;
    /// Board turns of that solution.
    int boardTurns = 0;
    /// A ball reaches a goal before any action.
    bool wonWithoutAction = false;
    /// The search stopped at its limits before it found a solution or ran out of states.
    bool cutShort = false;
    /// Distinct resting states seen.
    int states = 0;
    /// Plays from the start.
    int replays = 0;

    int LeastActions() const { return static_cast<int>(solution.size()); }
};

/// Breadth-first search over the actions a player has (board turns while moves remain, tile turns,
/// bombs), each candidate played from the start on the real game and physics in a fresh session, so that
/// what the search finds is what a replay sees. States that rest alike (see LevelSession::StateKey) are
/// searched once. Candidates of one depth may be played by several worker processes at once; the result
/// does not depend on how many.
class LevelSolver
{
public:
    struct Limits
    {
        /// The deepest solution searched for.
        int maxActions = 8;
        /// Plays from the start before the search gives up.
        int maxReplays = 40000;
        /// Worker processes playing candidates (1: this process alone).
        int workers = 1;
    };

    LevelSolver(Engine::Json level, Engine::Json ball, int moveLimit);
    LevelSolver(Engine::Json level, Engine::Json ball, int moveLimit, Limits limits);

    SolverResult Solve() const;

private:
    /// What playing a sequence of actions from the start showed.
    struct Probe
    {
        bool playable = false;
        bool won = false;
        int boardTurns = 0;
        std::vector<std::int32_t> key;
        std::vector<LevelAction> next;
    };

    Probe Play(const std::vector<LevelAction>& actions) const;
    std::vector<Probe> PlayAll(const std::vector<std::vector<LevelAction>>& candidates) const;
    /// Plays candidates in forked worker processes; empty when a worker could not be started.
    std::vector<Probe> PlayInWorkers(const std::vector<std::vector<LevelAction>>& candidates) const;

    static std::string Encode(const Probe& probe);
    static Probe Decode(const std::string& line);

    Engine::Json m_level;
    Engine::Json m_ball;
    int m_moveLimit;
    Limits m_limits;
};

} // namespace Levels
