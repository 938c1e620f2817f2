#pragma once

#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"

#include "support/EngineFixture.h"

namespace Support
{

/// EngineFixture with the core framework's types registered and its services running: the singleton
/// registry (quiet: its debug lines are off) and the routine runner, both kept across scene loads.
class CoreFixture : public EngineFixture
{
protected:
    CoreFixture()
    {
        Zemu::RegisterZemuCoreTypes();
        Engine::SceneObject* services = Engine::SceneObject::Create("Zemu");
        services->SetActive(false);
        registry = services->AddComponent<Zemu::XSingletonActivator>();
        registry->SetPrintDebug(false);
        routineRunner =
            Engine::SceneObject::Create("RoutineRunner", services)->AddComponent<Zemu::RoutineRunner>();
        services->SetActive(true);
    }

    Zemu::XSingletonActivator* registry = nullptr;
    Zemu::RoutineRunner* routineRunner = nullptr;
};

} // namespace Support
