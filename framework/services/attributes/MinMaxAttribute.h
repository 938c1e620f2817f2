#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: a range field edited with a two-handled slider between the limits. The argument is
/// "min,max".
class MinMaxAttribute : public Engine::FieldAttribute
{
public:
    MinMaxAttribute(float minLimit, float maxLimit);

    float MinLimit;
    float MaxLimit;
};

} // namespace Zemu::Attributes
