/*
 * Keeps solver results per level in a Markdown table that is written out and read back, so that a
 * result can be reused while the hash of its level's text still matches. Parsing takes back just
 * the level rows; the part averages are worked out from them again at each writing.
 */
#include "tools/levels/SolverTable.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace Levels
{
namespace
{

/// The cells of a Markdown table row "| a | b |" without their blanks.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    // Text outside the outermost bars is dropped, even a carriage return at the line's end; fewer
    // than two bars give no cells.
    std::size_t first = line.find('|');
    std::size_t last = line.rfind('|');
    if (first == std::string::npos || last == first)
        return cells;
    std::stringstream stream(line.substr(first + 1, last - first - 1));
    for (std::string cell; std::getline(stream, cell, '|');)
    {
        std::size_t from = cell.find_first_not_of(' ');
        std::size_t to = cell.find_last_not_of(' ');
        cells.push_back(from == std::string::npos ? std::string() : cell.substr(from, to - from + 1));
    }
    return cells;
}

std::optional<int> Integer(const std::string& text)
{
    try
    {
        // std::stoi stops at the first character that does not fit, so "12x" would pass as 12;
        // comparing used (2) with the length (3) rejects it. Empty or out-of-range text throws and
        // also ends as nullopt.
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace

std::string SolverTable::SourceHash(std::string_view text)
{
    // 64-bit FNV-1a over the solver version and the text without carriage returns.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](unsigned char byte)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    // The version goes in first, so changing SOLVER_VERSION outdates stored rows even where the
    // level text stays the same.
    for (char c : std::to_string(SOLVER_VERSION) + ":")
        mix(static_cast<unsigned char>(c));
    // Leaving out carriage returns gives a file the same hash with Windows and Unix line ends.
    for (char c : text)
        if (c != '\r')
            mix(static_cast<unsigned char>(c));
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

SolverTable SolverTable::Parse(std::string_view text)
{
    SolverTable table;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
    {
        // The cell count keeps out the part summary, whose rows have four cells; the prefix keeps
        // out the heading and separator rows.
        std::vector<std::string> cells = Cells(line);
        // | level | limit | least actions | board turns | stored actions | stored board turns | hash |
        if (cells.size() != 7 || cells[0].rfind("Part_", 0) != 0)
            continue;
        std::optional<int> numbers[5] = {Integer(cells[1]), Integer(cells[2]), Integer(cells[3]),
                                         Integer(cells[4]), Integer(cells[5])};
        bool complete = true;
        for (const std::optional<int>& number : numbers)
            complete = complete && number.has_value();
        if (!complete)
            continue;
        // A level listed twice ends with its later row, since Set replaces the earlier one.
        table.Set({cells[0], *numbers[0], *numbers[1], *numbers[2], *numbers[3], *numbers[4], cells[6]});
    }
    return table;
}

std::string SolverTable::ToString() const
{
    std::ostringstream text;
    text << "# Solver table\n\n"
            "Written by `levels build` (run at every build): for each level, the actions and board turns of "
            "the "
            "shortest solution the solver found on the game's own physics, next to the level's move limit "
            "and its "
            "stored solution. A row stands while the level file's source hash matches; commit this file with "
            "the "
            "levels.\n\n"
            "| Level | Limit | Least actions | Board turns | Stored actions | Stored board turns | Source "
            "hash |\n"
            "|---|---|---|---|---|---|---|\n";
    // Parse reads these columns by position, so their order and number must change in both places
    // together.
    for (const auto& [name, row] : m_rows)
        text << "| " << row.level << " | " << row.limit << " | " << row.leastActions << " | "
             << row.boardTurns << " | " << row.storedActions << " | " << row.storedBoardTurns << " | "
             << row.hash << " |\n";
    text << "\n## Parts\n\n"
            "| Part | Levels | Average least actions | Single-action levels |\n"
            "|---|---|---|---|\n";
    for (const PartSummary& part : Summary())
    {
        char average[32];
        std::snprintf(average, sizeof average, "%.2f", part.averageLeastActions);
        text << "| " << part.part << " | " << part.levels << " | " << average << " | "
             << part.singleActionLevels << " |\n";
    }
    return text.str();
}

const SolverTable::Row* SolverTable::Current(const std::string& level, const std::string& hash) const
{
    // A missing level and an outdated hash both give null. Otherwise the pointer leads into the
    // table's own row, so it must not outlive the table.
    auto found = m_rows.find(level);
    return found != m_rows.end() && found->second.hash == hash ? &found->second : nullptr;
}

void SolverTable::Set(Row row)
{
    std::string level = row.level;
    m_rows[level] = std::move(row);
}

std::vector<SolverTable::PartSummary> SolverTable::Summary() const
{
    std::vector<PartSummary> parts;
    for (const auto& [name, row] : m_rows)
    {
        // The part is the name up to its first slash, or the whole name without one. Only the last
        // summary is compared, so the rows of a part must follow each other in m_rows.
        std::string part = name.substr(0, name.find('/'));
        if (parts.empty() || parts.back().part != part)
            parts.push_back({part});
        PartSummary& summary = parts.back();
        // Until the loop below divides it, this field holds a sum: least actions of 2, 3 and 1 add
        // up to 6, and 3 levels make the average 2. A summary is created only for a row, so levels
        // is at least 1 there.
        summary.averageLeastActions += row.leastActions;
        ++summary.levels;
        summary.singleActionLevels += row.leastActions == 1 ? 1 : 0;
    }
    for (PartSummary& part : parts)
        part.averageLeastActions /= part.levels;
    return parts;
}

} // namespace Levels
