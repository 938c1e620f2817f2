// levels: the level tools.
//   levels check FILE|FOLDER...          refuses broken level files, naming the file, the line and the cell
//   levels replay [--assets DIR] FILE...  plays each stored solution headless on the real game (on the
//                                        templates built into DIR when given, else on the files' own)
//   levels solve [--workers N] [--max-actions N] [--max-plays N] [--write] FILE|FOLDER...
//                                        searches each level's shortest solution; --write stores it
//   levels preview [--pixels N] FILE PICTURE
//                                        draws a level into a square PNG
//   levels build [--workers N] CONTENT ASSETS
//                                        checks every level of CONTENT and writes its template, its preview,
//                                        "LevelInfo", the ball template and the solver table into ASSETS
//   levels table [--content] CONTENT TABLE
//                                        checks that the solver table is current and within the limits;
//                                        --content also checks the shipped content's difficulty rules
// Exit status 0 when everything passed, 1 when something did not, 2 for a wrong command line.

#include "engine/files/FileSystem.h"
#include "engine/scene/SceneFile.h"
#include "game/flow/GameController.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelFolder.h"
#include "tools/levels/LevelPreview.h"
#include "tools/levels/LevelReplayer.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelSourceReader.h"
#include "tools/levels/LevelTemplateWriter.h"
#include "tools/levels/SolverTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Levels;

/// The resource path of the ball template the game puts on start tiles.
constexpr const char* BALL_TEMPLATE = "Board/Ball";
/// The solver table's path below the resources folder.
constexpr const char* TABLE = "Levels/SolverTable.md";

// Returns the exit status for a wrong command line, so a caller can end with "return Usage()". The
// text goes to standard error and leaves standard output to the commands' findings.
int Usage()
{
    std::fprintf(stderr,
                 "usage: levels check FILE|FOLDER...\n"
                 "       levels replay [--assets DIR] FILE...\n"
                 "       levels solve [--workers N] [--max-actions N] [--max-plays N] [--write] FILE...\n"
                 "       levels preview [--pixels N] FILE PICTURE\n"
                 "       levels build [--workers N] CONTENT ASSETS\n"
                 "       levels table [--content] CONTENT TABLE\n");
    return 2;
}

/// Command-line words: the options taken out, the rest in order.
struct Arguments
{
    // What the words mean is up to the command: files and folders for check and solve, a fixed
    // pair such as CONTENT and ASSETS for build. Commands that need a pair test the count
    // themselves.
    std::vector<std::string> names;
    // Handed to the solver's limits by SolveAndReport, so it matters to solve and to build.
    int workers = 1;
    /// Side of a preview in pixels.
    int pixels = LevelPreview::PIXELS;
    /// Search limits of the solver (0: its own).
    int maxActions = 0;
    // Becomes the solver's maxReplays; 0 leaves the solver's own value in place.
    int maxPlays = 0;
    // Read by Solve: without it a solution is printed and the level file stays as it was.
    bool write = false;
    bool content = false;
    // An empty string makes Replay build the templates from the level files in memory instead of
    // reading them from disk.
    std::string assets;

    // Options may stand before, between or after the names, and one the command has no use for is
    // accepted without effect. An unknown option gives none, which main answers with the usage
    // text.
    static std::optional<Arguments> Parse(const std::vector<std::string>& words)
    {
        Arguments arguments;
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            // An option with a value needs a word after it, and ++i consumes that word so it isn't
            // taken for a name. When "--workers" is the last word, the test fails and the word
            // falls through to the "--" branch, which refuses it. atoi turns a word that is no
            // number into 0, so "--workers x" gives 1 worker and "--pixels 8" is raised to 16.
            if (words[i] == "--workers" && i + 1 < words.size())
                arguments.workers = std::max(1, std::atoi(words[++i].c_str()));
            else if (words[i] == "--pixels" && i + 1 < words.size())
                arguments.pixels = std::max(16, std::atoi(words[++i].c_str()));
            else if (words[i] == "--max-actions" && i + 1 < words.size())
                arguments.maxActions = std::max(1, std::atoi(words[++i].c_str()));
            else if (words[i] == "--max-plays" && i + 1 < words.size())
                arguments.maxPlays = std::max(1, std::atoi(words[++i].c_str()));
            else if (words[i] == "--assets" && i + 1 < words.size())
                arguments.assets = words[++i];
            else if (words[i] == "--write")
                arguments.write = true;
            else if (words[i] == "--content")
                arguments.content = true;
            else if (words[i].rfind("--", 0) == 0)
                return std::nullopt;
            else
                arguments.names.push_back(words[i]);
        }
        return arguments;
    }
};

