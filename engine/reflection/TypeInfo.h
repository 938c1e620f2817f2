#pragma once

#include "engine/base/FieldAttribute.h"
#include "engine/base/TypeName.h"
#include "engine/reflection/BoxedValue.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/PropertyInfo.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{

class Object;
class Component;

template <class T>
class TypeBuilder;

/// What the engine knows of a described class: names, base, factory, component rules, stored fields,
/// read-only properties and the methods that listeners set in scene data may call.
/// A class describes itself once with `static void Describe(Engine::TypeBuilder<T>& type)`.
class TypeInfo
{
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    // Names
    /// The name as messages print it, with generic arguments ("SingleOrList<Color>").
    const std::string& Name() const { return m_name; }
    /// The namespace-qualified name with dots ("Zemu.UI.ScrollList").
    const std::string& QualifiedName() const { return m_qualifiedName; }
    std::type_index Id() const { return m_id; }

    // Hierarchy
    const TypeInfo* Base() const { return m_base; }
    /// True for this type and every type derived from it through described bases.
    bool IsSubclassOf(const TypeInfo& other) const;
    bool IsComponent() const { return m_isComponent; }

    // Components
    /// A new default instance, or null for abstract types and types without a default constructor.
    std::unique_ptr<Object> Create() const;
    bool CanCreate() const { return static_cast<bool>(m_factory); }
    /// Callback order against other components; lower runs earlier, 0 by default.
    int ExecutionOrder() const { return m_executionOrder; }
    /// Components added together with this one when missing.
    const std::vector<const TypeInfo*>& RequiredComponents() const { return m_required; }
    /// True when a scene object may hold only one copy.
    bool DisallowMultiple() const { return m_disallowMultiple; }
    /// Bits of the per-frame callbacks the class leaves empty, which the loop then skips; the component
    /// layer names them (Behaviour::EmptyFixedUpdate ...) and finds them through EmptyCallbacksOf(T*).
    unsigned EmptyCallbacks() const { return m_emptyCallbacks; }

    // Fields
    /// Stored fields declared by this type itself, in declaration order.
    const std::vector<FieldInfo>& OwnFields() const { return m_fields; }
    /// Stored fields of the bases first, then this type's.
    std::vector<const FieldInfo*> Fields() const;
    /// The stored field of that name here or in a base, or null.
    const FieldInfo* Field(const std::string& name) const;

    // Properties
    /// Read-only properties declared by this type itself, in declaration order.
    const std::vector<PropertyInfo>& OwnProperties() const { return m_properties; }
    /// Properties of the bases first, then this type's.
    std::vector<const PropertyInfo*> Properties() const;
    /// The property of that name here or in a base, or null.
    const PropertyInfo* Property(const std::string& name) const;

    // Static members (one value for the type; never stored)
    /// Static fields declared by this type itself, in declaration order.
    const std::vector<FieldInfo>& OwnStaticFields() const { return m_staticFields; }
    /// Static properties declared by this type itself, in declaration order.
    const std::vector<PropertyInfo>& OwnStaticProperties() const { return m_staticProperties; }

    // Methods
    /// Methods declared by this type itself, in declaration order.
    const std::vector<MethodInfo>& OwnMethods() const { return m_methods; }
    /// The method of that name here or in a base (the most derived one first), or null.
    const MethodInfo* Method(const std::string& name) const;

    // Look-up
    template <class T>
    static const TypeInfo& Of();
    /// The described type of that name among those described so far: the one whose qualified name it is,
    /// else the first described with it as bare name.
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index id);

    /// Made by the registry only; use Of<T>() or Find.
    TypeInfo(std::type_index id, std::string name, std::string qualifiedName);

