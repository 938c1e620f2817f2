#pragma once

namespace Engine
{

/// Makes the file-backed resource kinds known by name (text assets, data assets) and registers the data
/// assets' loader. RegisterEngineTypes calls it with the other areas' registrations.
void RegisterFileTypes();

} // namespace Engine