// An empty list prints nothing, so callers may call this before they look at whether there were
// problems.
void Print(const std::vector<LevelProblem>& problems)
{
    for (const LevelProblem& problem : problems)
        std::printf("%s\n", problem.ToString().c_str());
}

/// The level files named, folders standing for every level file below them, in path order.
std::vector<std::string> LevelFiles(const std::vector<std::string>& names)
{
    std::vector<std::string> files;
    for (const std::string& name : names)
    {
        // A path that doesn't exist is no directory either, so it stays in the list as a file and
        // is left to the reader instead of vanishing here.
        if (!std::filesystem::is_directory(name))
        {
            files.push_back(name);
            continue;
        }
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(name))
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                found.push_back(entry.path().string());
        // Directory iteration has no set order, so each folder's files are sorted to make runs
        // comparable. The sort is per folder: the names "B A" still give B's files before A's, and
        // a file named twice is listed twice.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

/// The checked level in path, or none after printing its problems.
std::optional<LevelSource> CheckedLevel(const std::string& path)
{
    std::vector<LevelProblem> problems;
    LevelSource source = LevelSourceReader::ReadFile(path, problems);
    // The checker sees a source only when reading it raised no problem, so it need not cope with a
    // half-read level.
    if (problems.empty())
        problems = LevelChecker::Check(source);
    Print(problems);
    if (!problems.empty())
        return std::nullopt;
    return source;
}

// Turns a read error into a printed line and an empty result, so that Replay can treat a missing
// template like a refused level.
std::optional<Engine::Json> ReadJson(const std::string& path)
{
    Engine::Result<Engine::Json> document = Engine::SceneFile::Read(path);
    if (!document)
    {
        std::printf("%s: %s\n", path.c_str(), document.Error().c_str());
        return std::nullopt;
    }
    return *document;
}

bool WriteText(const std::string& path, const std::string& text)
{
    // Creates the whole chain of parent folders, so a build into an empty assets folder works;
    // folders that exist already are left alone.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (Engine::FileSystem::WriteAllText(path, text))
        return true;
    std::printf("%s: can't be written\n", path.c_str());
    return false;
}

int Check(const Arguments& arguments)
{
    std::vector<std::string> files = LevelFiles(arguments.names);
    // Counts the refused files instead of stopping at the first, so one run names the problems of
    // every file.
    int failed = 0;
    for (const std::string& file : files)
        failed += CheckedLevel(file) ? 0 : 1;
    std::printf("%zu level files checked, %d refused\n", files.size(), failed);
    // An empty list fails too: a folder without level files must not look like a passed check.
    return failed == 0 && !files.empty() ? 0 : 1;
}

int Replay(const Arguments& arguments)
{
    int failed = 0;
    for (const std::string& file : LevelFiles(arguments.names))
    {
        std::optional<LevelSource> source = CheckedLevel(file);
        // Both templates stay empty when the source is refused, and either stays empty when its
        // file can't be read. The test below catches all of these cases together.
        std::optional<Engine::Json> level;
        std::optional<Engine::Json> ball;
        if (source && arguments.assets.empty())
        {
            level = LevelTemplateWriter::Template(*source);
            ball = LevelTemplateWriter::BallTemplate();
        }
        else if (source)
        {
            // The built template is found by the file's own name and its folder's name; the
            // folders above don't count. With "out" as assets, "content/Part_01/Level_001.txt"
            // leads to "out/Resources/Levels/Part_01/Level_001.template".
            std::filesystem::path path(file);
            std::string resources = arguments.assets + "/Resources/";
            level = ReadJson(resources + "Levels/" + path.parent_path().filename().string() + "/" +
                             path.stem().string() + ".template");
            ball = ReadJson(resources + BALL_TEMPLATE + ".template");
        }
        // A level without both templates counts as failed, and the loop goes on with the next
        // file.
        if (!level || !ball)
        {
            ++failed;
            continue;
        }
        // Reading the limit without a test relies on CheckedLevel passing on only sources that
        // have one. The same limit is used for the replay, the verdict and the report, so the
        // three can't disagree.
        ReplayReport report = LevelReplayer::Replay(*level, *ball, *source->limit, source->solution);
        bool passed = report.Passed(*source->limit);
        failed += passed ? 0 : 1;
        std::printf("%s: %s: %s\n", file.c_str(), passed ? "passed" : "FAILED",
                    report.ToString(*source->limit).c_str());
    }
    return failed == 0 ? 0 : 1;
}

// Puts "; " before each action but the first, so the text has no separator at either end; no
// actions give an empty string.
std::string ActionsText(const std::vector<LevelAction>& actions)
{
    std::string text;
    for (const LevelAction& action : actions)
        text += (text.empty() ? "" : "; ") + action.ToString();
    return text;
}

/// The solver's finding for a level, printed for people.
SolverResult SolveAndReport(const std::string& file, const LevelSource& source, const Arguments& arguments)
{
    auto start = std::chrono::steady_clock::now();
    // The limits start with the solver's own values, and an option replaces one only when it is
    // above 0. Assigning the zeros directly would wipe out those defaults.
    LevelSolver::Limits limits;
    limits.workers = arguments.workers;
    if (arguments.maxActions > 0)
        limits.maxActions = arguments.maxActions;
    if (arguments.maxPlays > 0)
        limits.maxReplays = arguments.maxPlays;
    // The search plays boards without their pictures: nothing in them touches the physics.
    LevelSolver solver(LevelTemplateWriter::Template(source, false), LevelTemplateWriter::BallTemplate(false),
                       source.limit.value_or(0), limits);
    SolverResult result = solver.Solve();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The order of these cases matters. A level won without an action is told apart from an
    // unsolved one, and "no solution" is printed only when the search wasn't cut short, because a
    // search that hit its limits hasn't shown that no solution exists.
    std::string finding = result.solved
                              ? "least actions " + std::to_string(result.LeastActions()) + ", board turns " +
                                    std::to_string(result.boardTurns) + ": " + ActionsText(result.solution)
                          : result.wonWithoutAction ? std::string("won without any action")
                          : result.cutShort         ? std::string("no solution within the search's limits")
                                                    : std::string("no solution");
    std::printf("%s: %s (%.1f s, %d states, %d plays)\n", file.c_str(), finding.c_str(), seconds,
                result.states, result.replays);
    // Output to a file or pipe is usually held back in a buffer, so flushing shows each level's
    // finding before the next long search starts.
    std::fflush(stdout);
    return result;
}

// Goes through the reader but not through LevelChecker, so a level needs just a limit and a
// nonzero size to be searched. With --write the solution found goes back into the level file.
int Solve(const Arguments& arguments)
{
    int failed = 0;
    for (const std::string& file : LevelFiles(arguments.names))
    {
        std::vector<LevelProblem> problems;
        LevelSource source = LevelSourceReader::ReadFile(file, problems);
        if (!problems.empty() || !source.limit || source.Size() == 0)
        {
            Print(problems);
            ++failed;
            continue;
        }
        SolverResult result = SolveAndReport(file, source, arguments);
        failed += result.solved ? 0 : 1;
        // The file's text is read again so that the solution is replaced within it and nothing has
        // to be written anew from the parsed source. When this changes the text, its hash changes
        // too, and the level's row in the solver table is no longer current. A file adds at most
        // one to failed, since only a solved level gets here.
        if (result.solved && arguments.write)
        {
            Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(file);
            if (!text || !WriteText(file, LevelSourceReader::ReplaceSolution(*text, result.solution)))
                ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

int Preview(const Arguments& arguments)
{
    if (arguments.names.size() != 2)
        return Usage();
    std::optional<LevelSource> source = CheckedLevel(arguments.names[0]);
    // Rendering is skipped when the level was refused, and either failure ends in status 1.
    return source && LevelPreview::Render(LevelTemplateWriter::Template(*source),
                                          LevelTemplateWriter::BallTemplate(), arguments.names[1],
                                          arguments.pixels)
               ? 0
               : 1;
}

/// The levels of a content folder with their checked sources, or none after printing the problems.
std::optional<std::vector<std::pair<LevelFolder::Level, LevelSource>>>
CheckedContent(const std::string& content)
{
    // Collects the problems of the folder search and of every level before giving up, so one run
    // shows them all. Broken sources are added to the list as well, but the list is returned only
    // when there were no problems at all.
    std::vector<LevelProblem> problems;
    std::vector<std::pair<LevelFolder::Level, LevelSource>> levels;
    for (const LevelFolder::Level& level : LevelFolder::Find(content, problems))
    {
        std::vector<LevelProblem> found;
        LevelSource source = LevelSourceReader::ReadFile(level.path, found);
        if (found.empty())
            found = LevelChecker::Check(source);
        problems.insert(problems.end(), found.begin(), found.end());
        levels.emplace_back(level, std::move(source));
    }
    Print(problems);
    if (!problems.empty())
        return std::nullopt;
    return levels;
}

// The values are matched to Row's fields by position: name, limit, least actions, board turns,
// stored actions, stored board turns, hash. Five of them in a row are ints, so swapping two would
// compile and put wrong figures into the table.
SolverTable::Row TableRow(const LevelFolder::Level& level, const LevelSource& source,
                          const SolverResult& result, const std::string& hash)
{
    return {level.Name(),
            *source.limit,
            result.LeastActions(),
            result.boardTurns,
            static_cast<int>(source.solution.size()),
            source.SolutionBoardTurns(),
            hash};
}

// Works in two stages: first the templates, previews and level info, then the solver table. The
// long searches start only after every asset has been written.
int Build(const Arguments& arguments)
{
    if (arguments.names.size() != 2)
        return Usage();
    auto levels = CheckedContent(arguments.names[0]);
    if (!levels)
        return 1;
    std::string resources = arguments.names[1] + "/Resources/";
    // Each later write is joined to this flag with &&, so after the first failure the remaining
    // files are skipped and the build ends with status 1 before the table is touched.
    bool written =
        WriteText(resources + BALL_TEMPLATE + ".template", LevelTemplateWriter::BallTemplate().dump(1));
    // Two parallel lists: entry i of limits belongs to entry i of places, so both must be filled
    // in the same turn of the loop.
    std::vector<LevelFolder::Level> places;
    std::vector<int> limits;
    for (const auto& [level, source] : *levels)
    {
        Engine::Json document = LevelTemplateWriter::Template(source);
        written = written && WriteText(resources + level.ResourcePath() + ".template", document.dump(1));
        written = written && LevelPreview::Render(document, LevelTemplateWriter::BallTemplate(),
                                                  resources + level.ResourcePath() + "_Preview.png");
        places.push_back(level);
        limits.push_back(*source.limit);
    }
    written = written && WriteText(resources + "LevelInfo.xml", LevelFolder::LevelInfo(places, limits));
    if (!written)
        return 1;

    std::string tablePath = resources + TABLE;
    Engine::Result<std::string> tableText = Engine::FileSystem::ReadAllText(tablePath);
    // A table that can't be read counts as an empty one, so a first build solves every level.
    SolverTable table = SolverTable::Parse(tableText ? *tableText : std::string());
    // The new table starts empty and takes over rows one by one, which drops the rows of levels
    // that are no longer in the content folder.
    SolverTable current;
    int failed = 0;
    for (const auto& [level, source] : *levels)
    {
        std::string hash = SolverTable::SourceHash(*Engine::FileSystem::ReadAllText(level.path));
        // The row is reused when the level's name and the hash of its present text both fit, which
        // saves the search.
        if (const SolverTable::Row* row = table.Current(level.Name(), hash))
        {
            current.Set(*row);
            continue;
        }
        SolverResult result = SolveAndReport(level.path, source, arguments);
        // An unsolved level gets no row but doesn't stop the others. Their rows are still stored,
        // so the next build searches again just for the levels that lack a current row.
        if (!result.solved)
        {
            std::printf("%s: the solver finds no solution within the limit of %d\n", level.path.c_str(),
                        *source.limit);
            ++failed;
            continue;
        }
        current.Set(TableRow(level, source, result, hash));
    }
    std::string text = current.ToString();
    // Writes only when the text differs, so a build without changes leaves the committed file
    // untouched.
    if ((!tableText || *tableText != text) && !WriteText(tablePath, text))
        return 1;
    std::printf("%zu levels built into %s\n", levels->size(), resources.c_str());
    return failed == 0 ? 0 : 1;
}

/// The shipped content's rules: five parts of at least 13 levels each (so every trophy requirement can be
/// met), the least actions rising from part to part on average, at most one level in five falling to a
/// single action, and the tutorial's level solved by two board turns within a limit of 2.
std::vector<std::string> ContentRules(const SolverTable& table)
{
    constexpr int PARTS = 5;
    constexpr int LEVELS_PER_PART = 13;
    std::vector<std::string> problems;
    std::vector<SolverTable::PartSummary> parts = table.Summary();
    if (static_cast<int>(parts.size()) != PARTS)
        problems.push_back("the game ships " + std::to_string(PARTS) + " parts, the table holds " +
                           std::to_string(parts.size()));
    // Inside the loop this holds the levels of the parts before the current one, because the
    // part's own levels are added at the end of each turn. With 13 levels in each part, the third
    // part is compared with 26.
    int levels = 0;
    int singles = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const SolverTable::PartSummary& part = parts[i];
        if (i < GameController::TROPHY_REQUIREMENTS.size() && levels < GameController::TROPHY_REQUIREMENTS[i])
            problems.push_back(
                part.part + ": opens at " + std::to_string(GameController::TROPHY_REQUIREMENTS[i]) +
                " trophies, but the parts before it hold " + std::to_string(levels) + " levels");
        if (part.levels < LEVELS_PER_PART)
            problems.push_back(part.part + ": " + std::to_string(part.levels) + " levels, fewer than " +
                               std::to_string(LEVELS_PER_PART));
        // An equal average is a problem too: averages of 3.0 and 3.0 fail, 3.0 and 3.1 pass. The
        // first part has nothing to be compared with.
        if (i > 0 && part.averageLeastActions <= parts[i - 1].averageLeastActions)
            problems.push_back(part.part + ": its least actions do not rise on average over " +
                               parts[i - 1].part + "'s");
        levels += part.levels;
        singles += part.singleActionLevels;
    }
    // Multiplying avoids the rounding of an integer division. Of 65 levels, 13 single-action ones
    // pass, since 65 is not more than 65, and 14 fail with 70.
    if (singles * 5 > levels)
        problems.push_back(std::to_string(singles) + " of " + std::to_string(levels) +
                           " levels fall to a single action, more than one in five");
    // A missing row breaks the rule as well, and it must be tested first because the other tests
    // read the row.
    auto tutorial = table.Rows().find("Part_01/Level_001");
    if (tutorial == table.Rows().end() || tutorial->second.limit != 2 || tutorial->second.leastActions != 2 ||
        tutorial->second.boardTurns != 2)
        problems.push_back(
            "Part_01/Level_001: the tutorial's level is solved by two board turns at the least, "
            "within a limit of 2");
    return problems;
}

// Changes nothing: a level whose row is out of date is reported, not solved. The content is
// checked first with the same function that Build uses.
int Table(const Arguments& arguments)
{
    if (arguments.names.size() != 2)
        return Usage();
    auto levels = CheckedContent(arguments.names[0]);
    Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(arguments.names[1]);
    if (!levels || !text)
    {
        std::printf("%s: the solver table can't be read\n", arguments.names[1].c_str());
        return 1;
    }
    SolverTable table = SolverTable::Parse(*text);
    std::vector<std::string> problems;
    for (const auto& [level, source] : *levels)
    {
        std::string hash = SolverTable::SourceHash(*Engine::FileSystem::ReadAllText(level.path));
        const SolverTable::Row* row = table.Current(level.Name(), hash);
        // The tests form a chain, so a level is reported once at most, by its first failing rule.
        // A limit of 3 fails with 4 board turns in either solution. A least count of 4 against 3
        // stored actions fails too, because a shortest solution can't be longer than a stored one.
        if (!row)
            problems.push_back(level.Name() + ": no current row (build the levels and commit the table)");
        else if (row->boardTurns > row->limit || row->storedBoardTurns > row->limit)
            problems.push_back(level.Name() + ": more board turns than its limit of " +
                               std::to_string(row->limit));
        else if (row->leastActions > row->storedActions)
            problems.push_back(level.Name() + ": its stored solution is shorter than the solver's");
    }
    // These rules look at the rows of the table itself, not at the levels found in the content
    // folder.
    if (arguments.content)
    {
        std::vector<std::string> broken = ContentRules(table);
        problems.insert(problems.end(), broken.begin(), broken.end());
    }
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    std::printf("%zu levels in the solver table, %zu problems\n", levels->size(), problems.size());
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Reading the command below needs at least one word after the program's name.
    if (argc < 2)
        return Usage();
    std::string command = argv[1];
    // With a command and nothing else, both pointers are equal and the list is empty. The options
    // are parsed before the command is looked at, so an unknown option gives the usage text
    // whatever the command is.
    std::optional<Arguments> arguments = Arguments::Parse(std::vector<std::string>(argv + 2, argv + argc));
    if (!arguments)
        return Usage();
    if (command == "check")
        return Check(*arguments);
    if (command == "replay")
        return Replay(*arguments);
    if (command == "solve")
        return Solve(*arguments);
    if (command == "preview")
        return Preview(*arguments);
    if (command == "build")
        return Build(*arguments);
    if (command == "table")
        return Table(*arguments);
    return Usage();
}
