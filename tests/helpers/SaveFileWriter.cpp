// A process that keeps changing the save file, for the test that kills it at random moments: it starts the
// game controller on the data and asset folders its environment names (BRINDLET_DATA_DIR,
// BRINDLET_ASSETS_DIR), which reads or makes "savegame.dat", then adds one jewel after another, each change
// rewriting the file. After the start and after every completed write it reports the jewel count on
// standard output as one line, so the killer knows which document the file held last.

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/registration/EngineTypes.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "game/flow/GameController.h"
#include "game/registration/GameTypes.h"

#include <cstdio>

int main()
{
    Engine::RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    RegisterGameTypes();
    Engine::Runtime runtime;
    Engine::SceneObject::Create("Registry")->AddComponent<Zemu::XSingletonActivator>()->SetPrintDebug(false);
    auto* controller = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
    runtime.Advance(0);
    for (;;)
    {
        std::printf("%d\n", controller->JewelCount());
        std::fflush(stdout);
        controller->ChangeJewelAmount(1);
    }
}
