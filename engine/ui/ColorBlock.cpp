/*
 * Registers the color block's fields for reflection under their names and compares two blocks
 * field by field.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type)
{
    type.Field("normalColor", &ColorBlock::normalColor, {}, FieldAccess::Public)
        .Field("highlightedColor", &ColorBlock::highlightedColor, {}, FieldAccess::Public)
        .Field("pressedColor", &ColorBlock::pressedColor, {}, FieldAccess::Public)
        .Field("selectedColor", &ColorBlock::selectedColor, {}, FieldAccess::Public)
        .Field("disabledColor", &ColorBlock::disabledColor, {}, FieldAccess::Public)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier, {}, FieldAccess::Public)
        .Field("fadeDuration", &ColorBlock::fadeDuration, {}, FieldAccess::Public);
}

bool operator==(const ColorBlock& a, const ColorBlock& b)
{
    // Floats are compared exactly, so even a tiny difference in one channel makes two blocks
    // unequal. A field added to the struct has to be added here as well, or blocks that differ
    // only in it would count as equal.
    return a.normalColor == b.normalColor && a.highlightedColor == b.highlightedColor &&
           a.pressedColor == b.pressedColor && a.selectedColor == b.selectedColor &&
           a.disabledColor == b.disabledColor && a.colorMultiplier == b.colorMultiplier &&
           a.fadeDuration == b.fadeDuration;
}

} // namespace Engine
