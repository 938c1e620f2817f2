#pragma once

#include <string>

namespace Engine
{

/// A named mark on a stored field with an optional argument ("Secret", "Range" "0,10", "Tooltip" "...").
struct FieldAttribute
{
    std::string name;
    std::string argument;
};

/// Who may touch a field from code; stored fields are private unless declared otherwise.
enum class FieldAccess
{
    Private,
    Protected,
    Public,
};

} // namespace Engine
