#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>
#include <vector>

namespace Zemu::CSV
{

/// Marks a stored field of a record type as filled from the column of that name:
/// `type.Field("id", &Item::id, {CSVFieldAttribute("id")})`.
class CSVFieldAttribute
{
public:
    /// The attribute's name on a stored field.
    static constexpr const char* NAME = "CSVField";

    explicit CSVFieldAttribute(std::string columnName) : m_columnName(std::move(columnName)) {}

    const std::string& ColumnName() const { return m_columnName; }
    operator Engine::FieldAttribute() const { return {NAME, m_columnName}; }

private:
    std::string m_columnName;
};

} // namespace Zemu::CSV
