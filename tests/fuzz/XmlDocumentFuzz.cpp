#include "engine/xml/XmlDocument.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes: a document or an error, and a parsed document writes itself again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Result<Engine::XmlDocument> document =
        Engine::XmlDocument::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (document)
        (void)document->ToString();
    return 0;
}
