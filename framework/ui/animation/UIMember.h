#pragma once

#include "engine/base/Object.h"
#include "engine/core/DynamicValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zemu::UI::Animation
{

/// A member of a component that animation steps reach by name: its name, its declared kind (which field of
/// a stored target it takes: bool b, int or enum i, float f, text s, colour col, 3D vector v3, engine
/// object obj), and how it is read and written as a value of run-time kind.
template <class TComponent>
struct UIMember
{
    std::string_view name;
    Engine::ValueKind declaredKind = Engine::ValueKind::Nothing;
    std::function<Engine::DynamicValue(const TComponent&)> get;
    /// Writes a value of the member's kind (an enum also from a plain integer); nothing clears a text or an
    /// object reference; any other kind is ignored.
    std::function<void(TComponent&, const Engine::DynamicValue&)> set;

    /// The member reached through getter and setter of TComponent (member functions or callables).
    template <class Getter, class Setter>
    static UIMember Of(std::string_view name, Getter getter, Setter setter)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const TComponent&>>;
        return {name, KindOf<V>(),
                [getter](const TComponent& component) { return Box(std::invoke(getter, component)); },
                [setter](TComponent& component, const Engine::DynamicValue& value)
                {
                    if (auto unboxed = Unbox<V>(value))
                        std::invoke(setter, component, *unboxed);
                }};
    }

private:
    template <class V>
    static constexpr Engine::ValueKind KindOf()
    {
        using Engine::ValueKind;
        if constexpr (std::is_same_v<V, bool>)
            return ValueKind::Bool;
        else if constexpr (std::is_same_v<V, int>)
            return ValueKind::Int;
        else if constexpr (std::is_same_v<V, float>)
            return ValueKind::Float;
        else if constexpr (std::is_same_v<V, std::string>)
            return ValueKind::Text;
        else if constexpr (std::is_same_v<V, Engine::Color>)
            return ValueKind::Color;
        else if constexpr (std::is_same_v<V, Engine::Vector3>)
            return ValueKind::Vector3;
        else if constexpr (std::is_enum_v<V>)
            return ValueKind::EnumValue;
        else
        {
            static_assert(std::is_pointer_v<V> && std::is_base_of_v<Engine::Object, std::remove_pointer_t<V>>,
                          "animated members are of a plain kind, an enum or an engine object");
            return ValueKind::ObjectReference;
        }
    }

    template <class V>
    static Engine::DynamicValue Box(const V& value)
    {
        if constexpr (std::is_pointer_v<V>)
            return Engine::DynamicValue(static_cast<Engine::Object*>(value));
        else
            return Engine::DynamicValue(value);
    }

    /// The value as V, or nothing when it holds another kind.
    template <class V>
    static std::optional<V> Unbox(const Engine::DynamicValue& value)
    {
        if constexpr (std::is_pointer_v<V>)
        {
            if (value.CountsAsNothing())
                return V{nullptr};
            if (auto* typed = dynamic_cast<V>(value.ObjectValue()))
                return typed;
            return std::nullopt;
        }
        else if constexpr (std::is_same_v<V, std::string>)
        {
            if (value.IsNothing())
                return std::string();
            const std::string* text = value.TryGet<std::string>();
            return text ? std::optional<V>(*text) : std::nullopt;
        }
        else if constexpr (std::is_enum_v<V>)
        {
            if (const int* number = value.TryGet<int>())
                return static_cast<V>(*number);
            const auto* box = value.TryGet<Engine::DynamicValue::EnumBox>();
            return box && box->type == typeid(V) ? std::optional<V>(static_cast<V>(box->number))
                                                 : std::nullopt;
        }
        else
        {
            const V* held = value.TryGet<V>();
            return held ? std::optional<V>(*held) : std::nullopt;
        }
    }
};

} // namespace Zemu::UI::Animation
