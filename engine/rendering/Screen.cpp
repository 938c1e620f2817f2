#include "engine/rendering/Screen.h"

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{

struct ScreenSize
{
    int width = 1280;
    int height = 720;
};

ScreenSize& Size()
{
    static ScreenSize size;
    return size;
}

std::optional<Rect>& ChosenSafeArea()
{
    static std::optional<Rect> area;
    return area;
}

} // namespace

int Screen::Width()
{
    return Size().width;
}

int Screen::Height()
{
    return Size().height;
}

void Screen::SetSize(int width, int height)
{
    Size() = {std::max(width, 1), std::max(height, 1)};
}

Rect Screen::SafeArea()
{
    if (ChosenSafeArea())
        return *ChosenSafeArea();
    return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSafeArea(const Rect& area)
{
    ChosenSafeArea() = area;
}

void Screen::ResetSafeArea()
{
    ChosenSafeArea().reset();
}

} // namespace Engine
