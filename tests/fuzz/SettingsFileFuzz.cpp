#include "game/persistence/SettingsManager.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes as the settings file: a settings document or an error, and a document answers for each setting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Result<Engine::XmlDocument> settings =
        SettingsManager::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings)
        return 0;
    for (const char* element : {"Language", "Sound", "Music"})
        if (Engine::XmlElement found = settings->Root().Element(element))
            (void)found.Value();
    return 0;
}
