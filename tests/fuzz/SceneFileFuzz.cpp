/*
 * Parses arbitrary text as JSON and builds what parses twice in a fresh runtime, attached and
 * detached, then advances that runtime so the built objects also run.
 */
#include "engine/core/Runtime.h"
#include "engine/registration/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    // The last argument replaces a value already in the environment.
    setenv("BRINDLET_HEADLESS", "1", 1);
    Engine::RegisterEngineTypes();
    return 0;
}

// Any text as a scene or template file: built objects or an error, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Result<Engine::Json> json =
        Engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json)
        return 0;
    // Created after the parse check, so malformed text costs no runtime.
    Engine::Runtime runtime;
    (void)Engine::SceneFile::Build(*json);
    (void)Engine::SceneFile::BuildDetached(*json);
    runtime.Advance(0.02);
    return 0;
}
