#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/base/FieldAttribute.h"
#include "engine/text/Format.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine
{

class BoxedValue;
class TypeInfo;
class ValueOps;

namespace Detail
{
template <class V>
struct IsRef : std::false_type
{
};
template <class T>
struct IsRef<Ref<T>> : std::true_type
{
};
template <class V>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class V>
struct IsPair : std::false_type
{
};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type
{
};
template <class V>
struct IsSmartPointer : std::false_type
{
};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
{
};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type
{
};
template <class V>
concept Sequence = requires(const V& value)
{
    std::begin(value);
    std::end(value);
};
} // namespace Detail

/// One read-only property of a described type: its name, value type, access level and a getter that gives
/// the value as text. Declared in Describe with `type.Property("Name", &T::Getter)`.
class PropertyInfo
{
public:
    using Getter = std::function<std::string(const void* owner)>;

    PropertyInfo(std::string name, std::type_index valueType, std::string typeName, FieldAccess access,
                 Getter getter);

    // Description
    const std::string& Name() const { return m_name; }
    std::type_index ValueType() const { return m_valueType; }
    /// The value type's name as messages print it ("Int32", "List<Single>").
    const std::string& TypeName() const { return m_typeName; }
    FieldAccess Access() const { return m_access; }

    // Value
    /// The property's value on owner, written by ValueText.
    std::string ReadText(const void* owner) const { return m_getter(owner); }
    /// The property's value on owner (ignored for a static property).
    BoxedValue GetValue(const void* owner) const;
    /// True when the property has a setter.
    bool CanWrite() const { return static_cast<bool>(m_setter); }
    /// Calls the setter with value, which must be of the property's type (nothing passes the type's
    /// default); false (and no call) for a value of another type or without setter.
    bool SetValue(void* owner, const BoxedValue& value) const;
    /// What can be done with the value's type at run time.
    const ValueOps& Ops() const { return *m_ops; }
    /// Who may call the setter (the getter's access is Access()).
    FieldAccess SetterAccess() const { return m_setterAccess; }

    // Declaration
    const TypeInfo* DeclaringType() const { return m_declaringType; }
    /// True for a static property (TypeBuilder::StaticProperty).
    bool IsStatic() const { return m_isStatic; }

    // Building (TypeBuilder)
    using BoxedGetter = std::function<BoxedValue(const void* owner)>;
    using Setter = std::function<void(void* owner, const void* value)>;
    void SetValueAccess(const ValueOps& ops, BoxedGetter getter, Setter setter, FieldAccess setterAccess);
    void SetDeclaringType(const TypeInfo* type) { m_declaringType = type; }
    void SetStatic(bool isStatic) { m_isStatic = isStatic; }

    // Value texts
    /// The text written for a missing value.
    static constexpr const char* NULL_TEXT = "NULL";
    /// "NULL" for a missing value, a text as it is, a sequence as "[a, b]" (pairs too), numbers and truth
    /// values in the invariant culture ("1.5", "True"), enum values by member name, engine objects by
    /// ObjectText, the engine's vectors, rotations and colours by ChannelsText, other values by their
    /// ToString() or else by their type name.
    template <class V>
    static std::string ValueText(const V& value);
    /// "NULL" for a missing or destroyed object, else "Name (Type)".
    static std::string ObjectText(const Object* object);
    /// "(1.00, 2.00, 3.00)": two decimals each, or whole numbers when whole is set ("(1, 2)").
    static std::string ChannelsText(const std::vector<double>& channels, bool whole);

private:
    std::string m_name;
    std::type_index m_valueType;
    std::string m_typeName;
    FieldAccess m_access;
    Getter m_getter;
    const ValueOps* m_ops = nullptr;
    BoxedGetter m_boxedGetter;
    Setter m_setter;
    FieldAccess m_setterAccess = FieldAccess::Private;
    const TypeInfo* m_declaringType = nullptr;
    bool m_isStatic = false;
};

template <class V>
std::string PropertyInfo::ValueText(const V& value)
{
    if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
        return value ? std::string(value) : NULL_TEXT;
    else if constexpr (std::is_same_v<V, std::nullptr_t>)
        return NULL_TEXT;
    else if constexpr (std::is_enum_v<V>)
        return EnumInfo::ToString(value);
    else if constexpr (std::is_same_v<V, long double>)
        return FormatArgument(static_cast<double>(value)).Write("");
    else if constexpr (std::is_arithmetic_v<V>)
        return FormatArgument(value).Write("");
    else if constexpr (std::is_pointer_v<V>)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<V>>;
        if constexpr (std::is_base_of_v<Object, Pointee>)
            return ObjectText(value);
        else if constexpr (std::is_object_v<Pointee>)
            return value ? ValueText(*value) : NULL_TEXT;
        else
            return value ? Engine::TypeName::Of<V>() : NULL_TEXT;
    }
    else if constexpr (Detail::IsRef<V>::value)
        return ObjectText(value.Get());
    else if constexpr (Detail::IsOptional<V>::value || Detail::IsSmartPointer<V>::value)
        return value ? ValueText(*value) : NULL_TEXT;
    else if constexpr (Detail::IsPair<V>::value)
        return "[" + ValueText(value.first) + ", " + ValueText(value.second) + "]";
    else if constexpr (std::is_same_v<V, Vector2>)
        return ChannelsText({value.x, value.y}, false);
    else if constexpr (std::is_same_v<V, Vector3>)
        return ChannelsText({value.x, value.y, value.z}, false);
    else if constexpr (std::is_same_v<V, Vector4> || std::is_same_v<V, Quaternion>)
        return ChannelsText({value.x, value.y, value.z, value.w}, false);
    else if constexpr (std::is_same_v<V, Color>)
        return ChannelsText({value.r, value.g, value.b, value.a}, false);
    else if constexpr (std::is_same_v<V, Color32>)
        return ChannelsText({double(value.r), double(value.g), double(value.b), double(value.a)}, true);
    else if constexpr (std::is_same_v<V, Vector2Int>)
        return ChannelsText({double(value.x), double(value.y)}, true);
    else if constexpr (std::is_same_v<V, Vector3Int>)
        return ChannelsText({double(value.x), double(value.y), double(value.z)}, true);
    else if constexpr (Detail::Sequence<V>)
    {
        std::string text = "[";
        const char* separator = "";
        for (const auto& element : value)
        {
            text += separator + ValueText(element);
            separator = ", ";
        }
        return text + "]";
    }
    else if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else
        return Engine::TypeName::Of<V>();
}

namespace Detail
{

/// A property read through getter: a const member function, a data member or a callable taking const T&.
template <class T, class Getter>
PropertyInfo MakeProperty(std::string name, Getter getter, FieldAccess access)
{
    using V = std::remove_cvref_t<std::invoke_result_t<const Getter&, const T&>>;
    auto read = [getter](const void* owner)
    { return PropertyInfo::ValueText(std::invoke(getter, *static_cast<const T*>(owner))); };
    return PropertyInfo(std::move(name), typeid(V), TypeName::Of<V>(), access, read);
}

} // namespace Detail
} // namespace Engine
