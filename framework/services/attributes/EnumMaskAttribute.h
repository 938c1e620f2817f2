#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: an enum field edited as a bit mask of its members.
class EnumMaskAttribute : public Engine::FieldAttribute
{
public:
    EnumMaskAttribute() : Engine::FieldAttribute{"EnumMask", {}} {}
};

} // namespace Zemu::Attributes
