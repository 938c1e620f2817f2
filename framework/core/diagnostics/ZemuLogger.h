#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"
#include "engine/diagnostics/LogLevel.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/extensions/ObjectExtensions.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine
{
class Transform;
}

namespace Zemu::Helpers
{

/// Log-line prefixes, logging with an object as context, and timed debug lines for the editor's views.
class ZemuLogger
{
public:
    /// Segments of a full debug circle.
    static constexpr int DEFAULT_CIRCLE_SAMPLES = 16;

    // Prefixes
    /// The hook every prefix passes through; returns the text unchanged.
    static std::string FormatDebugPrefix(std::string className);
    /// The bare class name of T (no generic arguments), through FormatDebugPrefix.
    template <class T>
    static std::string FormatDebugPrefix()
    {
        return FormatDebugPrefix(Engine::TypeName::BareOf<T>());
    }

    // Logging: the object's prefix, a blank and the message, with the object as context
    template <class T>
    static void LogInfo(const T& object, std::string_view message, bool includeComponentName = true)
    {
        Write(Engine::LogLevel::Info,
              Extensions::ObjectExtensions::GetDebugPrefix(object, includeComponentName), message,
              ContextOf(object));
    }
    template <class T>
    static void LogWarning(const T& object, std::string_view message, bool includeComponentName = true)
    {
        Write(Engine::LogLevel::Warning,
              Extensions::ObjectExtensions::GetDebugPrefix(object, includeComponentName), message,
              ContextOf(object));
    }
    template <class T>
    static void LogError(const T& object, std::string_view message, bool includeComponentName = true)
    {
        Write(Engine::LogLevel::Error,
              Extensions::ObjectExtensions::GetDebugPrefix(object, includeComponentName), message,
              ContextOf(object));
    }

    // Timed debug lines (duration in seconds, 0 = one frame)
    static void DrawTransformAxes(const Engine::Transform& transform, float duration = 0);
    static void DrawAxes(const Engine::Vector3& position, const Engine::Vector3& right,
                         const Engine::Vector3& up, const Engine::Vector3& forward, float duration = 0);
    static void DrawRect(const Engine::Vector3& center, const Engine::Vector2& extents,
                         const Engine::Vector3& normal, const Engine::Color& color, float duration = 0);
    static void DrawBox(const Engine::Vector3& center, const Engine::Vector3& extents,
                        const Engine::Color& color, float duration = 0);
    static void DrawBox(const Engine::Vector3& center, const Engine::Vector3& extents,
                        const Engine::Quaternion& rotation, const Engine::Color& color, float duration = 0);
    static void DrawCircle(const Engine::Vector3& center, const Engine::Vector3& firstPoint,
                           const Engine::Vector3& normal, const Engine::Color& color, float duration = 0,
                           float degrees = 360, int samples = DEFAULT_CIRCLE_SAMPLES);
    static void DrawSphere(const Engine::Vector3& center, float radius, const Engine::Color& color,
                           float duration = 0, int samples = DEFAULT_CIRCLE_SAMPLES);
    static void DrawCapsule(const Engine::Vector3& p1, const Engine::Vector3& p2, float radius,
                            const Engine::Color& color, float duration = 0);
    static void DrawViewCone(const Engine::Vector3& center, const Engine::Vector3& forward,
                             const Engine::Vector3& normal, float viewAngle, const Engine::Color& color,
                             float duration = 0, int samples = DEFAULT_CIRCLE_SAMPLES);
    static void DrawViewCone(const Engine::Transform& transform, float size, float viewAngle,
                             const Engine::Color& color, float duration = 0,
                             int samples = DEFAULT_CIRCLE_SAMPLES);

    // Reflection dump
    /// Which members ClassToString lists, by access level.
    enum class MemberFlags
    {
        Public = 1,
        NonPublic = 2,
        All = Public | NonPublic,
    };
    /// Lines: "<b>" type name ":</b>", the fields banner, "name - value" per described stored field, the
    /// properties banner, "name - value" per described property. Values: "NULL" when missing, texts as
    /// they are, sequences as "[a, b]", the engine's vectors and colours as "(1.00, 2.00)", described
    /// structs as "{name: value, ...}" (see Engine::PropertyInfo::ValueText). An undescribed type shows
    /// its name and empty sections.
    template <class T>
    static std::string ClassToString(const T& obj, MemberFlags bindingFlags = MemberFlags::All)
    {
        if constexpr (Engine::Detail::SelfDescribed<T>)
            Engine::TypeInfo::Of<T>();
        if constexpr (std::is_polymorphic_v<T>)
            return DumpMembers(dynamic_cast<const void*>(&obj), typeid(obj), bindingFlags);
        else
            return DumpMembers(&obj, typeid(T), bindingFlags);
    }

private:
    /// The dump of the object at owner (its most derived address) whose type is type.
    static std::string DumpMembers(const void* owner, std::type_index type, MemberFlags bindingFlags);
    static void Write(Engine::LogLevel level, const std::string& prefix, std::string_view message,
                      const Engine::Object* context);
    template <class T>
    static const Engine::Object* ContextOf(const T& object)
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return &object;
        else
            return nullptr;
    }
};

} // namespace Zemu::Helpers
