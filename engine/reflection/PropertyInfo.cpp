/*
 * Reads and writes a property through type-erased callbacks and builds the texts for objects and
 * number groups. The constructor sets only the text getter; boxed reads and writes work once
 * SetValueAccess has supplied the value operations and callbacks.
 */
#include "engine/reflection/PropertyInfo.h"

#include "engine/reflection/BoxedValue.h"
#include "engine/text/NumberFormat.h"

namespace Engine
{

PropertyInfo::PropertyInfo(std::string name, std::type_index valueType, std::string typeName,
                           FieldAccess access, Getter getter)
    : m_name(std::move(name)), m_valueType(valueType), m_typeName(std::move(typeName)), m_access(access),
      m_getter(std::move(getter))
{
}

BoxedValue PropertyInfo::GetValue(const void* owner) const
{
    return m_boxedGetter ? m_boxedGetter(owner) : BoxedValue();
}

bool PropertyInfo::SetValue(void* owner, const BoxedValue& value) const
{
    if (!m_setter || !m_ops)
        return false;
    if (value.IsNothing())
    {
        // Nothing carries no type to compare, so it is handled before the type check. The shared
        // pointer keeps the default alive until the setter returns.
        std::shared_ptr<const void> fallback = m_ops->MakeDefault();
        if (!fallback)
            return false;
        m_setter(owner, fallback.get());
        return true;
    }
    if (value.Type() != m_ops->Type())
        return false;
    // The setter casts this address to the value type unchecked, which is why the types must match
    // exactly.
    m_setter(owner, value.Address());
    return true;
}

void PropertyInfo::SetValueAccess(const ValueOps& ops, BoxedGetter getter, Setter setter,
                                  FieldAccess setterAccess)
{
    m_ops = &ops;
    m_boxedGetter = std::move(getter);
    m_setter = std::move(setter);
    m_setterAccess = setterAccess;
}

std::string PropertyInfo::ObjectText(const Object* object)
{
    if (!IsAlive(object))
        return NULL_TEXT;
    // typeid on the dereferenced object gives its run-time class, not Object.
    return object->Name() + " (" + Engine::TypeName::Of(typeid(*object)) + ")";
}

std::string PropertyInfo::ChannelsText(const std::vector<double>& channels, bool whole)
{
    std::string text = "(";
    // Empty for the first channel only, so 1 and 0.5 give "(1.00, 0.50)" and an empty list gives
    // "()".
    const char* separator = "";
    for (double channel : channels)
    {
        text += separator + NumberFormat::Fixed(channel, whole ? 0 : 2);
        separator = ", ";
    }
    return text + ")";
}

} // namespace Engine
