#pragma once

#include "framework/services/attributes/DependentVisibilityAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: greys the field out while the named member holds one of the values.
class DisableWhenAttribute : public DependentVisibilityAttribute
{
public:
    /// Values given one by one: texts, one truth value, integers or other values.
    template <class... Values>
    explicit DisableWhenAttribute(std::string propertyName, const Values&... propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::DisableWhen,
                                       Texts(propertyValues...))
    {
    }
    template <class V>
    DisableWhenAttribute(std::string propertyName, const std::vector<V>& propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::DisableWhen,
                                       Texts(propertyValues))
    {
    }
};

} // namespace Zemu::Attributes
