#pragma once

namespace Engine
{

/// Makes the animator known by name.
/// RegisterEngineTypes calls it with the other areas' registrations.
void RegisterAnimationTypes();

} // namespace Engine
