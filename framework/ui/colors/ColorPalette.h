#pragma once

#include "framework/ui/colors/PaletteColor.h"

#include <string>
#include <vector>

namespace Zemu::Colors
{

/// A named, ordered list of colours; indexed colours pick theirs by position.
class ColorPalette
{
public:
    static void Describe(Engine::TypeBuilder<ColorPalette>& type);

    const std::vector<PaletteColor>& Colors() const { return m_colors; }
    std::vector<PaletteColor>& Colors() { return m_colors; }
    /// The first colour within a squared distance (over the four channels) below 1e-10 of colour; -1
    /// when there is none.
    int GetColorIndex(const Engine::Color& colour) const;

    std::string name;

private:
    std::vector<PaletteColor> m_colors;
};

} // namespace Zemu::Colors
