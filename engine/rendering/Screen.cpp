/*
 * Keeps the screen size and an optional safe area in state that belongs to the runtime, fetched
 * anew on each call. A size change leaves an explicitly set safe area as it is.
 */
#include "engine/rendering/Screen.h"

#include "engine/core/RuntimeState.h"

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{

struct ScreenState
{
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;
};

ScreenState& State()
{
    return RuntimeState<ScreenState>();
}

} // namespace

int Screen::Width()
{
    return State().width;
}

int Screen::Height()
{
    return State().height;
}

void Screen::SetSize(int width, int height)
{
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

Rect Screen::SafeArea()
{
    if (State().safeArea)
        return *State().safeArea;
    // Computed on each call, so an unset area follows SetSize.
    return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSafeArea(const Rect& area)
{
    State().safeArea = area;
}

void Screen::ResetSafeArea()
{
    State().safeArea.reset();
}

} // namespace Engine
