#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Engine
{

/// JSON values; objects keep their members in file order.
using Json = nlohmann::ordered_json;

/// Parsing that reports malformed text as an error instead of throwing.
class JsonText
{
public:
    static Result<Json> Parse(std::string_view text);
    /// Indented by four blanks, or compact.
    static std::string Write(const Json& value, bool indented = true);
};

} // namespace Engine
