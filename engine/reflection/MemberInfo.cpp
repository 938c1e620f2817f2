/*
 * Presents a field, property or method of a described type through one handle that forwards each
 * question to whichever it holds. The value accessors answer empty, null or false when it holds
 * neither a field nor a property. Listing and lookup climb from the given type through its bases,
 * so a type's own members come before inherited ones, and Selected decides which fields and
 * properties are taken.
 */
#include "engine/reflection/MemberInfo.h"

namespace Engine
{
namespace
{

bool Selected(FieldAccess access, bool isStatic, bool inherited, MemberFlags flags)
{
    // Both pairs of flags must match. Instance | Public is 20, so a public instance member passes
    // the tests for 4 and 16, while Instance alone selects nothing.
    if (!HasFlag(flags, isStatic ? MemberFlags::Static : MemberFlags::Instance))
        return false;
    // Static and private members show only on the type that declares them, whatever the flags ask
    // for; inherited protected ones still pass with NonPublic.
    if (inherited && (isStatic || access == FieldAccess::Private))
        return false;
    return HasFlag(flags, access == FieldAccess::Public ? MemberFlags::Public : MemberFlags::NonPublic);
}

FieldAccess PropertyAccess(const PropertyInfo& property)
{
    // The more open accessor decides: Private access with a writable Public setter counts as
    // Public. The setter's access is ignored when the property cannot be written.
    bool isPublic = property.Access() == FieldAccess::Public ||
                    (property.CanWrite() && property.SetterAccess() == FieldAccess::Public);
    if (isPublic)
        return FieldAccess::Public;
    bool isProtected = property.Access() == FieldAccess::Protected ||
                       (property.CanWrite() && property.SetterAccess() == FieldAccess::Protected);
    return isProtected ? FieldAccess::Protected : FieldAccess::Private;
}

} // namespace

std::string MemberInfo::NameOf(MemberKind kind)
{
    switch (kind)
    {
    case MemberKind::Field:
        return "Field";
    case MemberKind::Property:
        return "Property";
    case MemberKind::Method:
        return "Method";
    default:
        return "";
    }
}

const std::string& MemberInfo::Name() const
{
    // The function returns a reference, so the empty name needs a string that outlives the call.
    static const std::string none;
    if (m_field)
        return m_field->Name();
    if (m_property)
        return m_property->Name();
    return m_method ? m_method->Name() : none;
}

const TypeInfo* MemberInfo::DeclaringType() const
{
    if (m_field)
        return m_field->DeclaringType();
    if (m_property)
        return m_property->DeclaringType();
    // A method's declaring type is kept in the handle itself, taken from the level at which Find
    // met the method.
    return m_methodType;
}

const ValueOps* MemberInfo::Ops() const
{
    if (m_field)
        return &m_field->Ops();
    return m_property ? &m_property->Ops() : nullptr;
}

std::string MemberInfo::TypeName() const
{
    if (m_field)
        return m_field->TypeName();
    return m_property ? m_property->TypeName() : std::string();
}

bool MemberInfo::IsStatic() const
{
    if (m_field)
        return m_field->IsStatic();
    return m_property && m_property->IsStatic();
}

bool MemberInfo::IsPublic() const
{
    if (m_field)
        return m_field->Access() == FieldAccess::Public;
    return m_property && PropertyAccess(*m_property) == FieldAccess::Public;
}

BoxedValue MemberInfo::GetValue(const void* owner) const
{
    if (m_field)
        return m_field->GetValue(owner);
    return m_property ? m_property->GetValue(owner) : BoxedValue();
}

bool MemberInfo::SetValue(void* owner, const BoxedValue& value) const
{
    if (m_field)
        return m_field->SetValue(owner, value);
    return m_property && m_property->SetValue(owner, value);
}

std::vector<MemberInfo> MemberInfo::FieldsOf(const TypeInfo& type, MemberFlags flags)
{
    std::vector<MemberInfo> fields;
    // Names are not compared between levels, so a base field that shares its name with a derived
    // one is listed too, after it.
    for (const TypeInfo* level = &type; level; level = level->Base())
    {
        bool inherited = level != &type;
        for (const FieldInfo& field : level->OwnFields())
            if (Selected(field.Access(), false, inherited, flags))
                fields.emplace_back(field);
        for (const FieldInfo& field : level->OwnStaticFields())
            if (Selected(field.Access(), true, inherited, flags))
                fields.emplace_back(field);
    }
    return fields;
}

std::vector<MemberInfo> MemberInfo::PropertiesOf(const TypeInfo& type, MemberFlags flags)
{
    std::vector<MemberInfo> properties;
    for (const TypeInfo* level = &type; level; level = level->Base())
    {
        bool inherited = level != &type;
        // Instance properties precede static ones within each level, as with fields.
        for (const PropertyInfo& property : level->OwnProperties())
            if (Selected(PropertyAccess(property), false, inherited, flags))
                properties.emplace_back(property);
        for (const PropertyInfo& property : level->OwnStaticProperties())
            if (Selected(PropertyAccess(property), true, inherited, flags))
                properties.emplace_back(property);
    }
    return properties;
}

MemberInfo MemberInfo::Find(const TypeInfo& type, const std::string& name)
{
    // Static is left out, so static fields and properties are not found by name. Private ones are
    // found on the type itself but not on its bases.
    MemberFlags all = MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic;
    for (const TypeInfo* level = &type; level; level = level->Base())
    {
        bool inherited = level != &type;
        // The nearest level wins, and within a level a field goes before a property and a property
        // before a method. A derived method therefore hides a base field of the same name.
        for (const FieldInfo& field : level->OwnFields())
            if (field.Name() == name && Selected(field.Access(), false, inherited, all))
                return field;
        for (const PropertyInfo& property : level->OwnProperties())
            if (property.Name() == name && Selected(PropertyAccess(property), false, inherited, all))
                return property;
        // Methods match by name alone, without Selected; of several with one name, the first in
        // the list is returned.
        for (const MethodInfo& method : level->OwnMethods())
            if (method.Name() == name)
                return MemberInfo(method, *level);
    }
    return MemberInfo();
}

} // namespace Engine