private:
    template <class T>
    friend class TypeBuilder;

    std::type_index m_id;
    std::string m_name;
    std::string m_qualifiedName;
    const TypeInfo* m_base = nullptr;
    bool m_isComponent = false;
    Factory m_factory;
    int m_executionOrder = 0;
    std::vector<const TypeInfo*> m_required;
    bool m_disallowMultiple = false;
    unsigned m_emptyCallbacks = 0;
    std::vector<FieldInfo> m_fields;
    std::vector<PropertyInfo> m_properties;
    std::vector<FieldInfo> m_staticFields;
    std::vector<PropertyInfo> m_staticProperties;
    std::vector<MethodInfo> m_methods;
};

namespace Detail
{
template <class T, class V>
FieldInfo MakeField(std::string name, V T::*member, FieldAccess access,
                    std::vector<FieldAttribute> attributes);

template <class T, class M>
MethodInfo MakeMethod(std::string name, M method);

/// The writer and reader of a field that is never stored (static fields): null, and nothing.
FieldInfo::Writer UnstoredWriter();
FieldInfo::Reader UnstoredReader();

/// Registers info under its names; the registry keeps it for the program's life.
TypeInfo& RegisterTypeInfo(std::unique_ptr<TypeInfo> info);
std::unique_ptr<TypeInfo> NewTypeInfo(std::type_index id, std::string name, std::string qualifiedName);

template <class T>
concept SelfDescribed = requires(TypeBuilder<T>& builder)
{
    T::Describe(builder);
};
template <class T>
concept InheritsDescribe = requires
{
    &T::Describe;
};
} // namespace Detail

/// Collects a class's description inside its Describe function.
template <class T>
class TypeBuilder
{
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    /// Names the described base whose fields and rules come first.
    template <class B>
    TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        m_info.m_base = &TypeInfo::Of<B>();
        m_info.m_executionOrder = m_info.m_base->m_executionOrder;
        m_info.m_disallowMultiple = m_info.m_base->m_disallowMultiple;
        m_info.m_required = m_info.m_base->m_required;
        return *this;
    }
    /// Callback order against other components (lower first).
    TypeBuilder& Order(int executionOrder)
    {
        m_info.m_executionOrder = executionOrder;
        return *this;
    }
    /// Component C is added with this one when the scene object lacks it.
    template <class C>
    TypeBuilder& Requires()
    {
        m_info.m_required.push_back(&TypeInfo::Of<C>());
        return *this;
    }
    /// A scene object may hold one copy only.
    TypeBuilder& DisallowMultiple()
    {
        m_info.m_disallowMultiple = true;
        return *this;
    }
    /// Declares a stored field; the default is the member's value after default construction.
    template <class V>
    TypeBuilder& Field(std::string name, V T::*member, std::vector<FieldAttribute> attributes = {},
                       FieldAccess access = FieldAccess::Private)
    {
        m_info.m_fields.push_back(Detail::MakeField(std::move(name), member, access, std::move(attributes)));
        m_info.m_fields.back().SetDeclaringType(&m_info);
        return *this;
    }
    /// Declares a read-only property; getter is a const member function, a member or a callable taking
    /// const T&. Properties are public unless declared otherwise.
    template <class Getter>
    TypeBuilder& Property(std::string name, Getter getter, FieldAccess access = FieldAccess::Public)
    {
        m_info.m_properties.push_back(Detail::MakeProperty<T>(std::move(name), getter, access));
        AddValueAccess<Getter>(m_info.m_properties.back(), getter, nullptr, FieldAccess::Private);
        return *this;
    }
    /// Declares a property with a getter (as above) and a setter: a member function of T taking the value,
    /// a data member, or a callable taking (T&, value).
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter, FieldAccess getterAccess,
                          FieldAccess setterAccess)
    {
        m_info.m_properties.push_back(Detail::MakeProperty<T>(std::move(name), getter, getterAccess));
        AddValueAccess<Getter>(m_info.m_properties.back(), getter, setter, setterAccess);
        return *this;
    }
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter)
    {
        return Property(std::move(name), getter, setter, FieldAccess::Public, FieldAccess::Public);
    }
    /// Declares a static field: one variable for the type, reached through reflection but never stored.
    template <class V>
    TypeBuilder& StaticField(std::string name, V* variable, FieldAccess access = FieldAccess::Private)
    {
        auto locator = [variable](void*) -> void* { return variable; };
        FieldInfo field(std::move(name), typeid(V), TypeName::Of<V>(), access, {}, Detail::UnstoredWriter(),
                        Detail::UnstoredReader(), locator);
        field.SetOps(ValueOps::Of<V>());
        field.SetDeclaringType(&m_info);
        field.SetStatic(true);
        m_info.m_staticFields.push_back(std::move(field));
        return *this;
    }
    /// Declares a static property: getter takes nothing, setter (or null) takes the value.
    template <class Getter, class Setter>
    TypeBuilder& StaticProperty(std::string name, Getter getter, Setter setter,
                                FieldAccess getterAccess = FieldAccess::Public,
                                FieldAccess setterAccess = FieldAccess::Public)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<const Getter&>>;
        auto text = [getter](const void*) { return PropertyInfo::ValueText(std::invoke(getter)); };
        PropertyInfo property(std::move(name), typeid(V), TypeName::Of<V>(), getterAccess, text);
        PropertyInfo::Setter set;
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            set = [setter](void*, const void* value) { std::invoke(setter, *static_cast<const V*>(value)); };
        property.SetValueAccess(
            ValueOps::Of<V>(), [getter](const void*) { return BoxedValue(std::invoke(getter)); }, set,
            setterAccess);
        property.SetDeclaringType(&m_info);
        property.SetStatic(true);
        m_info.m_staticProperties.push_back(std::move(property));
        return *this;
    }
    /// Declares a method that listeners set in scene data may call: a member function of T or of a base,
    /// taking nothing or one value (its result is ignored). Names are unique within a class.
    template <class M>
    TypeBuilder& Method(std::string name, M method)
    {
        m_info.m_methods.push_back(Detail::MakeMethod<T>(std::move(name), method));
        return *this;
    }

