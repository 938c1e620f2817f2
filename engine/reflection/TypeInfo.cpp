/*
 * Keeps the process-wide registry of described types and answers look-ups by id, name and member.
 * TypeInfo::Of registers a type first and then runs its Describe, which fills in the base, fields,
 * properties and methods. Member look-ups follow the m_base chain without locking, while the
 * registry's own tables are used only under its mutex.
 */
#include "engine/reflection/TypeInfo.h"

#include "engine/base/Object.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine
{

struct TypeInfoRegistry
{
    std::mutex mutex;
    // Owns the descriptions. Each sits in its own allocation, so the raw pointers in the maps stay
    // valid when this vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    std::map<std::string, TypeInfo*, std::less<>> byQualifiedName;
    /// The first type registered under each bare name.
    std::map<std::string, TypeInfo*, std::less<>> byName;

    static TypeInfoRegistry& Get()
    {
        // Built on first use, so types can register during static initialization whatever the
        // order of the source files.
        static TypeInfoRegistry registry;
        return registry;
    }
};

TypeInfo::TypeInfo(std::type_index id, std::string name, std::string qualifiedName)
    : m_id(id), m_name(std::move(name)), m_qualifiedName(std::move(qualifiedName))
{
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const
{
    // Comparing addresses is enough because Of<T>() registers one description per type. The walk
    // starts at this type, so a type counts as a subclass of itself.
    for (const TypeInfo* type = this; type; type = type->m_base)
        if (type == &other)
            return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const
{
    return m_factory ? m_factory() : nullptr;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const
{
    // Recursion puts the root's fields first: with A as base of B, B gives A's fields, then its
    // own. The pointers lead into the m_fields vectors, so they hold only while no further field
    // is added.
    std::vector<const FieldInfo*> fields = m_base ? m_base->Fields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : m_fields)
        fields.push_back(&field);
    return fields;
}

const FieldInfo* TypeInfo::Field(const std::string& name) const
{
    // Searches from the derived type upwards, the reverse of the order in Fields(), so a field
    // here hides a base's field of the same name.
    for (const TypeInfo* type = this; type; type = type->m_base)
        for (const FieldInfo& field : type->m_fields)
            if (field.Name() == name)
                return &field;
    return nullptr;
}

std::vector<const PropertyInfo*> TypeInfo::Properties() const
{
    std::vector<const PropertyInfo*> properties =
        m_base ? m_base->Properties() : std::vector<const PropertyInfo*>();
    for (const PropertyInfo& property : m_properties)
        properties.push_back(&property);
    return properties;
}

const PropertyInfo* TypeInfo::Property(const std::string& name) const
{
    for (const TypeInfo* type = this; type; type = type->m_base)
        for (const PropertyInfo& property : type->m_properties)
            if (property.Name() == name)
                return &property;
    return nullptr;
}

const MethodInfo* TypeInfo::Method(const std::string& name) const
{
    for (const TypeInfo* type = this; type; type = type->m_base)
        for (const MethodInfo& method : type->m_methods)
            if (method.Name() == name)
                return &method;
    return nullptr;
}

const TypeInfo* TypeInfo::Find(const std::string& name)
{
    TypeInfoRegistry& registry = TypeInfoRegistry::Get();
    // Covers both name searches. The returned pointer remains usable after unlocking because
    // entries are never removed.
    std::lock_guard lock(registry.mutex);
    // A qualified name wins over another type's bare name: "SoundManager" names the class of the global
    // namespace even when a Zemu.Sound.SoundManager was described first.
    if (auto qualified = registry.byQualifiedName.find(name); qualified != registry.byQualifiedName.end())
        return qualified->second;
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(std::type_index id)
{
    TypeInfoRegistry& registry = TypeInfoRegistry::Get();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second;
}

namespace Detail
{

FieldInfo::Writer UnstoredWriter()
{
    // Static fields still need callable functions here, since invoking an empty std::function
    // would throw.
    return [](const void*, SerializeContext&) { return nlohmann::json(); };
}

FieldInfo::Reader UnstoredReader()
{
    return [](void*, const nlohmann::json&, DeserializeContext&) {};
}

const TypeInfo* FindDescribedType(std::type_index type)
{
    return TypeInfo::Find(type);
}

std::unique_ptr<TypeInfo> NewTypeInfo(std::type_index id, std::string name, std::string qualifiedName)
{
    return std::make_unique<TypeInfo>(id, std::move(name), std::move(qualifiedName));
}

TypeInfo& RegisterTypeInfo(std::unique_ptr<TypeInfo> info)
{
    // The lock ends with this function, before Describe runs. Describe may call Of<B>() for a base
    // or required component, which registers that type through here, and std::mutex cannot be
    // locked twice by one thread.
    TypeInfoRegistry& registry = TypeInfoRegistry::Get();
    std::lock_guard lock(registry.mutex);
    // Taken before the move below leaves info null.
    TypeInfo* raw = info.get();
    registry.types.push_back(std::move(info));
    // emplace leaves an existing key alone, so the first type registered under an id or name keeps
    // it; a later one with the same bare name is still found by its own qualified name.
    registry.byId.emplace(raw->Id(), raw);
    registry.byQualifiedName.emplace(raw->QualifiedName(), raw);
    registry.byName.emplace(raw->Name(), raw);
    return *raw;
}

} // namespace Detail
} // namespace Engine
