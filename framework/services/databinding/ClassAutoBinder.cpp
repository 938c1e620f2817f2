/*
 * Fills a binding collection from an object's reflected members. Build binds the fields and the
 * publicly writable properties, adds element bindings for list fields, and hands other members to
 * NestHeldObject. That builds another binder for the object a member holds, one level deeper,
 * until the depth limit is reached. The whole tree is built during construction.
 */
#include "framework/services/databinding/ClassAutoBinder.h"

#include "engine/diagnostics/Log.h"

namespace Zemu::DataBinding
{
namespace
{

/// The described object that member holds on owner: a described struct held by value (fields only, as a
/// property gives a copy), or the object a pointer points to; empty when there is none.
Engine::Instance HeldObject(const Engine::MemberInfo& member, void* owner)
{
    // Uses the struct's address inside the owner, so nested bindings write to the owner's own data
    // and not to a copy.
    if (const Engine::FieldInfo* field = member.Field(); field && field->StructType())
        return Engine::Instance(field->Address(owner), field->StructType());
    const Engine::ValueOps* ops = member.Ops();
    if (!ops || !ops->PointeeType())
        return {};
    Engine::BoxedValue value = member.GetValue(owner);
    if (value.IsNothing())
        return {};
    // The pointer is followed once: if the member later points to another object, the nested set
    // stays bound to the first one.
    return Engine::Instance(ops->Pointee(const_cast<void*>(value.Address())), ops->PointeeType());
}

} // namespace

// Starting at DEPTH_LIMIT makes NestHeldObject return at once, which turns nesting off without a
// separate flag.
ClassAutoBinder::ClassAutoBinder(Engine::Instance obj, Engine::MemberFlags flags, bool autoBindNestedObjects)
    : ClassAutoBinder(obj, flags, autoBindNestedObjects ? 0 : DEPTH_LIMIT)
{
}

ClassAutoBinder::ClassAutoBinder(Engine::Instance obj, Engine::MemberFlags flags, int depth)
    : m_boundObject(obj)
{
    // An empty object leaves the collection empty, as Build needs its type.
    if (obj)
        Build(flags, depth);
}

void ClassAutoBinder::Build(Engine::MemberFlags flags, int depth)
{
    for (const Engine::MemberInfo& field : Engine::MemberInfo::FieldsOf(*m_boundObject.Type(), flags))
    {
        Engine::Log::Info("Field '" + field.Name() + "' is '" + field.TypeName() + "'");
        AddField(std::make_shared<BindingData<>>(m_boundObject, field));
        if (field.Ops()->Element())
        {
            Engine::Log::Info(field.Name() + " is Array");
            AddList(std::make_shared<BindingDataList>(m_boundObject, field), field.Name());
        }
        else
            NestHeldObject(field, flags, depth);
    }
    for (const Engine::MemberInfo& property : Engine::MemberInfo::PropertiesOf(*m_boundObject.Type(), flags))
    {
        Engine::Log::Info("Property '" + property.Name() + "' is '" + property.TypeName() + "'");
        const Engine::PropertyInfo& info = *property.Property();
        // Both the property and its setter must be public; others are skipped entirely, with
        // neither a binding nor a nested set.
        if (info.Access() != Engine::FieldAccess::Public || !info.CanWrite() ||
            info.SetterAccess() != Engine::FieldAccess::Public)
            continue;
        AddProperty(std::make_shared<BindingData<>>(m_boundObject, property));
        // A list property is bound as a whole, without the element bindings that a list field
        // gets.
        if (!property.Ops()->Element())
            NestHeldObject(property, flags, depth);
    }
}

void ClassAutoBinder::NestHeldObject(const Engine::MemberInfo& member, Engine::MemberFlags flags, int depth)
{
    // Starting from 0, this allows DEPTH_LIMIT nested levels. It also ends the recursion for
    // objects that point back to each other.
    if (depth > DEPTH_LIMIT - 1)
        return;
    Engine::Instance held = HeldObject(member, m_boundObject.Address());
    if (!held)
        return;
    AddNestedSet(member.Name(),
                 std::shared_ptr<ClassAutoBinder>(new ClassAutoBinder(held, flags, depth + 1)));
}

} // namespace Zemu::DataBinding
