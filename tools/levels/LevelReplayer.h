#pragma once

#include "engine/text/Json.h"
#include "tools/levels/LevelAction.h"

#include <string>
#include <vector>

namespace Levels
{

/// What playing a stored solution showed.
struct ReplayReport
{
    bool won = false;
    /// A ball reached a goal within IDLE_SECONDS without any action.
    bool wonWithoutAction = false;
    int boardTurns = 0;
    int actionsPlayed = 0;
    /// Actions in the solution.
    int actions = 0;
    /// Every action came to rest (all bodies below squared speed 1) within the session's limit.
    bool allSettled = true;
    /// The first action the game refused, or -1.
    int refusedAction = -1;
    /// Actions played when a ball reached a goal, or -1.
    int wonAfter = -1;

    /// Won within limit board turns, every action taken and settled, and no win without an action.
    bool Passed(int limit) const;
    /// One line for people: "won after 3 of 3 actions, 2 board turns (limit 2), every action settled".
    std::string ToString(int limit) const;
};

/// Plays a level's stored solution on the real game, headless, and reports how it went; it also waits
/// IDLE_SECONDS without any action to show that the level is not won by itself.
class LevelReplayer
{
public:
    static constexpr double IDLE_SECONDS = 10.0;

    static ReplayReport Replay(const Engine::Json& level, const Engine::Json& ball, int limit,
                               const std::vector<LevelAction>& solution);
};

} // namespace Levels
