#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace Engine
{

/// The kinds a DynamicValue can hold.
enum class ValueKind
{
    Nothing,
    Bool,
    Int,
    Float,
    Text,
    Vector2,
    Vector3,
    Vector2Int,
    Vector3Int,
    Quaternion,
    Color,
    Color32,
    ObjectReference,
    EnumValue,
};

/// A value whose kind is known only at run time: one of a closed set of plain kinds, an engine object
/// reference, an enum value (which is not the same kind as an int) or nothing.
class DynamicValue
{
public:
    /// An enum value: its enum type and number.
    struct EnumBox
    {
        std::type_index type;
        long long number;
        bool operator==(const EnumBox&) const = default;
    };

    DynamicValue() = default;
    DynamicValue(bool value) : m_value(value) {}
    DynamicValue(int value) : m_value(value) {}
    DynamicValue(float value) : m_value(value) {}
    DynamicValue(std::string value) : m_value(std::move(value)) {}
    DynamicValue(const char* value) : m_value(std::string(value ? value : "")) {}
    DynamicValue(const Vector2& value) : m_value(value) {}
    DynamicValue(const Vector3& value) : m_value(value) {}
    DynamicValue(const Vector2Int& value) : m_value(value) {}
    DynamicValue(const Vector3Int& value) : m_value(value) {}
    DynamicValue(const Quaternion& value) : m_value(value) {}
    DynamicValue(const Color& value) : m_value(value) {}
    DynamicValue(const Color32& value) : m_value(value) {}
    DynamicValue(Object* value) : m_value(Ref<Object>(value)) {}
    DynamicValue(Ref<Object> value) : m_value(std::move(value)) {}
    template <class E>
    requires std::is_enum_v<E> DynamicValue(E value)
        : m_value(EnumBox{typeid(E), static_cast<long long>(value)})
    {
    }

    // Kind
    ValueKind Kind() const { return static_cast<ValueKind>(m_value.index()); }
    /// The kind's name as messages print it: "Int32", "Single", "Vector3", an enum's or object's type name.
    std::string KindName() const;
    bool IsNothing() const { return Kind() == ValueKind::Nothing; }
    /// Nothing, or a reference to an object that is destroyed or unset.
    bool CountsAsNothing() const;
    /// True when both hold the same kind (enums of the same type, object references of any type).
    bool SameKind(const DynamicValue& other) const;

    // Reading
    /// The held value of type T, or null when the value holds another kind.
    template <class T>
    const T* TryGet() const
    {
        return std::get_if<T>(&m_value);
    }
    /// The held value of type T, or T's default when the value holds another kind.
    template <class T>
    T GetOr(T fallback = T()) const
    {
        const T* held = TryGet<T>();
        return held ? *held : fallback;
    }
    /// The referenced object, or null.
    Object* ObjectValue() const;
    /// The enum value as E, or E's default when the value is no enum of type E.
    template <class E>
    requires std::is_enum_v<E> E EnumValue()
    const
    {
        const EnumBox* box = TryGet<EnumBox>();
        return box && box->type == typeid(E) ? static_cast<E>(box->number) : E();
    }

    bool operator==(const DynamicValue& other) const;

private:
    using Storage = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Vector2Int,
                                 Vector3Int, Quaternion, Color, Color32, Ref<Object>, EnumBox>;
    Storage m_value;
};

} // namespace Engine
