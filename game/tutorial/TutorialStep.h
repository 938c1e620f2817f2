#pragma once

#include "engine/base/EnumInfo.h"

/// What a step of the first level's tutorial asks of the player, stored as its number.
enum class TutorialStep
{
    None = 0,
    /// Turn a tile: every tile glows.
    TileRotation = 1,
    /// Turn the board: both rotate buttons pulse.
    GridRotation = 2,
    /// The move counter grows.
    KeepAnEyeOnMoveCount = 3,
    /// The board stands at 180 degrees: the counter shrinks back.
    End = 4,
    /// Shown instead of End when the board is not at 180 degrees: the restart button pulses.
    MessedUp = 5,
    Restart = 6,
};

ENGINE_ENUM(TutorialStep, None, TileRotation, GridRotation, KeepAnEyeOnMoveCount, End, MessedUp, Restart)
