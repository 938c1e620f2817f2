#pragma once

// A headless scene for the services' tests: a runtime on the virtual clock with the singleton registry
// and the routine runner at the root, started by one frame of no time.

#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

class RunnerScene : public testing::Test
{
protected:
    RunnerScene()
    {
        Engine::SceneObject::Create("Registry")
            ->AddComponent<Zemu::XSingletonActivator>()
            ->SetPrintDebug(false);
        Engine::SceneObject::Create("Runner")->AddComponent<Zemu::RoutineRunner>();
        runtime.Advance(0);
    }

    Engine::Runtime runtime;
};
