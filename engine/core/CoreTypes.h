#pragma once

namespace Engine
{

/// Makes the scene objects' own component kinds known by name (scene files name "Engine.Transform").
/// RegisterEngineTypes calls it with the other areas' registrations.
void RegisterCoreTypes();

} // namespace Engine
