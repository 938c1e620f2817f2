#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>

namespace Zemu::CSV
{

/// Gives an enum member the name by which a cell selects it, in place of its own name:
/// `ENGINE_ENUM_ATTRIBUTES(Kind, {Weapon, Zemu::CSV::CSVEnumAttribute("blade")})`.
class CSVEnumAttribute
{
public:
    /// The attribute's name on an enum member.
    static constexpr const char* NAME = "CSVEnum";

    explicit CSVEnumAttribute(std::string serializationName) : m_name(std::move(serializationName)) {}

    const std::string& Name() const { return m_name; }
    operator Engine::FieldAttribute() const { return {NAME, m_name}; }

private:
    std::string m_name;
};

} // namespace Zemu::CSV
