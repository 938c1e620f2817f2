/*
 * Makes display text for a run-time object, using the object itself only for a component.
 */
#include "engine/reflection/Instance.h"

#include "engine/base/Object.h"

namespace Engine
{

std::string Instance::Text() const
{
    if (!m_address)
        return "";
    if (m_type->IsComponent())
        return PropertyInfo::ObjectText(static_cast<const Object*>(m_address));
    return m_type->QualifiedName();
}

} // namespace Engine
