// The level folder, the solver table and the templates the levels become.

#include "tools/levels/LevelFolder.h"
#include "tools/levels/LevelSourceReader.h"
#include "tools/levels/LevelTemplateWriter.h"
#include "tools/levels/SolverTable.h"

#include "engine/files/FileSystem.h"
#include "game/board/TileTypes.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace Levels;

namespace
{

// Runs LevelFolder::Find over a temporary folder that each test fills through Write. The levels
// found stay in the fixture, and the problems come back as text without the folder's own path, so
// that expectations don't depend on where the folder lies.
class LevelFolderTest : public ::testing::Test
{
protected:
    // Takes a path relative to the folder. The parent directories are made first, because a level
    // lies one folder down; a part that already exists is no error, so several levels can share
    // one.
    void Write(const std::string& name)
    {
        std::filesystem::path file = folder.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(file.string(), "limit 1\n"));
    }
    // Fills levels as a side effect, so a test has to call this before it looks at them.
    std::vector<std::string> Problems()
    {
        std::vector<LevelProblem> problems;
        levels = LevelFolder::Find(folder.Path().string(), problems);
        std::vector<std::string> messages;
        std::string root = folder.Path().string();
        for (const LevelProblem& problem : problems)
        {
            // Relies on each problem's text starting with the folder's path. A problem inside the
            // folder also loses the slash, leaving "Extras: ...", while one about the folder
            // itself begins right at its colon, which is why a missing part reads ": Part_02 is
            // missing".
            std::string message = problem.ToString().substr(root.size());
            messages.push_back(message.front() == '/' ? message.substr(1) : message);
        }
        return messages;
    }

    Support::TempFolder folder{"level-folder"};
    std::vector<LevelFolder::Level> levels;
};

TEST_F(LevelFolderTest, FindsPartsAndLevelsInGameOrder)
{
    // Written out of order on purpose, so the sorted result below can't come from the order of
    // creation.
    for (const char* name : {"Part_02/Level_001.txt", "Part_01/Level_002.txt", "Part_01/Level_001.txt"})
        Write(name);
    EXPECT_THAT(Problems(), ::testing::IsEmpty());
    std::vector<std::string> names;
    for (const LevelFolder::Level& level : levels)
        names.push_back(level.Name());
    EXPECT_THAT(names, ::testing::ElementsAre("Part_01/Level_001", "Part_01/Level_002", "Part_02/Level_001"));
    // The resource path gains the "Levels/" prefix and carries no ".txt".
    EXPECT_EQ(levels.back().ResourcePath(), "Levels/Part_02/Level_001");
}

TEST_F(LevelFolderTest, ReportsGapsAndStrayFiles)
{
    // Part_01 jumps from level 1 to 3 and the parts jump from 1 to 3, which gives one gap of each
    // kind. The matcher wants exactly four messages, so the level inside Extras must not add one
    // of its own.
    for (const char* name : {"Part_01/Level_001.txt", "Part_01/Level_003.txt", "Part_01/notes.md",
                             "Part_03/Level_001.txt", "Extras/Level_001.txt"})
        Write(name);
    EXPECT_THAT(Problems(),
                ::testing::UnorderedElementsAre("Extras: a folder of levels is named Part_NN",
                                                "Part_01/notes.md: a level file is named Level_NNN.txt",
                                                "Part_01/Level_003.txt: Level_002 is missing before it",
                                                ": Part_02 is missing"));
}

TEST(LevelFolder, WritesTheMoveLimitsAsLevelInfo)
{
    // Limits belong to levels by position: 2 and 3 go to the two levels of Part_01, and 4 to the
    // one of Part_02.
    std::vector<LevelFolder::Level> levels = {{1, 1, "a"}, {1, 2, "b"}, {2, 1, "c"}};
    EXPECT_EQ(LevelFolder::LevelInfo(levels, {2, 3, 4}), "<LevelInfo>\n"
                                                         "  <Part_01>\n"
                                                         "    <Level_001>2</Level_001>\n"
                                                         "    <Level_002>3</Level_002>\n"
                                                         "  </Part_01>\n"
                                                         "  <Part_02>\n"
                                                         "    <Level_001>4</Level_001>\n"
                                                         "  </Part_02>\n"
                                                         "</LevelInfo>");
}

