#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace Engine
{

/// The current runtime's value of T, made from T's defaults when the runtime first asks, so no runtime sees
/// what another one set. Without a runtime there is one process-wide value; main thread only.
template <class T>
T& RuntimeState()
{
    struct Holder : EngineSystem
    {
        T value{};
    };
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->System<Holder>().value;
    static T outside{};
    return outside;
}

} // namespace Engine
