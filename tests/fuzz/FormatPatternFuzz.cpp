#include "engine/text/Format.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any text as a format pattern over one argument of each kind: a bounded text, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view pattern(reinterpret_cast<const char*>(data), size);
    std::string text = Engine::Format(pattern, 42, -3.25, std::string("text"), 1e300, true);
    if (text.size() > size * 1100 + 4096)
        __builtin_trap();
    return 0;
}
