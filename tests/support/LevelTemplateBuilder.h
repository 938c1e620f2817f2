#pragma once

// The level template builder of the level tools, which writes the shipped levels too: tests build their
// boards in the same layout.

#include "tools/levels/LevelTemplateBuilder.h"

namespace Support
{

using Levels::LevelTemplateBuilder;
using Levels::Wall;

} // namespace Support
