#pragma once

#include "framework/services/attributes/DependentVisibilityAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: hides the field while the named member holds one of the values.
class HideWhenAttribute : public DependentVisibilityAttribute
{
public:
    /// Values given one by one: texts, one truth value, integers or other values.
    template <class... Values>
    explicit HideWhenAttribute(std::string propertyName, const Values&... propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::HideWhen,
                                       Texts(propertyValues...))
    {
    }
    template <class V>
    HideWhenAttribute(std::string propertyName, const std::vector<V>& propertyValues)
        : DependentVisibilityAttribute(std::move(propertyName), DependencyType::HideWhen,
                                       Texts(propertyValues))
    {
    }
};

} // namespace Zemu::Attributes
