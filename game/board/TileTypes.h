#pragma once

#include "engine/base/EnumInfo.h"

/// The kinds of board tiles, stored as their number. The game tells apart only Empty (no board tile),
/// Start (holds a ball), End (a goal) and X (a crossing); a tile's pipe shape comes from its colliders.
enum class TileTypes
{
    Empty = 0,
    Pipe = 1,
    PipeEnd = 2,
    Corner = 3,
    T = 4,
    Start = 5,
    End = 6,
    X = 7,
    Vent = 8,
    Teleporter = 9,
    Magnet = 10,
    Bomb = 11,
};

ENGINE_ENUM(TileTypes, Empty, Pipe, PipeEnd, Corner, T, Start, End, X, Vent, Teleporter, Magnet, Bomb)
