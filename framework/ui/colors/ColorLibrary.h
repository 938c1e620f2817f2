#pragma once

#include "framework/ui/colors/ColorPalette.h"

#include "framework/core/singletons/SingletonAsset.h"

#include <vector>

namespace Zemu::Colors
{

/// The shared data asset holding the palettes.
class ColorLibrary : public SingletonAsset<ColorLibrary>
{
public:
    using SingletonAsset<ColorLibrary>::SingletonAsset;

    static void Describe(Engine::TypeBuilder<ColorLibrary>& type);

    /// The palettes of the shared library; 0 without one.
    static int PaletteCount();
    /// A palette of the shared library; null without one, and null with a warning for an index out of
    /// bounds.
    static const ColorPalette* GetPalette(int index);

    std::vector<ColorPalette>& Palettes() { return m_palettes; }

private:
    std::vector<ColorPalette> m_palettes;
};

} // namespace Zemu::Colors
