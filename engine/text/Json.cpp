/*
 * Turns nlohmann's parse exceptions into failed results, and writes invalid UTF-8 inside strings
 * as U+FFFD, where a strict dump would throw.
 */
#include "engine/text/Json.h"

namespace Engine
{

Result<Json> JsonText::Parse(std::string_view text)
{
    try
    {
        return Json::parse(text.begin(), text.end());
    }
    catch (const Json::exception& error)
    {
        return Result<Json>::Failure(error.what());
    }
}

std::string JsonText::Write(const Json& value, bool indented)
{
    return value.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
