#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <memory>
#include <typeindex>
#include <utility>

namespace Engine
{

/// A fixed argument kept with a listener set in scene data: one value of a method's stored parameter type
/// (an engine object is kept as a Ref to it). Empty when made by default.
class MethodArgument
{
public:
    MethodArgument() = default;

    template <class V>
    static MethodArgument Of(V value)
    {
        MethodArgument argument;
        argument.m_type = typeid(V);
        argument.m_value = std::make_shared<const V>(std::move(value));
        return argument;
    }
    /// An engine object is kept as a Ref, so a destroyed one reads as null.
    template <std::derived_from<Object> U>
    static MethodArgument Of(U* object)
    {
        return Of(Ref<U>(object));
    }

    bool IsEmpty() const { return !m_value; }
    /// The type of the value held (Ref<U> for an engine object), void when empty.
    std::type_index Type() const { return m_type; }
    /// The value when it is a V, else null.
    template <class V>
    const V* Get() const
    {
        return m_type == typeid(V) ? static_cast<const V*>(m_value.get()) : nullptr;
    }

private:
    std::type_index m_type = typeid(void);
    std::shared_ptr<const void> m_value;
};

} // namespace Engine
