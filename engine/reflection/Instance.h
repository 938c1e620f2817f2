#pragma once

#include "engine/reflection/TypeInfo.h"

#include <string>
#include <type_traits>

namespace Engine
{

/// An object of a described type known at run time: its address (of the most derived object) and its
/// type. It does not own the object, which must outlive it; empty for no object.
class Instance
{
public:
    Instance() = default;
    Instance(void* address, const TypeInfo* type)
        : m_address(type ? address : nullptr), m_type(address ? type : nullptr)
    {
    }
    /// The object with its run-time type when that is described, else its static type T.
    template <class T>
    static Instance Of(T& object)
    {
        if constexpr (std::is_polymorphic_v<T>)
        {
            const TypeInfo* dynamicType = TypeInfo::Find(typeid(object));
            if (dynamicType)
                return Instance(dynamic_cast<void*>(&object), dynamicType);
        }
        return Instance(const_cast<std::remove_const_t<T>*>(&object),
                        &TypeInfo::Of<std::remove_const_t<T>>());
    }

    void* Address() const { return m_address; }
    const TypeInfo* Type() const { return m_type; }
    explicit operator bool() const { return m_address != nullptr; }
    bool operator==(const Instance& other) const { return m_address == other.m_address; }

    /// The object as a T when its type is T or derives from it, else null.
    template <class T>
    T* As() const
    {
        return m_type && m_type->IsSubclassOf(TypeInfo::Of<T>()) ? static_cast<T*>(m_address) : nullptr;
    }
    /// A component's "Name (Type)", another object's qualified type name, empty for no object.
    std::string Text() const;

private:
    void* m_address = nullptr;
    const TypeInfo* m_type = nullptr;
};

} // namespace Engine
