#pragma once

namespace Engine
{

/// Makes the engine's component and resource kinds known by name (scene files name them) and registers
/// the resource loaders. Each layer has such a function; the game calls them once at start-up.
void RegisterEngineTypes();

} // namespace Engine
