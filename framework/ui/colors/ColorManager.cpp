/*
 * Holds the index of the current palette and a list of colours to notify when it changes. A switch
 * first lets the colours record their old state, then changes the index, then has them report the
 * new one.
 */
#include "framework/ui/colors/ColorManager.h"

#include "framework/ui/colors/ColorLibrary.h"
#include "framework/ui/colors/IndexedColor.h"

#include "framework/core/extensions/IListExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Zemu::Colors
{

const ColorPalette* ColorManager::CurrentPalette()
{
    return ColorLibrary::GetPalette(s_currentPaletteIndex);
}

void ColorManager::SwitchPalette(int index, float transitionDuration)
{
    if (index == s_currentPaletteIndex)
        return;
    if (index < 0 || index >= ColorLibrary::PaletteCount())
    {
        Engine::Log::Warning(std::string("ColorManager") + " Failed to switch palette. \n" +
                             Engine::Format("There are {0} palettes. {1} is out of bounds.",
                                            ColorLibrary::PaletteCount(), index));
        return;
    }
    // This must come before the index changes: each colour reads its starting colour through the
    // current palette, and afterwards would record the new colour as its start.
    PreparePaletteSwap();
    s_currentPaletteIndex = index;
    UpdateColors(transitionDuration);
}

void ColorManager::PreparePaletteSwap()
{
    for (IndexedColor* colour : Extensions::IListExtensions::CleanIterate(Registry()))
        colour->PrepareTransition();
}

void ColorManager::UpdateColors(float transitionDuration)
{
    std::vector<IndexedColor*>& colours = Registry();
    // Reporting runs subscriber code, which may create another registered colour. Indexing with a
    // fresh size check survives the vector's reallocation, where an iterator would not.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i]->Update(transitionDuration);
}

void ColorManager::Register(IndexedColor* colour)
{
    Registry().push_back(colour);
}

void ColorManager::Unregister(IndexedColor* colour)
{
    std::erase(Registry(), colour);
}

std::vector<IndexedColor*>& ColorManager::Registry()
{
    // A local static is built on first use, so a colour constructed during static initialisation
    // can already register. The pointers are not owned.
    static std::vector<IndexedColor*> registered;
    return registered;
}

} // namespace Zemu::Colors
