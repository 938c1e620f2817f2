#include "engine/text/Json.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes: a JSON value or an error, and a parsed value writes itself again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Result<Engine::Json> json =
        Engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (json)
        (void)json->dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    return 0;
}
