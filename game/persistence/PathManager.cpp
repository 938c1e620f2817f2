/*
 * Builds the paths of the files the game writes and the resource names of its levels. Data files
 * are joined with a backslash first and then converted for the platform.
 */
#include "game/persistence/PathManager.h"

#include "engine/files/PersistentData.h"
#include "engine/text/Format.h"

#include <filesystem>

namespace
{

std::string InDataFolder(const std::string& name)
{
    // The conversion runs over the joined path, folder part included: with '/' as separator,
    // "data\savegame.dat" becomes "data/savegame.dat".
    return PathManager::UseSystemDelimiter(Engine::PersistentData::Path() + "\\" + name);
}

} // namespace

std::string PathManager::GetSaveFilePath()
{
    return InDataFolder("savegame.dat");
}

std::string PathManager::GetCustomizationsFilePath()
{
    return InDataFolder("customizations.dat");
}

std::string PathManager::GetSettingsFilePath()
{
    return InDataFolder("settings.xml");
}

std::string PathManager::GetResourceLevelPath(int partNo, int levelNo)
{
    return Engine::Format("Levels/Part_{0:D2}/Level_{1:D3}", partNo, levelNo);
}

std::string PathManager::UseSystemDelimiter(std::string path)
{
    // The cast is needed where the path type uses wide characters, as on Windows.
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    for (char& c : path)
        if (c == '\\')
            c = separator;
    return path;
}
