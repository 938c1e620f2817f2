#pragma once

#include "engine/base/MissingObjectError.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/values/XOptional.h"

#include <optional>

namespace Zemu
{

/// An optional plain value; reading it while empty throws "Value of XNullable is not assigned.".
template <class T>
class XNullable : public XOptional<>
{
public:
    XNullable() = default;
    XNullable(T value) { SetValue(std::move(value)); }
    XNullable(const std::optional<T>& nullable)
    {
        if (nullable)
            SetValue(*nullable);
    }

    static void Describe(Engine::TypeBuilder<XNullable<T>>& type)
    {
        type.template Field<bool>("_hasValue", &XNullable::m_hasValue).Field("_value", &XNullable::m_value);
    }

    /// The value; empty throws Engine::MissingObjectError.
    const T& Value() const
    {
        if (!m_hasValue)
            throw Engine::MissingObjectError("Value of XNullable is not assigned.");
        return m_value;
    }
    void SetValue(T value)
    {
        m_value = std::move(value);
        m_hasValue = true;
    }
    /// Empty again, the value back at its default.
    void Clear()
    {
        m_value = T();
        m_hasValue = false;
    }
    bool TryApply(T& target) const
    {
        if (!m_hasValue)
            return false;
        target = m_value;
        return true;
    }
    std::optional<T> ToNullable() const { return m_hasValue ? std::optional<T>(m_value) : std::nullopt; }
    operator std::optional<T>() const { return ToNullable(); }

private:
    T m_value{};
};

} // namespace Zemu
