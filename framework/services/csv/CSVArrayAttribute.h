#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>
#include <vector>

namespace Zemu::CSV
{

/// Gives the character that separates the elements of a list field within one cell (',' by default).
class CSVArrayAttribute
{
public:
    /// The attribute's name on a stored field.
    static constexpr const char* NAME = "CSVArray";

    explicit CSVArrayAttribute(char separator = ',') : m_separator(separator) {}

    char Separator() const { return m_separator; }
    operator Engine::FieldAttribute() const { return {NAME, std::string(1, m_separator)}; }

    /// The separator that the attributes give a list field: that of its CSVArrayAttribute, else ','.
    static char SeparatorOf(const std::vector<Engine::FieldAttribute>& attributes);

private:
    char m_separator;
};

} // namespace Zemu::CSV
