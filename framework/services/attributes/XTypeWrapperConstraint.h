#pragma once

#include "engine/base/FieldAttribute.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu::Attributes
{

/// Editor hint: a type field offers only baseType and the types derived from it. The argument is the base
/// type's qualified name.
class XTypeWrapperConstraint : public Engine::FieldAttribute
{
public:
    explicit XTypeWrapperConstraint(const Engine::TypeInfo& type)
        : Engine::FieldAttribute{"XTypeWrapperConstraint", type.QualifiedName()}, baseType(&type)
    {
    }

    const Engine::TypeInfo* baseType;
};

} // namespace Zemu::Attributes