TEST(SolverTable, ReadsWhatItWritesAndKeepsRowsOnlyForTheirSource)
{
    SolverTable table;
    // The second number of a row is its leastActions: 4 and 2 in Part_01, 1 in Part_02. The
    // summary checks below are worked out from these.
    table.Set({"Part_01/Level_002", 3, 4, 2, 5, 3, SolverTable::SourceHash("two")});
    table.Set({"Part_01/Level_001", 2, 2, 2, 2, 2, SolverTable::SourceHash("one")});
    table.Set({"Part_02/Level_001", 2, 1, 1, 1, 1, SolverTable::SourceHash("three")});
    SolverTable read = SolverTable::Parse(table.ToString());
    ASSERT_EQ(read.Rows().size(), 3u);
    const SolverTable::Row* row = read.Current("Part_01/Level_002", SolverTable::SourceHash("two"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->leastActions, 4);
    EXPECT_EQ(row->storedBoardTurns, 3);
    // A row counts only while the hash of its level's text matches, so an edited level yields null
    // instead of old results.
    EXPECT_EQ(read.Current("Part_01/Level_002", SolverTable::SourceHash("changed")), nullptr);
    // Line endings don't enter the hash, so a checkout with CRLF keeps its rows current.
    EXPECT_EQ(SolverTable::SourceHash("a\r\nb\r\n"), SolverTable::SourceHash("a\nb\n"));
    std::vector<SolverTable::PartSummary> parts = read.Summary();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].part, "Part_01");
    // The mean of 4 and 2. Neither level is solved by a single action, hence the 0 that ends this
    // part's line in the written table.
    EXPECT_DOUBLE_EQ(parts[0].averageLeastActions, 3.0);
    EXPECT_EQ(parts[1].singleActionLevels, 1);
    EXPECT_THAT(table.ToString(), ::testing::HasSubstr("| Part_01 | 2 | 3.00 | 0 |"));
}

TEST(LevelTemplateWriter, WritesEveryCellBottomRowFirst)
{
    std::vector<LevelProblem> problems;
    // The last text line is row 0, so Gn is cell (0, 0) and Sn is cell (0, 2).
    LevelSource source =
        LevelSourceReader::Read("limit 1\ngrid\n  Sn  .  .\n  ns* B  .\n  Gn  .  O1e\n", "L.txt", problems);
    // Copied out of the temporary template, because tiles below refers into root.
    Engine::Json root = LevelTemplateWriter::Template(source)["objects"][0];
    const Engine::Json& tiles = root["children"][0];
    ASSERT_EQ(tiles["name"], "Tiles");
    ASSERT_EQ(tiles["children"].size(), 9u);
    std::vector<std::string> names;
    std::vector<int> types;
    for (const Engine::Json& tile : tiles["children"])
    {
        names.push_back(tile["name"]);
        types.push_back(tile["components"][0]["fields"]["_type"]);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("Tile_0_0", "Tile_1_0", "Tile_2_0", "Tile_0_1", "Tile_1_1",
                                              "Tile_2_1", "Tile_0_2", "Tile_1_2", "Tile_2_2"));
    using enum TileTypes;
    // Row by row from the bottom: goal, empty, portal; then pipe, bomb, empty; then start and two
    // empties. An empty cell still gets its tile, with type 0.
    EXPECT_THAT(types, ::testing::ElementsAre(static_cast<int>(End), 0, static_cast<int>(Teleporter),
                                              static_cast<int>(Pipe), static_cast<int>(Bomb), 0,
                                              static_cast<int>(Start), 0, 0));
    // The board is centred on the origin, so in a 3 by 3 grid the bottom left cell sits at -1, -1.
    EXPECT_EQ(tiles["children"][0]["transform"]["fields"]["localPosition"], Engine::Json({-1, -1, 0}));
}

TEST(LevelTemplateWriter, LetsTheColourSchemePaintTheBoard)
{
    std::vector<LevelProblem> problems;
    LevelSource source =
        LevelSourceReader::Read("limit 1\ngrid\n  Sn  .  .\n  ns* .  .\n  Gn  .  .\n", "L.txt", problems);
    Engine::Json root = LevelTemplateWriter::Template(source)["objects"][0];
    // Maps each _type to its number of renderers. The map sorts by key, so the pairs below have to
    // be listed in ascending order.
    std::map<int, std::size_t> painted;
    for (const Engine::Json& component : root["components"])
        if (component["type"] == "ColoredComponent")
            painted[component["fields"]["_type"]] = component["fields"]["_renderers"].size();
    // The backdrop, 7 groove pieces (two cups and a pipe), 3 tile faces, 8 wall bars and the goal's star.
    EXPECT_THAT(painted, ::testing::ElementsAre(::testing::Pair(1, 1u), ::testing::Pair(4, 7u),
                                                ::testing::Pair(11, 3u), ::testing::Pair(12, 8u),
                                                ::testing::Pair(13, 1u)));
    // With false the template carries no colouring at all. Searching the dumped text finds a
    // leftover at whatever depth it sits.
    EXPECT_EQ(LevelTemplateWriter::Template(source, false)["objects"][0]["components"].dump().find("Colored"),
              std::string::npos);
}

} // namespace
