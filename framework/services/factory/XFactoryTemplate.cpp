/*
 * Ties a marked template to its number of start copies and takes the key from the marker. Building
 * an entry from a template also registers it with the live factory.
 */
#include "framework/services/factory/XFactoryTemplate.h"

#include "framework/services/factory/XFactory.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu::Factory
{

XFactoryTemplate::XFactoryTemplate(XFactoryBehaviour* factoryTemplate, int startAmount)
    : m_template(factoryTemplate), m_startAmount(startAmount)
{
    // Runs after the members are set, because the factory compares this entry with its list and
    // stores a copy.
    XFactory::RegisterFactoryTemplate(*this);
}

void XFactoryTemplate::Describe(Engine::TypeBuilder<XFactoryTemplate>& type)
{
    type.Field("_template", &XFactoryTemplate::m_template)
        .Field("_startAmount", &XFactoryTemplate::m_startAmount);
}

XFactoryTypes XFactoryTemplate::Type() const
{
    const XFactoryBehaviour* marked = m_template.Get();
    return marked ? marked->Type() : XFactoryTypes::Unknown;
}

bool XFactoryTemplate::operator==(const XFactoryTemplate& other) const
{
    return m_template == other.m_template && m_startAmount == other.m_startAmount;
}

} // namespace Zemu::Factory
