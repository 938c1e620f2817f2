#pragma once

#include "tools/levels/LevelProblem.h"

#include <string>
#include <vector>

namespace Levels
{

/// The content folder of level files: "Part_NN/Level_NNN.txt", parts and levels numbered from 1 without
/// gaps, at most five parts (one per trophy requirement of the game).
class LevelFolder
{
public:
    static constexpr int MAX_PARTS = 5;

    /// One level file and its place in the game.
    struct Level
    {
        /// From 1.
        int part = 0;
        int level = 0;
        std::string path;

        /// "Part_01/Level_001".
        std::string Name() const;
        /// The resource path of its template, "Levels/Part_01/Level_001".
        std::string ResourcePath() const;
    };

    /// The levels below folder in game order; misnamed files and gaps are added to problems.
    static std::vector<Level> Find(const std::string& folder, std::vector<LevelProblem>& problems);
    /// The text resource "LevelInfo" for levels in game order and their move limits: a root holding one
    /// element per part ("Part_01"), each holding one element per level ("Level_001") with its limit.
    static std::string LevelInfo(const std::vector<Level>& levels, const std::vector<int>& limits);
};

} // namespace Levels
