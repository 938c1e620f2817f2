#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/TypeName.h"
#include "engine/reflection/PropertyInfo.h"

#include <cstddef>
#include <concepts>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{

class TypeInfo;
namespace Detail
{
/// The described type of that id among those described so far, or null (TypeInfo::Find).
const TypeInfo* FindDescribedType(std::type_index type);

/// True when values of V compare with ==; containers and pairs ask their elements, whose == the standard
/// library does not check.
template <class V>
constexpr bool Comparable()
{
    if constexpr (IsPair<V>::value)
        return Comparable<std::remove_cv_t<typename V::first_type>>() &&
               Comparable<std::remove_cv_t<typename V::second_type>>();
    else if constexpr (Sequence<V> && requires { typename V::value_type; } && !std::is_same_v<V, std::string>)
        return Comparable<std::remove_cv_t<typename V::value_type>>() && std::equality_comparable<V>;
    else
        return std::equality_comparable<V>;
}
} // namespace Detail

/// What code can do with a value whose type it knows only at run time: copy, compare, print and reset it,
/// write an enum's number, reach the elements of a list (std::vector) and the object a pointer points to.
/// One instance per type, from Of<V>().
class ValueOps
{
public:
    template <class V>
    static const ValueOps& Of();

    std::type_index Type() const { return m_type; }
    /// The type's name as messages print it ("Int32", "List<Single>").
    const std::string& TypeName() const { return *m_typeName; }
    /// sizeof the type.
    std::size_t Size() const { return m_size; }

    // Values
    /// Gives the value its type's default (a value-initialised V); does nothing for types without one.
    void SetDefault(void* value) const { m_setDefault(value); }

    /// A new default value (value-initialised), or null for types without one.
    std::shared_ptr<const void> MakeDefault() const { return m_makeDefault(); }
    /// A shared copy of the value, or null for types that cannot be copied.
    std::shared_ptr<const void> Clone(const void* value) const { return m_clone(value); }
    /// Copies source (of this type) over target (of this type); false for types that cannot be assigned.
    bool Assign(void* target, const void* source) const { return m_assign(target, source); }
    /// Value equality; values of types without == are never equal.
    bool Equals(const void* a, const void* b) const { return m_equals(a, b); }
    /// The value's own text (PropertyInfo::ValueText).
    std::string Text(const void* value) const { return m_text(value); }
    /// True for a class or struct other than text, that is no list.
    bool IsClass() const { return m_isClass; }

    // Pointers
    /// For a pointer or smart pointer to a described type, the object it points to (null when it points
    /// nowhere); null for other types.
    void* Pointee(void* value) const { return m_pointee(value); }
    /// The described type a pointer points to, or null.
    const TypeInfo* PointeeType() const { return m_pointeeType ? m_pointeeType() : nullptr; }

    // Enums
    /// The enum's description, or null for a type that is no enum.
    const EnumInfo* Enum() const { return m_enum ? &m_enum() : nullptr; }
    /// The operations of an enum's underlying integer type, or null for a type that is no enum.
    const ValueOps* Underlying() const { return m_underlying ? &m_underlying() : nullptr; }
    /// Writes number, cut to the enum's underlying type; only for enums.
    void SetEnumNumber(void* value, long long number) const { m_setEnumNumber(value, number); }

    // Lists
    /// The elements' operations for a list type, else null.
    const ValueOps* Element() const { return m_element ? &m_element() : nullptr; }
    std::size_t ListSize(const void* list) const { return m_listSize(list); }
    /// Makes the list hold size default elements.
    void ResetList(void* list, std::size_t size) const { m_resetList(list, size); }
    void* ListElement(void* list, std::size_t index) const { return m_listElement(list, index); }

private:
    template <class V>
    struct IsList : std::false_type
    {
    };
    template <class E, class A>
    struct IsList<std::vector<E, A>> : std::bool_constant<!std::is_same_v<E, bool>>
    {
    };

    ValueOps() = default;

