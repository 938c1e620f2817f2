#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/TypeName.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{

/// What code can do with a value whose type it knows only at run time: reset it, write an enum's number,
/// and reach the elements of a list (std::vector). One instance per type, from Of<V>().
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

    // Enums
    /// The enum's description, or null for a type that is no enum.
    const EnumInfo* Enum() const { return m_enum ? &m_enum() : nullptr; }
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
    const EnumInfo& (*m_enum)() = nullptr;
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
        made.m_setEnumNumber = [](void* value, long long number)
        {
            if constexpr (std::is_enum_v<V>)
                *static_cast<V*>(value) = static_cast<V>(number);
        };
        made.m_listSize = [](const void*) -> std::size_t { return 0; };
        made.m_resetList = [](void*, std::size_t) {};
        made.m_listElement = [](void*, std::size_t) -> void* { return nullptr; };
        if constexpr (std::is_enum_v<V>)
            made.m_enum = []() -> const EnumInfo& { return EnumInfo::Of<V>(); };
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
