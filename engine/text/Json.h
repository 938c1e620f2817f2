#pragma once

#include "engine/base/Result.h"
#include "engine/text/JsonValue.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Engine
{

/// Parsing that reports malformed text as an error instead of throwing.
class JsonText
{
public:
    static Result<Json> Parse(std::string_view text);
    /// Indented by four blanks, or compact.
    static std::string Write(const Json& value, bool indented = true);
};

} // namespace Engine
