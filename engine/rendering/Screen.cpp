#include "engine/rendering/Screen.h"

#include <algorithm>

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

} // namespace Engine
