#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

/// JSON values; objects keep their members in file order. Declared only: include Json.h to use them.
using Json = nlohmann::ordered_json;

} // namespace Engine
