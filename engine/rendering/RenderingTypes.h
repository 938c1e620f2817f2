#pragma once

namespace Engine
{

/// Makes the rendering components and resource kinds known by name (scene files name them) and registers
/// the loaders of textures and sprites (".png", ".jpg"), materials (".material", JSON), fonts (".ttf") and
/// rich-text sprite sets (".spriteset", JSON).
/// RegisterEngineTypes calls it with the other areas' registrations.
void RegisterRenderingTypes();

} // namespace Engine
