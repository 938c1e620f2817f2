/*
 * Converts a player's move to its text and back. Parse splits the text into words, then picks the
 * form by their number and the first word. ToString writes the same wording, so the two must
 * change together for stored moves to stay readable.
 */
#include "tools/levels/LevelAction.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace Levels
{
namespace
{

/// The words of text, a comma counting as a blank.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size())
    {
        // isspace is undefined for negative values, hence the cast to unsigned char.
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ','))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != ',')
            ++end;
        // Trailing blanks leave end at the same place as at, and no empty word is stored.
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<int> Number(std::string_view word)
{
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Comparing end refuses leftovers such as "2x", and error covers words without digits and
    // numbers too large for int.
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::string LevelAction::ToString() const
{
    std::string cell = std::to_string(column) + "," + std::to_string(row);
    switch (kind)
    {
    case Kind::BoardLeft:
        return "board left";
    case Kind::BoardRight:
        return "board right";
    case Kind::TileLeft:
        return "tile " + cell + " left";
    case Kind::TileRight:
        return "tile " + cell + " right";
    case Kind::Bomb:
        return "bomb " + cell;
    }
    // Reached only when kind holds a value outside the enum.
    return {};
}

std::optional<LevelAction> LevelAction::Parse(std::string_view text)
{
    std::vector<std::string_view> words = Words(text);
    if (words.size() == 2 && words[0] == "board" && (words[1] == "left" || words[1] == "right"))
        return Board(words[1] == "left");
    // The two-word board form is done, so the rest need a column and a row; this also guards
    // words[1] and words[2] below.
    if (words.size() < 3)
        return std::nullopt;
    std::optional<int> column = Number(words[1]);
    std::optional<int> row = Number(words[2]);
    if (!column || !row)
        return std::nullopt;
    // The comma splits words, so "tile 1,2 left" arrives as four.
    if (words.size() == 4 && words[0] == "tile" && (words[3] == "left" || words[3] == "right"))
        return Tile(*column, *row, words[3] == "left");
    if (words.size() == 3 && words[0] == "bomb")
        return BombAt(*column, *row);
    return std::nullopt;
}

} // namespace Levels
