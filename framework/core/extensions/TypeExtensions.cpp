#include "framework/core/extensions/TypeExtensions.h"

#include "engine/reflection/TypeName.h"

namespace Zemu::Extensions
{

std::string TypeExtensions::GetNameWithGenerics(const std::type_info& type)
{
    return Engine::TypeName::Of(type);
}

std::string TypeExtensions::GetNameWithGenerics(std::type_index type)
{
    return Engine::TypeName::Of(type);
}

} // namespace Zemu::Extensions
