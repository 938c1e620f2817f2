/*
 * Turns an error into text; code 0 with a message still prints both.
 */
#include "engine/ads/AdServiceError.h"

namespace Engine
{

std::string AdServiceError::ToString() const
{
    if (code == 0 && message.empty())
        return "None";
    return std::to_string(code) + ": " + message;
}

} // namespace Engine
