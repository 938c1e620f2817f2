#pragma once

#include "engine/base/FieldAttribute.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{

class SerializeContext;
class DeserializeContext;
class TypeInfo;
class ValueOps;
class BoxedValue;

/// One stored field of a described type: its name, value type, attributes and how to write and read it.
class FieldInfo
{
public:
    using Writer = std::function<nlohmann::json(const void* owner, SerializeContext& context)>;
    using Reader =
        std::function<void(void* owner, const nlohmann::json& stored, DeserializeContext& context)>;
    using Locator = std::function<void*(void* owner)>;

    FieldInfo(std::string name, std::type_index valueType, std::string typeName, FieldAccess access,
              std::vector<FieldAttribute> attributes, Writer writer, Reader reader, Locator locator);

    // Description
    const std::string& Name() const { return m_name; }
    std::type_index ValueType() const { return m_valueType; }
    /// The value type's name as messages print it ("Int32", "List<Single>").
    const std::string& TypeName() const { return m_typeName; }
    FieldAccess Access() const { return m_access; }
    const std::vector<FieldAttribute>& Attributes() const { return m_attributes; }
    bool HasAttribute(const std::string& name) const;
    /// The attribute of that name, or null.
    const FieldAttribute* Attribute(const std::string& name) const;

    // Values
    /// The attribute that names an older stored name of the field; reading takes it when the current one is
    /// missing (argument: the older name).
    static constexpr const char* FORMER_NAME = "FormerName";
    /// The value stored for this field among the stored fields (a JSON object), under its name or else a
    /// former name; null when there is none.
    template <class JsonObject>
    const JsonObject* StoredIn(const JsonObject& fields) const
    {
        if (!fields.is_object())
            return nullptr;
        for (const std::string* name : StoredNames())
            if (auto stored = fields.find(*name); stored != fields.end())
                return &*stored;
        return nullptr;
    }
    /// The field's name, then its former names.
    std::vector<const std::string*> StoredNames() const;
    nlohmann::json Write(const void* owner, SerializeContext& context) const;
    void Read(void* owner, const nlohmann::json& stored, DeserializeContext& context) const;
    /// The field inside owner when its value type is V, else null.
    template <class V>
    V* Pointer(void* owner) const
    {
        return m_valueType == typeid(V) ? static_cast<V*>(m_locator(owner)) : nullptr;
    }
    void* Address(void* owner) const { return m_locator(owner); }
    /// The described struct whose stored fields make up this field's stored value, or null when the
    /// value has a stored form of its own.
    const TypeInfo* StructType() const { return m_structType; }
    void SetStructType(const TypeInfo* type) { m_structType = type; }
    /// What can be done with the value's type at run time.
    const ValueOps& Ops() const { return *m_ops; }
    void SetOps(const ValueOps& ops) { m_ops = &ops; }
    /// A copy of the field's value on owner (ignored for a static field).
    BoxedValue GetValue(const void* owner) const;
    /// Writes value, which must be of the field's type; nothing writes the type's default. False (and no
    /// change) for a value of another type.
    bool SetValue(void* owner, const BoxedValue& value) const;

    // Declaration
    /// The described type that declares the field.
    const TypeInfo* DeclaringType() const { return m_declaringType; }
    void SetDeclaringType(const TypeInfo* type) { m_declaringType = type; }
    /// True for a static member (TypeBuilder::StaticField): one value for the type, not stored.
    bool IsStatic() const { return m_isStatic; }
    void SetStatic(bool isStatic) { m_isStatic = isStatic; }

private:
    std::string m_name;
    std::type_index m_valueType;
    std::string m_typeName;
    FieldAccess m_access;
    std::vector<FieldAttribute> m_attributes;
    Writer m_writer;
    Reader m_reader;
    Locator m_locator;
    const TypeInfo* m_structType = nullptr;
    const ValueOps* m_ops = nullptr;
    const TypeInfo* m_declaringType = nullptr;
    bool m_isStatic = false;
};

} // namespace Engine
