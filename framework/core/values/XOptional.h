#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflection/TypeInfo.h"

#include <type_traits>

namespace Zemu
{

template <class T = void>
class XOptional;

/// The common base of the framework's optional values (written XOptional<>): a has-value flag.
template <>
class XOptional<void>
{
public:
    bool HasValue() const { return m_hasValue; }

protected:
    bool m_hasValue = false;
};

namespace Detail
{
/// A reference that counts as missing: none, or an engine object that has been destroyed.
template <class T>
bool IsMissing(const T& value)
{
    if constexpr (std::is_pointer_v<T>)
    {
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
            return !Engine::IsAlive(value);
        else
            return value == nullptr;
    }
    else
        return !static_cast<bool>(value);
}
} // namespace Detail

/// An optional reference (a pointer, Ref or other handle): assigned exactly while it is present and alive.
template <class T>
class XOptional : public XOptional<>
{
public:
    XOptional() = default;
    XOptional(T value) { SetValue(std::move(value)); }

    /// The reference when assigned, none (T's empty value) otherwise.
    T Value() const { return m_hasValue && !Detail::IsMissing(m_value) ? m_value : T(); }
    void SetValue(T value)
    {
        m_value = std::move(value);
        m_hasValue = !Detail::IsMissing(m_value);
    }
    /// Copies the value into target when assigned.
    bool TryApply(T& target) const
    {
        if (!m_hasValue)
            return false;
        target = m_value;
        return true;
    }
    operator T() const { return Value(); }

private:
    T m_value{};
};

} // namespace Zemu
