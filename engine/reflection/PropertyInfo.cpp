#include "engine/reflection/PropertyInfo.h"

#include "engine/text/NumberFormat.h"

namespace Engine
{

PropertyInfo::PropertyInfo(std::string name, std::type_index valueType, std::string typeName,
                           FieldAccess access, Getter getter)
    : m_name(std::move(name)), m_valueType(valueType), m_typeName(std::move(typeName)), m_access(access),
      m_getter(std::move(getter))
{
}

std::string PropertyInfo::ObjectText(const Object* object)
{
    if (!IsAlive(object))
        return NULL_TEXT;
    return object->Name() + " (" + Engine::TypeName::Of(typeid(*object)) + ")";
}

std::string PropertyInfo::ChannelsText(const std::vector<double>& channels, bool whole)
{
    std::string text = "(";
    const char* separator = "";
    for (double channel : channels)
    {
        text += separator + NumberFormat::Fixed(channel, whole ? 0 : 2);
        separator = ", ";
    }
    return text + ")";
}

} // namespace Engine
