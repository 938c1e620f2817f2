#pragma once

#include "Signal.h"

namespace SoundGen
{

/// The game's short sound effects, each finished (normalised, faded at both ends) and ready to write.
class SoundEffects
{
public:
    /// A tile turning a quarter: a wooden tick and the softer click of it settling.
    static Signal TileRotate();
    /// The whole board turning: a breath of filtered noise that sweeps up and down and across.
    static Signal BoardRotate();
    /// A ball landing: a low, short thud.
    static Signal BallLand();
    /// A ball reaching the goal: a rising chime of three bell notes and the octave.
    static Signal Goal();
    /// A menu button: a short, soft click.
    static Signal ButtonClick();
    /// A part unlocked: a short brass fanfare closing on a held chord.
    static Signal PartUnlock();
    /// Jewels gained: quick, high bell notes rising in a shimmer.
    static Signal JewelGain();
    /// A ball passing through a portal: a wobbling upward sweep.
    static Signal Teleport();
    /// A trophy won: a plucked arpeggio opening into a ringing chord.
    static Signal TrophyWin();
    /// A trophy missed: three soft plucked notes falling to a low hum.
    static Signal TrophyFail();
};

} // namespace SoundGen
