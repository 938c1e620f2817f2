/*
 * Lists the numbered level files of a folder and writes their limits as XML. Find matches the
 * folder and file names, sorts the levels by part and number and reports gaps in the numbering.
 * LevelInfo relies on that order, since it opens a part element each time the part number changes.
 * Numbered builds the names for paths, messages and elements alike, so they stay in step.
 */
#include "tools/levels/LevelFolder.h"

#include "engine/xml/XmlDocument.h"
#include "engine/xml/XmlElement.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

namespace Levels
{
namespace
{

std::string Numbered(const char* prefix, int number, int digits)
{
    char text[32];
    // The star takes the width from digits: "Part_", 3 and 2 give "Part_03".
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, number);
    return text;
}

} // namespace

std::string LevelFolder::Level::Name() const
{
    return Numbered("Part_", part, 2) + "/" + Numbered("Level_", level, 3);
}

std::string LevelFolder::Level::ResourcePath() const
{
    return "Levels/" + Name();
}

std::vector<LevelFolder::Level> LevelFolder::Find(const std::string& folder,
                                                  std::vector<LevelProblem>& problems)
{
    const std::regex partName("Part_([0-9]{2})");
    const std::regex levelName("Level_([0-9]{3})\\.txt");
    // Nested maps sort by number, because directory iteration has no set order.
    std::map<int, std::map<int, std::string>> found;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception, and is reported after it.
    for (const auto& part : std::filesystem::directory_iterator(folder, error))
    {
        std::string name = part.path().filename().string();
        std::smatch match;
        if (!part.is_directory())
            continue;
        // The whole name must match, so "Part_011" is refused and stoi below gets exactly two
        // digits.
        if (!std::regex_match(name, match, partName))
        {
            problems.push_back({part.path().string(), 0, {}, "a folder of levels is named Part_NN"});
            continue;
        }
        int partNumber = std::stoi(match[1]);
        for (const auto& file : std::filesystem::directory_iterator(part.path()))
        {
            std::string fileName = file.path().filename().string();
            if (std::regex_match(fileName, match, levelName))
                found[partNumber][std::stoi(match[1])] = file.path().string();
            else
                problems.push_back({file.path().string(), 0, {}, "a level file is named Level_NNN.txt"});
        }
    }
    if (error)
        problems.push_back({folder, 0, {}, "the folder can't be read: " + error.message()});

    std::vector<Level> levels;
    int expectedPart = 1;
    for (const auto& [part, files] : found)
    {
        // A gap is reported once, by its first number: after part 1, part 5 reports only Part_02.
        // A part folder without level files has no entry, so it counts as missing when a later
        // part follows.
        if (part != expectedPart)
            problems.push_back({folder, 0, {}, Numbered("Part_", expectedPart, 2) + " is missing"});
        expectedPart = part + 1;
        int expectedLevel = 1;
        for (const auto& [level, path] : files)
        {
            if (level != expectedLevel)
                problems.push_back(
                    {path, 0, {}, Numbered("Level_", expectedLevel, 3) + " is missing before it"});
            expectedLevel = level + 1;
            levels.push_back({part, level, path});
        }
    }
    if (found.size() > static_cast<std::size_t>(MAX_PARTS))
        problems.push_back({folder, 0, {}, "more than " + std::to_string(MAX_PARTS) + " parts"});
    if (found.empty())
        problems.push_back({folder, 0, {}, "no level files (Part_NN/Level_NNN.txt)"});
    return levels;
}

std::string LevelFolder::LevelInfo(const std::vector<Level>& levels, const std::vector<int>& limits)
{
    Engine::XmlDocument document;
    Engine::XmlElement root = document.SetRoot("LevelInfo");
    Engine::XmlElement part;
    int partNumber = 0;
    // limits[i] belongs to levels[i]; the loop ends with the shorter list.
    for (std::size_t i = 0; i < levels.size() && i < limits.size(); ++i)
    {
        if (levels[i].part != partNumber)
        {
            partNumber = levels[i].part;
            part = root.AddElement(Numbered("Part_", partNumber, 2));
        }
        part.AddElement(Numbered("Level_", levels[i].level, 3), std::to_string(limits[i]));
    }
    return document.ToString();
}

} // namespace Levels
