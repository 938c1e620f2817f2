#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/TypeInfo.h"

#include <string>

namespace Zemu::Colors
{

/// A named colour of a palette.
struct PaletteColor
{
    static void Describe(Engine::TypeBuilder<PaletteColor>& type);

    operator Engine::Color() const { return color; }

    std::string name;
    Engine::Color color = Engine::Color::White();
};

} // namespace Zemu::Colors
