#pragma once

#include "engine/reflection/BoxedValue.h"
#include "engine/reflection/MemberFlags.h"
#include "engine/reflection/TypeInfo.h"

#include <string>
#include <vector>

namespace Engine
{

/// What kind of member a MemberInfo stands for.
enum class MemberKind
{
    None,
    Field,
    Property,
    Method,
};

/// One member of a described type, whatever its kind: a field, a property or a method, or none.
class MemberInfo
{
public:
    MemberInfo() = default;
    MemberInfo(const FieldInfo& field) : m_kind(MemberKind::Field), m_field(&field) {}
    MemberInfo(const PropertyInfo& property) : m_kind(MemberKind::Property), m_property(&property) {}
    MemberInfo(const MethodInfo& method, const TypeInfo& declaringType)
        : m_kind(MemberKind::Method), m_method(&method), m_methodType(&declaringType)
    {
    }

    // Description
    MemberKind Kind() const { return m_kind; }
    /// "Field", "Property", "Method", or empty for none.
    std::string KindName() const { return NameOf(m_kind); }
    static std::string NameOf(MemberKind kind);
    bool IsFieldOrProperty() const { return m_kind == MemberKind::Field || m_kind == MemberKind::Property; }
    explicit operator bool() const { return m_kind != MemberKind::None; }
    /// Empty for none.
    const std::string& Name() const;
    const TypeInfo* DeclaringType() const;
    /// The value type's operations of a field or property, else null.
    const ValueOps* Ops() const;
    /// The value type's name of a field or property ("Int32"), else empty.
    std::string TypeName() const;
    bool IsStatic() const;
    /// Public for a field by its access, for a property by its getter's or setter's access.
    bool IsPublic() const;
    const FieldInfo* Field() const { return m_field; }
    const PropertyInfo* Property() const { return m_property; }

    // Values (fields and properties; owner is ignored for static members)
    /// The member's value on owner; nothing for other kinds.
    BoxedValue GetValue(const void* owner) const;
    /// Writes value of the member's type (nothing writes the default); false for other kinds, a value of
    /// another type or a property without setter.
    bool SetValue(void* owner, const BoxedValue& value) const;

    bool operator==(const MemberInfo& other) const = default;

    // Listing
    /// The fields that flags select, in declaration order: type's own, then those it inherits (public and
    /// protected ones; static ones only from type itself).
    static std::vector<MemberInfo> FieldsOf(const TypeInfo& type, MemberFlags flags);
    /// The properties that flags select, ordered as FieldsOf.
    static std::vector<MemberInfo> PropertiesOf(const TypeInfo& type, MemberFlags flags);
    /// The first instance member of that name, public or not, of type or inherited as a public or protected
    /// one: fields, then properties, then methods at each level; none when there is none.
    static MemberInfo Find(const TypeInfo& type, const std::string& name);

private:
    MemberKind m_kind = MemberKind::None;
    const FieldInfo* m_field = nullptr;
    const PropertyInfo* m_property = nullptr;
    const MethodInfo* m_method = nullptr;
    const TypeInfo* m_methodType = nullptr;
};

} // namespace Engine
