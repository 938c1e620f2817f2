#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Zemu::Extensions
{

/// An error that stands for several errors raised together (for instance by parallel work).
class AggregateError : public std::runtime_error
{
public:
    AggregateError(const std::string& message, std::vector<std::exception_ptr> innerErrors)
        : std::runtime_error(message), m_innerErrors(std::move(innerErrors))
    {
    }

    const std::vector<std::exception_ptr>& InnerErrors() const { return m_innerErrors; }

private:
    std::vector<std::exception_ptr> m_innerErrors;
};

} // namespace Zemu::Extensions
