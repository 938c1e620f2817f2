#include "framework/core/localization/Loca.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes as either localization file: the supported-language list and one language's texts, each a
// value or an error; a table finds every text it holds by its key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zemu::Localization::Loca;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Loca::ParseSupportedLanguages(text);
    auto table = Loca::ParseTexts(text);
    if (!table)
        return 0;
    for (const auto& [key, entry] : (*table)->Entries())
        if ((*table)->Find(key) == nullptr)
            __builtin_trap();
    return 0;
}
