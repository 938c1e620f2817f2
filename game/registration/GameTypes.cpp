#include "game/registration/GameTypes.h"

#include "game/persistence/SettingsManager.h"

void RegisterGameTypes()
{
    Engine::TypeInfo::Of<SettingsManager>();
}
