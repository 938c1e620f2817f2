#pragma once

#include "Signal.h"

namespace SoundGen
{

/// The calm background music: 8 bars at 80 beats per minute (24 seconds) of pad chords, a plucked
/// arpeggio, a soft bass and a few bell notes. Every note and echo that runs past the end continues at the
/// start, so the file loops without a seam.
class MusicLoop
{
public:
    static Signal Compose();
};

} // namespace SoundGen
