// Fails when an include runs against the layers: app > game > framework/ui > framework/services >
// framework/core > engine (the game uses only framework/core and the engine), when a folder of engine/
// includes one above it in the engine's own stack, or when a public engine header names a library the
// engine hides.
#include "Checker.h"

#include <cstdio>

namespace
{

LayerCheck::LayerRules ProjectRules()
{
    LayerCheck::LayerRules rules;
    rules.layers = {
        {"engine", {}},
        {"framework/core", {"engine"}},
        {"framework/services", {"framework/core", "engine"}},
        {"framework/ui", {"framework/services", "framework/core", "engine"}},
        {"game", {"framework/core", "engine"}},
        {"app", {"game", "framework/ui", "framework/services", "framework/core", "engine"}},
    };
    // Bottom first; each folder's comment says what it brings.
    rules.stack = {
        "math",         // value types, Mathf, Random
        "diagnostics",  // log, assertions
        "base",         // objects and handles, results, type and enum names, field attributes, large blocks
        "text",         // formatting, number texts, JSON
        "reflection",   // stored fields, properties, type registry
        "events",       // events and listener lists
        "crypto",       // ciphers, hashes, bytes
        "routines",     // coroutines and their scheduler
        "core",         // scene objects, components, scenes, the runtime and its clocks
        "files",        // file system, asset folders, resources
        "xml",          // XML documents
        "scene",        // scene and template files
        "animation",    // animator parameters
        "ads",          // the advert service stand-in
        "audio",        // clips, sources, mixer
        "rendering",    // window, drawing, cameras, sprites, text
        "input",        // devices, scripted input
        "physics",      // 2D bodies and colliders, 3D queries
        "ui",           // rect transforms, canvases, graphics, labels, pointer events
        "registration", // the one entry point that registers every engine type
    };
    rules.privateLibraries = {"SDL", "box2d/", "AL/", "pugixml", "openssl/"};
    return rules;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: layercheck REPOSITORY_ROOT\n");
        return 2;
    }
    LayerCheck::Checker checker(ProjectRules());
    std::vector<LayerCheck::LayerViolation> violations = checker.Check(argv[1]);
    for (const LayerCheck::LayerViolation& violation : violations)
        std::printf("%s\n", violation.ToString().c_str());
    for (const auto& [layer, report] : checker.Reports())
        if (report.violations == 0)
            std::printf("%s: %d files, no include running back up\n", layer.c_str(), report.files);
        else
            std::printf("%s: %d files, %d includes against the layers\n", layer.c_str(), report.files,
                        report.violations);
    return violations.empty() ? 0 : 1;
}
