/*
 * Answers static clock queries by forwarding them to the current runtime, so no time is stored
 * here. Reads go through one helper that supplies a fallback when there is no current runtime.
 * Setters do nothing in that case, so a value set too early is dropped, not kept for later.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine
{
namespace
{

// The fallback has the type that read returns. Runtime::Current() stands only inside decltype,
// which is not evaluated, so it is not called here.
template <class Read>
auto ReadOr(Read read, decltype(read(Runtime::Current())) fallback)
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? read(*runtime) : fallback;
}

} // namespace

double Time::GameTime()
{
    return ReadOr([](Runtime& r) { return r.GameTime(); }, 0.0);
}

float Time::DeltaTime()
{
    return ReadOr([](Runtime& r) { return r.DeltaTime(); }, 0.0f);
}

double Time::UnscaledTime()
{
    return ReadOr([](Runtime& r) { return r.UnscaledTime(); }, 0.0);
}

float Time::UnscaledDeltaTime()
{
    return ReadOr([](Runtime& r) { return r.UnscaledDeltaTime(); }, 0.0f);
}

float Time::SmoothDeltaTime()
{
    return ReadOr([](Runtime& r) { return r.SmoothDeltaTime(); }, 0.0f);
}

double Time::RealtimeSinceStartup()
{
    return ReadOr([](Runtime& r) { return r.RealtimeSinceStartup(); }, 0.0);
}

double Time::FixedTime()
{
    return ReadOr([](Runtime& r) { return r.FixedTime(); }, 0.0);
}

// Without a runtime the value comes from a fresh TimeSettings, here 1/30, so it follows a change
// of the default there.
float Time::FixedDeltaTime()
{
    return ReadOr([](Runtime& r) { return r.Settings().fixedDeltaTime; }, TimeSettings().fixedDeltaTime);
}

void Time::SetFixedDeltaTime(float seconds)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Settings().fixedDeltaTime = seconds;
}

float Time::MaximumDeltaTime()
{
    return ReadOr([](Runtime& r) { return r.Settings().maximumDeltaTime; }, TimeSettings().maximumDeltaTime);
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Settings().maximumDeltaTime = seconds;
}

// The fallback is a literal 1, so a new default in TimeSettings has to be repeated here.
float Time::TimeScale()
{
    return ReadOr([](Runtime& r) { return r.Settings().timeScale; }, 1.0f);
}

// Negative scales are stored as 0: -0.5 stops game time.
void Time::SetTimeScale(float scale)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Settings().timeScale = scale < 0 ? 0 : scale;
}

long long Time::FrameCount()
{
    return ReadOr([](Runtime& r) { return r.FrameCount(); }, 0LL);
}

int Time::VSyncCount()
{
    return ReadOr([](Runtime& r) { return r.Settings().vSyncCount; }, TimeSettings().vSyncCount);
}

void Time::SetVSyncCount(int count)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Settings().vSyncCount = count;
}

bool Time::InFixedStep()
{
    return ReadOr([](Runtime& r) { return r.InFixedStep(); }, false);
}

} // namespace Engine
