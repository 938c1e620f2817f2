#include "engine/input/InputSettings.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/TextSpriteAsset.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any text as each of the JSON resources the engine reads: a resource or an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)Engine::Material::Parse("Fuzzed", text);
    (void)Engine::InputSettings::Parse(text);
    (void)Engine::PhysicsLayers::Parse(text);
    (void)Engine::TextSpriteAsset::Parse("Fuzzed", text);
    return 0;
}
