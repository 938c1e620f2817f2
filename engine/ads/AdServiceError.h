#pragma once

#include <string>

namespace Engine
{

/// Why the ad-mediation service could not start; a code of 0 and no message mean no error.
struct AdServiceError
{
    int code = 0;
    std::string message;

    /// "None" without an error, else "<code>: <message>".
    std::string ToString() const;
};

} // namespace Engine
