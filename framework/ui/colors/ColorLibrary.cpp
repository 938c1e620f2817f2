/*
 * Gives static access to the palettes of one shared asset. Both queries fetch the instance
 * themselves and accept its absence, answering 0 or null.
 */
#include "framework/ui/colors/ColorLibrary.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/text/Format.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu::Colors
{

void ColorLibrary::Describe(Engine::TypeBuilder<ColorLibrary>& type)
{
    type.Base<SingletonAsset<ColorLibrary>>().Field("_palettes", &ColorLibrary::m_palettes);
}

int ColorLibrary::PaletteCount()
{
    ColorLibrary* library = Instance();
    return library ? static_cast<int>(library->m_palettes.size()) : 0;
}

const ColorPalette* ColorLibrary::GetPalette(int index)
{
    ColorLibrary* library = Instance();
    if (!library)
        return nullptr;
    // Negative indices are refused before the cast to size_t below, which would turn -1 into a
    // huge position.
    if (index < 0 || index >= PaletteCount())
    {
        Engine::Log::Warning(Engine::Format("{0} Failed to get palette: Index '{1}' is out of bounds. \n",
                                            Extensions::ObjectExtensions::GetDebugPrefix(*library), index) +
                             Engine::Format("There are {0} color palettes.", PaletteCount()));
        return nullptr;
    }
    // The pointer leads into the library's own vector, so it lasts only until palettes are added
    // or removed.
    return &library->m_palettes[static_cast<std::size_t>(index)];
}

} // namespace Zemu::Colors
