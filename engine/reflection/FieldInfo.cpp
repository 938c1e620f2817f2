/*
 * Gives type-erased access to one member of an object through callables handed over at
 * construction: a locator that finds the member's address, and a writer and reader that carry it
 * to and from JSON. Boxed access combines the locator with m_ops, which is null until SetOps is
 * called, so that call must come before GetValue or SetValue.
 */
#include "engine/reflection/FieldInfo.h"

#include "engine/reflection/BoxedValue.h"

#include <nlohmann/json.hpp>

namespace Engine
{

FieldInfo::FieldInfo(std::string name, std::type_index valueType, std::string typeName, FieldAccess access,
                     std::vector<FieldAttribute> attributes, Writer writer, Reader reader, Locator locator)
    : m_name(std::move(name)), m_valueType(valueType), m_typeName(std::move(typeName)), m_access(access),
      m_attributes(std::move(attributes)), m_writer(std::move(writer)), m_reader(std::move(reader)),
      m_locator(std::move(locator))
{
}

bool FieldInfo::HasAttribute(const std::string& name) const
{
    return Attribute(name) != nullptr;
}

const FieldAttribute* FieldInfo::Attribute(const std::string& name) const
{
    for (const FieldAttribute& attribute : m_attributes)
        if (attribute.name == name)
            return &attribute;
    return nullptr;
}

std::vector<const std::string*> FieldInfo::StoredNames() const
{
    // The current name goes first because StoredIn takes the first match. The pointers refer to
    // strings inside this object and must not outlive it.
    std::vector<const std::string*> names{&m_name};
    for (const FieldAttribute& attribute : m_attributes)
        if (attribute.name == FORMER_NAME)
            names.push_back(&attribute.argument);
    return names;
}

nlohmann::json FieldInfo::Write(const void* owner, SerializeContext& context) const
{
    return m_writer(owner, context);
}

void FieldInfo::Read(void* owner, const nlohmann::json& stored, DeserializeContext& context) const
{
    m_reader(owner, stored, context);
}

BoxedValue FieldInfo::GetValue(const void* owner) const
{
    return BoxedValue::Copy(*m_ops, m_locator(const_cast<void*>(owner)));
}

bool FieldInfo::SetValue(void* owner, const BoxedValue& value) const
{
    void* address = m_locator(owner);
    // An empty box resets the member whatever its type; any other box must match the type exactly,
    // so an int is refused for a float field before Assign runs.
    if (value.IsNothing())
    {
        m_ops->SetDefault(address);
        return true;
    }
    return value.Type() == m_valueType && m_ops->Assign(address, value.Address());
}

} // namespace Engine
