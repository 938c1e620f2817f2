#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

/// Thrown when a Ref to a destroyed or unset object is dereferenced.
class MissingObjectError : public std::runtime_error
{
public:
    explicit MissingObjectError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
