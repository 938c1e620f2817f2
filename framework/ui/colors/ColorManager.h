#pragma once

#include <vector>

namespace Zemu::Colors
{

class ColorPalette;
class IndexedColor;

/// The current palette and the indexed colours that follow it.
class ColorManager
{
public:
    ColorManager() = delete;

    /// The indexed colours made without an index, in order of making; they leave when destroyed.
    static const std::vector<IndexedColor*>& RegisteredColors() { return Registry(); }
    static int CurrentPaletteIndex() { return s_currentPaletteIndex; }
    /// The library's palette at CurrentPaletteIndex, or null.
    static const ColorPalette* CurrentPalette();

    /// Makes palette index current and recolours every registered colour that has subscribers, at once or
    /// over transitionDuration seconds of game time. The current index does nothing; an index out of
    /// bounds is refused with a warning.
    static void SwitchPalette(int index, float transitionDuration = 0);
    /// Every registered colour remembers its present colour and stops its transition.
    static void PreparePaletteSwap();
    /// Every registered colour reports its colour, in list order.
    static void UpdateColors(float transitionDuration = 0);

    // Between the manager and IndexedColor
    static void Register(IndexedColor* colour);
    static void Unregister(IndexedColor* colour);

private:
    static std::vector<IndexedColor*>& Registry();

    static inline int s_currentPaletteIndex = 0;
};

} // namespace Zemu::Colors
