#pragma once

namespace Engine
{

/// Makes templates known by name and registers their loader (resource paths ending ".template").
/// RegisterEngineTypes calls it with the other areas' registrations.
void RegisterSceneTypes();

} // namespace Engine
