#pragma once

#include "engine/reflection/ValueOps.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Engine
{

/// A value of any type, or nothing: what reflection reads from and writes to members whose type the caller
/// does not know. Copies share the held value, which never changes.
class BoxedValue
{
public:
    /// Nothing.
    BoxedValue() = default;
    template <class V>
    requires(!std::is_same_v<std::decay_t<V>, BoxedValue> && !std::is_array_v<std::remove_reference_t<V>>)
        BoxedValue(V&& value)
        : m_ops(&ValueOps::Of<std::decay_t<V>>()),
          m_value(std::make_shared<const std::decay_t<V>>(std::forward<V>(value)))
    {
    }
    /// Text, held as std::string.
    BoxedValue(const char* text) : BoxedValue(std::string(text ? text : "")) {}
    /// A copy of the value at value, of the type ops describes (nothing when it cannot be copied).
    static BoxedValue Copy(const ValueOps& ops, const void* value);
    /// Holds value (of the type ops describes; null gives nothing).
    static BoxedValue Adopt(const ValueOps& ops, std::shared_ptr<const void> value);

    bool IsNothing() const { return !m_value; }
    /// The held value's operations, or null for nothing.
    const ValueOps* Ops() const { return m_value ? m_ops : nullptr; }
    /// The held value's type (void for nothing).
    std::type_index Type() const { return m_value ? m_ops->Type() : std::type_index(typeid(void)); }
    /// The held value's type name ("Int32"), empty for nothing.
    std::string TypeName() const { return m_value ? m_ops->TypeName() : std::string(); }
    /// The held value, or null for nothing.
    const void* Address() const { return m_value.get(); }
    /// The held value when it is a V, else null.
    template <class V>
    const V* TryGet() const
    {
        return m_value && m_ops->Type() == typeid(V) ? static_cast<const V*>(m_value.get()) : nullptr;
    }
    /// The held value's own text; empty for nothing.
    std::string Text() const { return m_value ? m_ops->Text(m_value.get()) : std::string(); }

    /// Nothing equals nothing; values are equal when they have one type and compare equal.
    bool operator==(const BoxedValue& other) const;

private:
    const ValueOps* m_ops = nullptr;
    std::shared_ptr<const void> m_value;
};

} // namespace Engine