    std::type_index m_type = typeid(void);
    const std::string* m_typeName = nullptr;
    std::size_t m_size = 0;
    void (*m_setDefault)(void*) = nullptr;
    std::shared_ptr<const void> (*m_clone)(const void*) = nullptr;
    std::shared_ptr<const void> (*m_makeDefault)() = nullptr;
    bool (*m_assign)(void*, const void*) = nullptr;
    bool (*m_equals)(const void*, const void*) = nullptr;
    std::string (*m_text)(const void*) = nullptr;
    bool m_isClass = false;
    void* (*m_pointee)(void*) = nullptr;
    const TypeInfo* (*m_pointeeType)() = nullptr;
    const EnumInfo& (*m_enum)() = nullptr;
    const ValueOps& (*m_underlying)() = nullptr;
    void (*m_setEnumNumber)(void*, long long) = nullptr;
    const ValueOps& (*m_element)() = nullptr;
    std::size_t (*m_listSize)(const void*) = nullptr;
    void (*m_resetList)(void*, std::size_t) = nullptr;
    void* (*m_listElement)(void*, std::size_t) = nullptr;
};

template <class V>
const ValueOps& ValueOps::Of()
{
    static const ValueOps ops = []
    {
        ValueOps made;
        made.m_type = typeid(V);
        made.m_typeName = &Engine::TypeName::Of<V>();
        made.m_size = sizeof(V);
        made.m_setDefault = [](void* value)
        {
            if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
                *static_cast<V*>(value) = V();
        };
        made.m_clone = [](const void* value) -> std::shared_ptr<const void>
        {
            if constexpr (std::is_copy_constructible_v<V>)
                return std::make_shared<const V>(*static_cast<const V*>(value));
            else
                return nullptr;
        };
        made.m_makeDefault = []() -> std::shared_ptr<const void>
        {
            if constexpr (std::is_default_constructible_v<V>)
                return std::make_shared<const V>();
            else
                return nullptr;
        };
        made.m_assign = [](void* target, const void* source)
        {
            if constexpr (std::is_copy_assignable_v<V>)
            {
                *static_cast<V*>(target) = *static_cast<const V*>(source);
                return true;
            }
            else
                return false;
        };
        made.m_equals = [](const void* a, const void* b)
        {
            if constexpr (Detail::Comparable<V>())
                return static_cast<bool>(*static_cast<const V*>(a) == *static_cast<const V*>(b));
            else
                return false;
        };
        made.m_text = [](const void* value)
        { return PropertyInfo::ValueText(*static_cast<const V*>(value)); };
        made.m_isClass = std::is_class_v<V> && !std::is_same_v<V, std::string> && !IsList<V>::value;
        made.m_pointee = [](void* value) -> void*
        {
            if constexpr (std::is_pointer_v<V>)
                return const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(*static_cast<V*>(value));
            else if constexpr (Detail::IsSmartPointer<V>::value)
                return static_cast<V*>(value)->get();
            else
                return nullptr;
        };
        if constexpr (std::is_pointer_v<V>)
            made.m_pointeeType = []
            { return Detail::FindDescribedType(typeid(std::remove_cv_t<std::remove_pointer_t<V>>)); };
        else if constexpr (Detail::IsSmartPointer<V>::value)
            made.m_pointeeType = []
            { return Detail::FindDescribedType(typeid(std::remove_cv_t<typename V::element_type>)); };
        made.m_setEnumNumber = [](void* value, long long number)
        {
            if constexpr (std::is_enum_v<V>)
                *static_cast<V*>(value) = static_cast<V>(number);
        };
        made.m_listSize = [](const void*) -> std::size_t { return 0; };
        made.m_resetList = [](void*, std::size_t) {};
        made.m_listElement = [](void*, std::size_t) -> void* { return nullptr; };
        if constexpr (std::is_enum_v<V>)
        {
            made.m_enum = []() -> const EnumInfo& { return EnumInfo::Of<V>(); };
            made.m_underlying = []() -> const ValueOps& { return Of<std::underlying_type_t<V>>(); };
        }
        if constexpr (IsList<V>::value)
        {
            using E = typename V::value_type;
            made.m_element = []() -> const ValueOps& { return Of<E>(); };
            made.m_listSize = [](const void* list) { return static_cast<const V*>(list)->size(); };
            made.m_resetList = [](void* list, std::size_t size) { *static_cast<V*>(list) = V(size); };
            made.m_listElement = [](void* list, std::size_t index) -> void*
            { return &(*static_cast<V*>(list))[index]; };
        }
        return made;
    }();
    return ops;
}

} // namespace Engine
