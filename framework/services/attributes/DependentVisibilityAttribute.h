#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/FieldAttribute.h"
#include "engine/reflection/PropertyInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zemu::Attributes
{

/// Base of the editor hints that show, hide, disable or enable a field by another member's value. The
/// carried attribute's argument is the member's name and the values, joined by commas.
class DependentVisibilityAttribute : public Engine::FieldAttribute
{
public:
    enum class DependencyType
    {
        ShowWhen = 0,
        HideWhen = 1,
        DisableWhen = 2,
        EnableWhen = 3,
    };

    /// Each value as text: texts unchanged, truth values as True or False, numbers in decimal, other
    /// values by their text form.
    template <class... Values>
    static std::vector<std::string> Texts(const Values&... values)
    {
        return {Text(values)...};
    }
    template <class V>
    static std::vector<std::string> Texts(const std::vector<V>& values)
    {
        std::vector<std::string> texts;
        for (const V& value : values)
            texts.push_back(Text(value));
        return texts;
    }

    /// The member whose value decides.
    std::string name;
    /// The values that trigger the hint.
    std::vector<std::string> values;
    DependencyType type;
    bool includeChildren = true;

protected:
    /// The carried attribute is named after the dependency type ("ShowWhen").
    DependentVisibilityAttribute(std::string propertyName, DependencyType dependencyType,
                                 std::vector<std::string> propertyValues);

private:
    template <class V>
    static std::string Text(const V& value)
    {
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return Engine::PropertyInfo::ValueText(value);
    }
};

} // namespace Zemu::Attributes

ENGINE_ENUM(Zemu::Attributes::DependentVisibilityAttribute::DependencyType, ShowWhen, HideWhen, DisableWhen,
            EnableWhen)
