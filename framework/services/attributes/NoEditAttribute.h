#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: the field is shown read-only, its members too when includeChildren is set. The argument
/// is True or False.
class NoEditAttribute : public Engine::FieldAttribute
{
public:
    explicit NoEditAttribute(bool includeChildren = false)
        : Engine::FieldAttribute{"NoEdit", includeChildren ? "True" : "False"},
          IncludeChildren(includeChildren)
    {
    }

    bool IncludeChildren;
};

} // namespace Zemu::Attributes
