/*
 * Describes what the generic factory copies and under which class it files the copies. Building an
 * entry from a component also registers it, so the constructor has a side effect on the live
 * factory.
 */
#include "framework/services/factory/GenericFactoryTemplate.h"

#include "framework/services/factory/GenericFactory.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu::Factory
{

// A dead component leaves the template null, and registration then refuses the entry. The members
// are set before the call, which reads them and stores a copy; copying an entry doesn't register
// it again.
GenericFactoryTemplate::GenericFactoryTemplate(Engine::Component* component, int startAmount)
    : m_template(Engine::IsAlive(component) ? component->GetSceneObject() : nullptr), m_component(component),
      m_startAmount(startAmount)
{
    GenericFactory::RegisterFactoryTemplate(*this);
}

void GenericFactoryTemplate::Describe(Engine::TypeBuilder<GenericFactoryTemplate>& type)
{
    type.Field("_template", &GenericFactoryTemplate::m_template)
        .Field("_component", &GenericFactoryTemplate::m_component)
        .Field("_startAmount", &GenericFactoryTemplate::m_startAmount);
}

const Engine::TypeInfo* GenericFactoryTemplate::ComponentType() const
{
    const Engine::Component* component = m_component.Get();
    return component ? &component->GetTypeInfo() : nullptr;
}

bool GenericFactoryTemplate::operator==(const GenericFactoryTemplate& other) const
{
    return m_template == other.m_template && m_component == other.m_component &&
           m_startAmount == other.m_startAmount;
}

} // namespace Zemu::Factory
