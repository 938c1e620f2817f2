#include "engine/rendering/RichText.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any text with rich-text tags: runs of text, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Engine::RichText::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                  Engine::Color(1, 1, 1, 1), 24);
    return 0;
}
