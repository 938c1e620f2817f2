#pragma once

#include <string>

/// The paths of the game's files in the persistent data folder and of its level templates.
struct PathManager
{
    static std::string GetSaveFilePath();
    static std::string GetCustomizationsFilePath();
    static std::string GetSettingsFilePath();
    /// "Levels/Part_01/Level_007" for part 1, level 7 (both counted from 1).
    static std::string GetResourceLevelPath(int partNo, int levelNo);
    /// Every backslash of path replaced by the platform's directory separator.
    static std::string UseSystemDelimiter(std::string path);
};
