/*
 * Turns a visibility dependency into a field attribute, with the dependency type as its name and
 * the property and values joined by commas as its argument.
 */
#include "framework/services/attributes/DependentVisibilityAttribute.h"

namespace Zemu::Attributes
{

DependentVisibilityAttribute::DependentVisibilityAttribute(std::string propertyName,
                                                           DependencyType dependencyType,
                                                           std::vector<std::string> propertyValues)
    : Engine::FieldAttribute{Engine::EnumInfo::ToString(dependencyType), propertyName},
      name(std::move(propertyName)), values(std::move(propertyValues)), type(dependencyType)
{
    // Property "mode" with values "A" and "B" gives "mode,A,B"; without values it stays "mode".
    for (const std::string& value : values)
        argument += "," + value;
}

} // namespace Zemu::Attributes
