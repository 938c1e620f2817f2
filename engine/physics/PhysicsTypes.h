#pragma once

namespace Engine
{

/// Makes the 2D and 3D physics components known by name, for scene files.
void RegisterPhysicsTypes();

} // namespace Engine
