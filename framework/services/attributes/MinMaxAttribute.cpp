/*
 * Joins both slider limits with a comma for the hint's text argument and keeps them as numbers
 * too, in the order given.
 */
#include "framework/services/attributes/MinMaxAttribute.h"

#include "engine/reflection/PropertyInfo.h"

namespace Zemu::Attributes
{

MinMaxAttribute::MinMaxAttribute(float minLimit, float maxLimit)
    : Engine::FieldAttribute{"MinMax", Engine::PropertyInfo::ValueText(minLimit) + "," +
                                           Engine::PropertyInfo::ValueText(maxLimit)},
      MinLimit(minLimit), MaxLimit(maxLimit)
{
}

} // namespace Zemu::Attributes
