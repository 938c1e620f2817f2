#pragma once

#include "engine/reflection/TypeInfo.h"

#include <string>

namespace Zemu
{

/// A stored reference to a type by its qualified name.
class XTypeWrapper
{
public:
    XTypeWrapper() = default;
    explicit XTypeWrapper(std::string typeName) : m_typeName(std::move(typeName)) {}

    static void Describe(Engine::TypeBuilder<XTypeWrapper>& type);

    const std::string& TypeName() const { return m_typeName; }
    /// The described type of that name, or null when none exists.
    const Engine::TypeInfo* Type() const { return Engine::TypeInfo::Find(m_typeName); }
    operator const Engine::TypeInfo*() const { return Type(); }

private:
    std::string m_typeName;
};

} // namespace Zemu
