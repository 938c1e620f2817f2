#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: draws the field's members, or not, below it. The argument is True or False.
class DrawChildrenAttribute : public Engine::FieldAttribute
{
public:
    explicit DrawChildrenAttribute(bool includeChildren)
        : Engine::FieldAttribute{"DrawChildren", includeChildren ? "True" : "False"},
          IncludeChildren(includeChildren)
    {
    }

    bool IncludeChildren;
};

} // namespace Zemu::Attributes
