#pragma once

#include <exception>
#include <string>

namespace Zemu::Extensions
{

/// Complete texts of errors with their inner errors.
struct SystemExceptionExtensions
{
    /// Lines "Message: ", "Source: " (the error's type name) and "Stack: " (empty: errors here carry no
    /// stack trace), each indented by tabs tab characters. An AggregateError adds an empty line,
    /// "Inner Exceptions:" and each inner error's text (tabs + 1) followed by an empty line; an error
    /// thrown with std::throw_with_nested adds an empty line and its nested error's text (tabs + 1).
    static std::string ToCompleteString(const std::exception& ex, int tabs = 0);
};

} // namespace Zemu::Extensions
