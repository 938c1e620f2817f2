#pragma once

#include "engine/base/Object.h"
#include "framework/core/diagnostics/ZemuLogger.h"

#include <string_view>

namespace Zemu::Extensions
{

/// Destroying an engine object and logging with it as context and prefix.
struct EngineObjectExtensions
{
    /// A transform destroys its whole scene object; any other object is destroyed itself.
    static void DestroySelf(Engine::Object* object, bool useSceneObject = true);

    /// The object's prefix (with its component name), a blank and the message.
    template <class T>
    static void LogInfo(const T& object, std::string_view message)
    {
        Helpers::ZemuLogger::LogInfo(object, message);
    }
    template <class T>
    static void LogWarning(const T& object, std::string_view message)
    {
        Helpers::ZemuLogger::LogWarning(object, message);
    }
    template <class T>
    static void LogError(const T& object, std::string_view message)
    {
        Helpers::ZemuLogger::LogError(object, message);
    }
};

} // namespace Zemu::Extensions
