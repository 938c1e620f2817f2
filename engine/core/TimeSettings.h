#pragma once

namespace Engine
{

/// Frame pacing and clock settings of a runtime.
struct TimeSettings
{
    /// Length of one physics step in seconds: the float 1/30.
    float fixedDeltaTime = 1.0f / 30;
    /// The longest game-time step one frame may take, in seconds.
    float maximumDeltaTime = 1.0f / 3;
    /// Game time runs this many times as fast as real time; 0 stops it.
    float timeScale = 1;
    /// Vertical blanks to wait per frame; 0 runs unsynchronised.
    int vSyncCount = 1;
};

} // namespace Engine