private:
    template <class Getter, class Setter>
    void AddValueAccess(PropertyInfo& property, Getter getter, Setter setter, FieldAccess setterAccess)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<const Getter&, const T&>>;
        PropertyInfo::Setter set;
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            set = [setter](void* owner, const void* value)
            {
                if constexpr (std::is_member_object_pointer_v<Setter>)
                    static_cast<T*>(owner)->*setter = *static_cast<const V*>(value);
                else
                    std::invoke(setter, *static_cast<T*>(owner), *static_cast<const V*>(value));
            };
        property.SetValueAccess(
            ValueOps::Of<V>(),
            [getter](const void* owner)
            { return BoxedValue(V(std::invoke(getter, *static_cast<const T*>(owner)))); },
            set, setterAccess);
        property.SetDeclaringType(&m_info);
    }

    TypeInfo& m_info;
};

template <class T>
const TypeInfo& TypeInfo::Of()
{
    static const TypeInfo& info = []() -> const TypeInfo&
    {
        auto owned = Detail::NewTypeInfo(typeid(T), TypeName::Of<T>(), TypeName::QualifiedOf<T>());
        owned->m_isComponent = std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>)
            owned->m_factory = [] { return std::unique_ptr<Object>(new T()); };
        if constexpr (requires(T * typed) { EmptyCallbacksOf(typed); })
            owned->m_emptyCallbacks = EmptyCallbacksOf(static_cast<T*>(nullptr));
        TypeInfo& registered = Detail::RegisterTypeInfo(std::move(owned));
        if constexpr (Detail::SelfDescribed<T>)
        {
            TypeBuilder<T> builder(registered);
            T::Describe(builder);
        }
        else
        {
            static_assert(!Detail::InheritsDescribe<T>,
                          "a class whose base describes itself must declare its own static Describe");
        }
        return registered;
    }();
    return info;
}

} // namespace Engine
