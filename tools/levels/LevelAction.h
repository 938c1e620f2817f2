#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Levels
{

/// One move of a player: a board turn, a tile turn (column and row from the bottom-left cell) or a bomb
/// set off. Its text form is what level files store: "board left", "tile 1,2 right", "bomb 2,0".
struct LevelAction
{
    enum class Kind
    {
        BoardLeft,
        BoardRight,
        /// A left press: the tile turns clockwise.
        TileLeft,
        /// A right press: the tile turns counter-clockwise.
        TileRight,
        Bomb,
    };

    Kind kind = Kind::BoardLeft;
    int column = -1;
    int row = -1;

    static LevelAction Board(bool left) { return {left ? Kind::BoardLeft : Kind::BoardRight}; }
    static LevelAction Tile(int column, int row, bool left)
    {
        return {left ? Kind::TileLeft : Kind::TileRight, column, row};
    }
    static LevelAction BombAt(int column, int row) { return {Kind::Bomb, column, row}; }

    bool IsBoardTurn() const { return kind == Kind::BoardLeft || kind == Kind::BoardRight; }
    /// True for actions that name a cell.
    bool HasCell() const { return !IsBoardTurn(); }
    std::string ToString() const;
    /// The action a text names, or none; blanks around the parts are allowed ("tile 1, 2 left").
    static std::optional<LevelAction> Parse(std::string_view text);

    bool operator==(const LevelAction& other) const = default;
};

} // namespace Levels
