#pragma once

#include "engine/base/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Zemu::Extensions
{

/// The log-line prefix of any object.
struct ObjectExtensions
{
    /// A component with includeComponentName: its type name with generics, " [", its object's name, "]: " and
    /// ":". Anything else: the type name with generics, ": " and ":" ("XTimer: :").
    template <class T>
    static std::string GetDebugPrefix(const T& object, bool includeComponentName = true)
    {
        const std::type_info& type = typeid(object);
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            if (includeComponentName)
                if (auto* component = dynamic_cast<const Engine::Component*>(&object))
                    return ComponentPrefix(type, component->Name());
        return PlainPrefix(type);
    }

private:
    static std::string ComponentPrefix(const std::type_info& type, const std::string& objectName);
    static std::string PlainPrefix(const std::type_info& type);
};

} // namespace Zemu::Extensions
