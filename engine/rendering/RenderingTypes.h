#pragma once

namespace Engine
{

/// Makes the rendering components and resource kinds known by name (scene files name them) and registers
/// the loaders of textures and sprites (".png", ".jpg"), materials (".material", JSON) and fonts (".ttf").
/// The game calls it once at start-up, beside RegisterEngineTypes.
void RegisterRenderingTypes();

} // namespace Engine
