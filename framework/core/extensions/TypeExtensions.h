#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Zemu::Extensions
{

/// Names of types as messages print them.
struct TypeExtensions
{
    /// The bare name; a constructed generic type as Name<A, B>, recursively ("SingleOrList<Color>").
    static std::string GetNameWithGenerics(const std::type_info& type);
    static std::string GetNameWithGenerics(std::type_index type);
};

} // namespace Zemu::Extensions
