/*
 * Turns level text into a LevelSource and writes cells and solutions back as text. Read goes
 * through the lines once, with a section state that says whether a line without a keyword is a
 * grid row or an action, and parses the grid's tokens after the last line, when the row count is
 * known. Errors are added to the caller's list and reading goes on, so one pass can report many of
 * them. Sides are numbered 0 to 3 in the order n, e, s, w, and the angle tables, side bits and
 * both cell conversions rely on that order.
 */
#include "tools/levels/LevelSourceReader.h"

#include "engine/files/FileSystem.h"

#include <array>
#include <cctype>
#include <charconv>
#include <sstream>

namespace Levels
{
namespace
{

constexpr std::string_view SIDES = "nesw";

/// Open sides as bits (n 1, e 2, s 4, w 8) of each pipe kind at 0 degrees.
struct PipeKind
{
    TileTypes type;
    int sides;
};
constexpr std::array<PipeKind, 5> PIPES = {{
    {TileTypes::PipeEnd, 1},
    {TileTypes::Pipe, 1 | 4},
    {TileTypes::Corner, 2 | 4},
    {TileTypes::T, 2 | 4 | 8},
    {TileTypes::X, 1 | 2 | 4 | 8},
}};

/// The open sides after a quarter turn counter-clockwise: north becomes west, east north, and so on.
int TurnedLeft(int sides)
{
    // Counter-clockwise is one step back in this clockwise order, written as + 3 to stay above
    // zero: side 1 (e) goes to 4 % 4 = 0 (n), side 0 (n) to 3 (w).
    int turned = 0;
    for (int side = 0; side < 4; ++side)
        if (sides & (1 << side))
            turned |= 1 << ((side + 3) % 4);
    return turned;
}

/// Degrees of a piece whose x axis points to side (e 0, n 90, w 180, s 270).
int AxisDegrees(int side)
{
    constexpr std::array<int, 4> degrees = {90, 0, 270, 180};
    return degrees[static_cast<std::size_t>(side)];
}

/// Degrees of a cup open to side (n 0, w 90, s 180, e 270).
int CupDegrees(int side)
{
    constexpr std::array<int, 4> degrees = {0, 270, 180, 90};
    return degrees[static_cast<std::size_t>(side)];
}

int SideOf(char letter)
{
    // Callers test for -1 before they use the result as an index or a shift.
    std::size_t at = SIDES.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Reads a whole word as a number, or none: from_chars stops at the first character it can't use,
// so the end must be the word's end, or "3x" would pass as 3.
std::optional<float> Float(std::string_view word)
{
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> Split(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// A keyword ends an open grid or solution section. Read and ReplaceSolution both ask here, so a
// new kind of line needs its word added to this list.
bool IsKeyword(const std::string& word)
{
    return word == "limit" || word == "grid" || word == "blocker" || word == "crate" || word == "solution";
}

const char* CELL_HELP =
    "write . for an empty cell, open sides (n e s w) for pipes, S or G and the open side for "
    "a start or goal, O, the pair index and the exit side for a portal, M or F and a side "
    "for a magnet or fan, B for a bomb, and * after a tile to lock it";

LevelCell MakeCell(TileTypes type, int degrees)
{
    LevelCell cell;
    cell.type = type;
    cell.degrees = degrees;
    return cell;
}

/// The pipe kind and angle of a set of open sides written as letters, or none.
std::optional<LevelCell> ParsePipe(std::string_view letters)
{
    // "ne" gives the bits 1 | 2 = 3. Corner starts at 6 (e and s) and one left turn makes it 3, so
    // the cell is a Corner at 90 degrees.
    int sides = 0;
    for (char letter : letters)
    {
        int side = SideOf(letter);
        // A letter given twice, as in "nn", is an error and not one side.
        if (side < 0 || (sides & (1 << side)))
            return std::nullopt;
        sides |= 1 << side;
    }
    for (const PipeKind& kind : PIPES)
    {
        int turned = kind.sides;
        // A symmetric piece matches at its first angle: "ns" is a Pipe at 0 degrees and not at
        // 180, and "nesw" an X at 0.
        for (int quarter = 0; quarter < 4; ++quarter, turned = TurnedLeft(turned))
            if (turned == sides)
                return MakeCell(kind.type, 90 * quarter);
    }
    return std::nullopt;
}

/// Reads "P" or "P:" + a number after a piece's letters.
bool ParsePower(std::string_view rest, LevelCell& cell)
{
    // No suffix is valid and leaves the power unset, which means the piece's usual one; a ':' with
    // no number after it fails.
    if (rest.empty())
        return true;
    if (rest.front() != ':')
        return false;
    cell.power = Float(rest.substr(1));
    return cell.power.has_value();
}

} // namespace

LevelSource LevelSourceReader::Read(std::string_view text, const std::string& file,
                                    std::vector<LevelProblem>& problems)
{
    LevelSource source;
    source.file = file;
    // Grid words wait here with their lines until the whole text is read, because a problem names
    // its cell by a row counted from the bottom.
    struct Token
    {
        std::string text;
        int line;
    };
    std::vector<std::vector<Token>> rows;
    enum class Section
    {
        None,
        Grid,
        Solution,
    } section = Section::None;
    auto problem = [&](int line, std::string message) {
        problems.push_back({file, line, {}, std::move(message)});
    };

    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        ++number;
        std::vector<std::string> words = Split(line.substr(0, line.find('#')));
        if (words.empty())
        {
            // A blank line ends a grid but not a solution, which goes on until the next keyword; a
            // line with just a comment counts as blank.
            if (section == Section::Grid)
                section = Section::None;
            continue;
        }
        const std::string& keyword = words.front();
        if (!IsKeyword(keyword) && section == Section::Grid)
        {
            rows.emplace_back();
            for (const std::string& word : words)
                rows.back().push_back({word, number});
            continue;
        }
        if (!IsKeyword(keyword) && section == Section::Solution)
        {
            std::string written = line.substr(0, line.find('#'));
            if (std::optional<LevelAction> action = LevelAction::Parse(written))
            {
                source.solution.push_back(*action);
                source.solutionLines.push_back(number);
            }
            else
                problem(number, "'" + words.front() + (words.size() > 1 ? " ..." : "") +
                                    "' is no action (write board left, board right, tile C,R left, "
                                    "tile C,R right or bomb C,R)");
            continue;
        }
        section = Section::None;
        if (keyword == "limit")
        {
            // Read as a float and compared with its whole part: "8" and "8.0" pass, "8.5" differs
            // from 8 and is a problem.
            std::optional<float> limit = words.size() == 2 ? Float(words[1]) : std::nullopt;
            if (!limit || *limit != static_cast<float>(static_cast<int>(*limit)))
                problem(number, "the move limit is no whole number (write 'limit N')");
            else
            {
                source.limit = static_cast<int>(*limit);
                source.limitLine = number;
            }
        }
        else if (keyword == "grid")
        {
            // Line numbers start at 1, so 0 means no grid yet. A second grid is reported, and its
            // rows then replace those of the first.
            if (source.gridLine)
                problem(number, "a second grid (a level has one)");
            source.gridLine = number;
            rows.clear();
            section = Section::Grid;
        }
        else if (keyword == "blocker" || keyword == "crate")
        {
            std::array<std::optional<float>, 4> values;
            for (std::size_t i = 0; i < values.size() && i + 1 < words.size(); ++i)
                values[i] = Float(words[i + 1]);
            bool complete = words.size() == 5 && values[0] && values[1] && values[2] && values[3];
            if (!complete || *values[2] <= 0 || *values[3] <= 0)
                problem(number, "write '" + keyword + " X Y WIDTH HEIGHT' in cell units, the sizes above 0");
            else
                (keyword == "blocker" ? source.blockers : source.crates)
                    .push_back({{*values[0], *values[1]}, {*values[2], *values[3]}, number});
        }
        else if (keyword == "solution")
        {
            source.solutionLine = number;
            section = Section::Solution;
        }
        else
            problem(number, "'" + keyword +
                                "' starts no level line (lines are limit, grid, blocker, crate "
                                "and solution)");
    }

    // The first written row is the top one: of 5 rows, index 0 is board row 4.
    int size = static_cast<int>(rows.size());
    for (int index = 0; index < size; ++index)
    {
        std::vector<LevelCell>& cells = source.rows.emplace_back();
        for (std::size_t column = 0; column < rows[static_cast<std::size_t>(index)].size(); ++column)
        {
            const Token& token = rows[static_cast<std::size_t>(index)][column];
            std::string error;
            std::optional<LevelCell> cell = ParseCell(token.text, error);
            if (!cell)
            {
                problems.push_back({file, token.line,
                                    Engine::Vector2Int(static_cast<int>(column), size - 1 - index),
                                    "'" + token.text + "' is no cell: " + error});
                // An empty cell takes the place of a bad one, so that the cells after it keep
                // their columns; token and line still tell what was written.
                cell = LevelCell{};
            }
            cell->token = token.text;
            cell->line = token.line;
            cells.push_back(*cell);
        }
    }
    return source;
}

LevelSource LevelSourceReader::ReadFile(const std::string& path, std::vector<LevelProblem>& problems)
{
    Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(path);
    if (!text)
    {
        problems.push_back({path, 0, {}, "the file can't be read: " + text.Error()});
        LevelSource source;
        source.file = path;
        return source;
    }
    return Read(*text, path, problems);
}

std::optional<LevelCell> LevelSourceReader::ParseCell(std::string_view token, std::string& error)
{
    // The lock mark comes off first, so that the forms below see the same token with or without
    // it; "*" alone leaves an empty token, which fits none.
    bool locked = !token.empty() && token.back() == '*';
    if (locked)
        token.remove_suffix(1);
    std::optional<LevelCell> cell;
    // Upper case starts a piece and lower case a pipe, so the branches don't overlap. cell stays
    // unset unless the whole token fits.
    if (token == ".")
        cell = LevelCell{};
    else if (!token.empty() && std::islower(static_cast<unsigned char>(token.front())))
        cell = ParsePipe(token);
    else if (token.size() == 2 && (token[0] == 'S' || token[0] == 'G') && SideOf(token[1]) >= 0)
        cell = MakeCell(token[0] == 'S' ? TileTypes::Start : TileTypes::End, CupDegrees(SideOf(token[1])));
    else if (token.size() >= 3 && token[0] == 'O' && std::isdigit(static_cast<unsigned char>(token[1])))
    {
        // For "O12e" the loop stops at 3, where one character is left and must be the side; the
        // number is the text between, 12.
        std::size_t digits = 1;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
            ++digits;
        if (digits + 1 == token.size() && SideOf(token.back()) >= 0)
        {
            cell = MakeCell(TileTypes::Teleporter, AxisDegrees(SideOf(token.back())));
            std::from_chars(token.data() + 1, token.data() + digits, cell->portalIndex);
        }
    }
    else if (token.size() >= 2 && (token[0] == 'M' || token[0] == 'F') && SideOf(token[1]) >= 0)
    {
        LevelCell piece =
            MakeCell(token[0] == 'M' ? TileTypes::Magnet : TileTypes::Vent, AxisDegrees(SideOf(token[1])));
        if (ParsePower(token.substr(2), piece))
            cell = piece;
    }
    else if (!token.empty() && token[0] == 'B')
    {
        LevelCell piece = MakeCell(TileTypes::Bomb, 0);
        if (ParsePower(token.substr(1), piece))
            cell = piece;
    }
    if (!cell)
    {
        error = CELL_HELP;
        return std::nullopt;
    }
    if (locked && cell->type == TileTypes::Empty)
    {
        error = "an empty cell can't be locked";
        return std::nullopt;
    }
    cell->locked = locked;
    return cell;
}

std::string LevelSourceReader::CellToken(const LevelCell& cell)
{
    // A piece's x axis points east at 0 degrees, north at 90, west at 180 and south at 270.
    auto axisSide = [&] { return SIDES[static_cast<std::size_t>(((cell.degrees / 90) % 4) ^ 1)]; };
    // A cup turns from north to west at 90 degrees while side numbers run clockwise, so 90 gives
    // (4 - 1) % 4 = 3, w. The outer % 4 brings 0 degrees back to n.
    auto cupSide = [&] { return SIDES[static_cast<std::size_t>((4 - (cell.degrees / 90) % 4) % 4)]; };
    auto power = [&]
    {
        std::ostringstream text;
        if (cell.power)
            text << ':' << *cell.power;
        return text.str();
    };
    std::string token;
    switch (cell.type)
    {
    case TileTypes::Empty:
        return ".";
    case TileTypes::Start:
    case TileTypes::End:
        token = std::string(cell.type == TileTypes::Start ? "S" : "G") + cupSide();
        break;
    case TileTypes::Teleporter:
        token = "O" + std::to_string(cell.portalIndex) + axisSide();
        break;
    case TileTypes::Magnet:
    case TileTypes::Vent:
        token = std::string(cell.type == TileTypes::Magnet ? "M" : "F") + axisSide() + power();
        break;
    case TileTypes::Bomb:
        token = "B" + power();
        break;
    default:
        // The letters come out in n, e, s, w order whatever was first written: a cell read from
        // "se" is written "es", which reads back the same.
        for (const PipeKind& kind : PIPES)
        {
            if (kind.type != cell.type)
                continue;
            int sides = kind.sides;
            for (int quarter = 0; quarter < (cell.degrees / 90) % 4; ++quarter)
                sides = TurnedLeft(sides);
            for (int side = 0; side < 4; ++side)
                if (sides & (1 << side))
                    token += SIDES[static_cast<std::size_t>(side)];
        }
    }
    return cell.locked ? token + "*" : token;
}

std::string LevelSourceReader::ReplaceSolution(std::string_view text, const std::vector<LevelAction>& actions)
{
    std::string solution = "solution\n";
    for (const LevelAction& action : actions)
        solution += "  " + action.ToString() + "\n";
    std::istringstream lines{std::string(text)};
    std::string result;
    bool inSolution = false;
    bool replaced = false;
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> words = Split(line.substr(0, line.find('#')));
        bool keyword = !words.empty() && IsKeyword(words.front());
        // Drops the old actions but keeps blank and comment lines among them. As in Read, a blank
        // line does not end the section.
        if (inSolution && !keyword && !words.empty())
            continue;
        if (inSolution && keyword)
            inSolution = false;
        if (keyword && words.front() == "solution")
        {
            result += solution;
            inSolution = replaced = true;
            continue;
        }
        result += line + "\n";
    }
    // A new section is set off by a blank line, unless the text is empty or already ends in one.
    if (!replaced)
        result += (result.empty() || result.ends_with("\n\n") ? "" : "\n") + solution;
    return result;
}

} // namespace Levels
