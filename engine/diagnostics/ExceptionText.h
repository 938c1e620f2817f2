#pragma once

#include <exception>
#include <string>

namespace Engine
{

/// The text of a caught exception for a log line: its what(), or "unknown error" for what is no
/// std::exception.
std::string ExceptionText(const std::exception_ptr& error);

} // namespace Engine
