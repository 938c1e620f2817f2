#pragma once

#include "tools/levels/LevelProblem.h"
#include "tools/levels/LevelSource.h"

#include <string>
#include <vector>

namespace Levels
{

/// Refuses levels the game can't play as they stand: a grid that is not square or misses cells (the
/// gamepad cursor walks all n x n cells), no start or no goal, a portal index outside 1..7 or not used by
/// exactly two portals, a move limit below 1, a blocker edge near a cell border (the game's blocking rays
/// keep their length at any board scale, so such a blocker would block different tiles on other
/// screens), and a missing or impossible stored solution.
class LevelChecker
{
public:
    /// Sides of the boards the level tools make.
    static constexpr int MIN_SIZE = 3;
    static constexpr int MAX_SIZE = 5;
    static constexpr int MAX_PORTAL_INDEX = 7;
    /// Cell units a blocker's edges keep away from every cell border.
    static constexpr float BORDER_MARGIN = 0.1f;

    /// Every problem of source.
    static std::vector<LevelProblem> Check(const LevelSource& source);
    /// The problems of reading and checking the file at path.
    static std::vector<LevelProblem> CheckFile(const std::string& path);
};

} // namespace Levels
