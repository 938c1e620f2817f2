#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: a value-or-range field edited with a slider between min and max. The argument is
/// "min,max".
class SingleOrRangeSliderAttribute : public Engine::FieldAttribute
{
public:
    SingleOrRangeSliderAttribute(float min, float max);

    float Min;
    float Max;
};

} // namespace Zemu::Attributes
