#pragma once

#include "framework/services/attributes/DependentVisibilityAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: lets the field be edited only while the named member holds one of the values.
class EnableWhenAttribute : public DependentVisibilityAttribute
{
public:
    /// Values given one by one: texts, one truth value, integers or other values.
    template <class... Values>
    explicit EnableWhenAttribute(std::string propertyName, const Values&... propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::EnableWhen,
                                       Texts(propertyValues...))
    {
    }
    template <class V>
    EnableWhenAttribute(std::string propertyName, const std::vector<V>& propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::EnableWhen,
                                       Texts(propertyValues))
    {
    }
};

} // namespace Zemu::Attributes
