// Writes the game's scene "Game.scene" into the scenes folder and the flags of the offered languages into
// the flag folder given as the arguments.

#include "engine/files/FileSystem.h"
#include "engine/registration/EngineTypes.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "game/registration/GameTypes.h"
#include "tools/scene/FlagPictures.h"
#include "tools/scene/GameSceneBuilder.h"

#include <cstdio>
#include <string>

// Returns 2 for a wrong number of arguments, 1 when the check or a write fails, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: scenebuilder SCENES_FOLDER FLAG_FOLDER\n");
        return 2;
    }
    // Registration comes before building, because nodes name their components through the type
    // information and Check looks the types up there.
    Engine::RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    RegisterGameTypes();
    Scenes::GameSceneBuilder builder;
    Engine::Json scene = builder.Build();
    // Every problem is printed before giving up, and nothing is written when there is one.
    bool wrong = false;
    for (const std::string& problem : builder.Check())
    {
        std::fprintf(stderr, "scenebuilder: %s\n", problem.c_str());
        wrong = true;
    }
    if (wrong)
        return 1;
    std::string path = std::string(argv[1]) + "/Game.scene";
    if (Engine::Status written = Engine::FileSystem::WriteAllText(path, scene.dump(1)); !written)
    {
        std::fprintf(stderr, "scenebuilder: %s\n", written.Error().c_str());
        return 1;
    }
    // The scene is already on disk here, so a failure now leaves it there without a full set of
    // flags.
    if (Engine::Status flags = Scenes::FlagPictures::Write(argv[2]); !flags)
    {
        std::fprintf(stderr, "scenebuilder: %s\n", flags.Error().c_str());
        return 1;
    }
    return 0;
}
