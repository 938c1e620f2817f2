/*
 * Turns the two slider limits into the hint's comma-joined text argument and also stores them as
 * floats, in the order they are passed.
 */
#include "framework/services/attributes/SingleOrRangeSliderAttribute.h"

#include "engine/reflection/PropertyInfo.h"

namespace Zemu::Attributes
{

SingleOrRangeSliderAttribute::SingleOrRangeSliderAttribute(float min, float max)
    : Engine::FieldAttribute{"SingleOrRangeSlider", Engine::PropertyInfo::ValueText(min) + "," +
                                                        Engine::PropertyInfo::ValueText(max)},
      Min(min), Max(max)
{
}

} // namespace Zemu::Attributes
