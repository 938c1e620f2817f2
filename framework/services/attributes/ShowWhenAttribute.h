#pragma once

#include "framework/services/attributes/DependentVisibilityAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: shows the field only while the named member holds one of the values.
class ShowWhenAttribute : public DependentVisibilityAttribute
{
public:
    /// Values given one by one: texts, one truth value, integers or other values.
    template <class... Values>
    explicit ShowWhenAttribute(std::string propertyName, const Values&... propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::ShowWhen,
                                       Texts(propertyValues...))
    {
    }
    template <class V>
    ShowWhenAttribute(std::string propertyName, const std::vector<V>& propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::ShowWhen,
                                       Texts(propertyValues))
    {
    }
};

} // namespace Zemu::Attributes
