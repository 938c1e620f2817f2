#pragma once

namespace Engine
{

/// The clocks of the current runtime, in seconds. Reading them before the first frame gives 0.
/// Inside physics steps GameTime and DeltaTime read the physics clock and step.
class Time
{
public:
    /// Scaled game time at the start of this frame.
    static double GameTime();
    static float DeltaTime();
    /// Real frame time without scaling, capped like DeltaTime.
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    /// DeltaTime averaged over recent frames (each new frame weighs 1/5), so one slow frame does not jump.
    static float SmoothDeltaTime();
    /// The real time since start-up; moves within a frame too.
    static double RealtimeSinceStartup();
    static double FixedTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static bool InFixedStep();
};

} // namespace Engine
