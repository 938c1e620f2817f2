/*
 * Binds one member of an object, or one element of a list member, by reflection. Set converts the
 * incoming value to the target type, compares it with what Get reads, writes it and then notifies.
 * The value itself is not cached: each Get goes back to the object. An optional index switches
 * reading, writing, naming and type lookup from the whole member to one list element. A binding
 * whose member was refused stays usable as an object, but its reads and writes just log an error.
 */
#include "framework/services/databinding/BindingData.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/extensions/ParsedValueWriter.h"
#include "framework/core/extensions/TypeExtensions.h"

#include "engine/diagnostics/Log.h"

#include <stdexcept>

namespace Zemu::DataBinding
{
namespace
{

using Extensions::TypeExtensions;

std::string TypeNameOf(const Engine::TypeInfo* type)
{
    return type ? type->Name() : std::string();
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

BindingData<>::BindingData() = default;

BindingData<>::BindingData(Engine::Instance obj, const Engine::MemberInfo& member)
    : m_type(obj.Type()), m_boundObject(obj)
{
    // An empty member is accepted without an error here; the first Get or Set reports it.
    if (!member || DeclaredByOwnType(member))
        m_member = member;
}

BindingData<>::BindingData(Engine::Instance obj, const std::string& memberName)
    : m_type(obj.Type()), m_boundObject(obj)
{
    // Without a type there is nothing to search, so an empty object ends in the not-found error
    // below.
    Engine::MemberInfo found = m_type ? Engine::MemberInfo::Find(*m_type, memberName) : Engine::MemberInfo();
    if (!found)
    {
        Engine::Log::Error(Prefix() + " Failed to find Field or Property named " + Quoted(memberName) +
                           " in Type " + Quoted(TypeNameOf(m_type)) + ".");
        return;
    }
    if (!found.IsFieldOrProperty())
    {
        Engine::Log::Error(Prefix() + " Member " + Quoted(memberName) + " of Type " +
                           Quoted(TypeNameOf(m_type)) + " is not 'Field' or 'Property' but '" +
                           found.KindName() + "'.");
        return;
    }
    if (DeclaredByOwnType(found))
        m_member = found;
}

// Takes the member as given, without the declaring-type check of the other constructors.
BindingData<>::BindingData(Engine::Instance obj, const Engine::MemberInfo& member, std::size_t index)
    : m_type(obj.Type()), m_member(member), m_element(index), m_boundObject(obj)
{
}

void BindingData<>::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    m_onBindingDataChanged = std::move(subscribers);
}

std::string BindingData<>::MemberName() const
{
    // Element 2 of a member named items is called items[2], which keeps the elements' names
    // distinct from each other and from the list's.
    if (m_element)
        return m_member.Name() + "[" + std::to_string(*m_element) + "]";
    return m_member.Name();
}

std::optional<std::string> BindingData<>::MemberType() const
{
    const Engine::ValueOps* ops = m_member.IsFieldOrProperty() ? TargetOps() : nullptr;
    return ops ? std::optional<std::string>(ops->TypeName()) : std::nullopt;
}

Engine::BoxedValue BindingData<>::Get() const
{
    if (!m_member.IsFieldOrProperty())
    {
        LogMissingMember();
        return {};
    }
    Engine::BoxedValue value = m_member.GetValue(m_boundObject.Address());
    if (!m_element || value.IsNothing())
        return value;
    const Engine::ValueOps& list = *m_member.Ops();
    const Engine::ValueOps* element = list.Element();
    // The index is checked at each read because the list may have shrunk since binding: index 3 in
    // a list of 3 gives nothing.
    if (!element || *m_element >= list.ListSize(value.Address()))
        return {};
    // Copies the element out, because its address was obtained through the local box value.
    return Engine::BoxedValue::Copy(*element,
                                    list.ListElement(const_cast<void*>(value.Address()), *m_element));
}

std::string BindingData<>::GetDisplayString() const
{
    Engine::BoxedValue value = Get();
    if (value.IsNothing())
        return "";
    return toDisplayString ? toDisplayString(value) : value.Text();
}

void BindingData<>::Set(const Engine::BoxedValue& value)
{
    if (!m_member.IsFieldOrProperty())
    {
        LogMissingMember();
        return;
    }
    Engine::BoxedValue converted = Convert(value);
    // The comparison comes after conversion, so setting the text "5" on an integer member that
    // holds 5 neither writes nor notifies.
    if (converted == Get())
        return;
    Write(converted);
    // Notifying after the write lets a subscriber that calls Get see the new value.
    m_onBindingDataChanged(*this);
}

// Notifies without comparing, since no earlier value is kept that could show whether the object
// changed.
void BindingData<>::Update()
{
    (void)Get();
    m_onBindingDataChanged(*this);
}

const Engine::ValueOps* BindingData<>::TargetOps() const
{
    const Engine::ValueOps* ops = m_member.Ops();
    return ops && m_element ? ops->Element() : ops;
}

Engine::BoxedValue BindingData<>::Convert(const Engine::BoxedValue& value) const
{
    const Engine::ValueOps* target = TargetOps();
    // Nothing and values already of the target type pass through unchanged; without a target type
    // the result is nothing.
    if (value.IsNothing() || !target || value.Type() == target->Type())
        return target ? value : Engine::BoxedValue();
    // A target with an underlying type is parsed as that type, but the result is still boxed as
    // the target.
    const Engine::ValueOps& plain = target->Underlying() ? *target->Underlying() : *target;
    TypeCode code = TypeExtensions::GetTypeCode(plain.Type());
    if (code != TypeCode::Object)
    {
        auto [parsed, result] = TypeExtensions::TryParse(code, value.Text());
        // The default value supplies storage of the target type, which the parsed result then
        // overwrites in place. For an integer member, the text "42" is parsed to 42 and stored
        // over the default.
        std::shared_ptr<const void> converted = target->MakeDefault();
        if (!parsed || !converted)
            return {};
        Extensions::ParsedValueWriter::Write(const_cast<void*>(converted.get()), plain, result);
        return Engine::BoxedValue::Adopt(*target, std::move(converted));
    }
    // Reached when the target is not a plain type: a plain or enum value cannot become such an
    // object and throws, while another object type falls through to nothing.
    bool plainValue = TypeExtensions::GetTypeCode(value.Type()) != TypeCode::Object || value.Ops()->Enum();
    if (plainValue)
        throw std::invalid_argument("Invalid cast from '" + value.TypeName() + "' to '" + target->TypeName() +
                                    "'.");
    return {};
}

void BindingData<>::Write(const Engine::BoxedValue& value)
{
    void* owner = m_boundObject.Address();
    if (!m_element)
    {
        m_member.SetValue(owner, value);
        return;
    }
    const Engine::ValueOps& list = *m_member.Ops();
    // An element is written by cloning the list, changing the clone and setting the whole member,
    // so a property receives the new list through SetValue. With {1, 2, 3}, index 1 and value 9,
    // the member is set to {1, 9, 3}.
    Engine::BoxedValue current = m_member.GetValue(owner);
    std::shared_ptr<const void> changed = list.Clone(current.Address());
    // A failed clone or an index past the end leaves the member as it was.
    if (!changed || !list.Element() || *m_element >= list.ListSize(changed.get()))
        return;
    void* element = list.ListElement(const_cast<void*>(changed.get()), *m_element);
    // Nothing resets the element to its type's default instead of removing it, so the list size
    // and the other indexes stay the same.
    if (value.IsNothing())
        list.Element()->SetDefault(element);
    else
        list.Element()->Assign(element, value.Address());
    m_member.SetValue(owner, Engine::BoxedValue::Adopt(list, std::move(changed)));
}

bool BindingData<>::DeclaredByOwnType(const Engine::MemberInfo& member) const
{
    // Compares the declaring type with the object's run-time type exactly, so a member declared in
    // a base class fails although the object has it.
    if (member.DeclaringType() == m_type)
        return true;
    Engine::Log::Error(Prefix() + " Can't bind Member " + Quoted(member.Name()) + " of Type " +
                       Quoted(TypeNameOf(member.DeclaringType())) + " to Object of Type " +
                       Quoted(TypeNameOf(m_type)) + ".");
    return false;
}

void BindingData<>::LogMissingMember() const
{
    Engine::Log::Error(Prefix() + " Member is not Field or Property but '" + m_member.KindName() + "'.");
}

void BindingData<>::WarnCast(const Engine::BoxedValue& value, const std::string& typeName) const
{
    Engine::Log::Warning(Prefix() + " Type '" + value.TypeName() + "' can not be cast to '" + typeName +
                         "'.");
}

std::string BindingData<>::Prefix() const
{
    // While this class's constructor runs, typeid gives BindingData<> even for a derived binding,
    // so errors logged during binding take this branch.
    if (typeid(*this) == typeid(BindingData<>))
        return Helpers::ZemuLogger::FormatDebugPrefix("BindingData: ") + ":";
    return Extensions::ObjectExtensions::GetDebugPrefix(*this);
}

} // namespace Zemu::DataBinding
