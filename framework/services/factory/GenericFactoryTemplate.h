#pragma once

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine
{
class TypeInfo;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Zemu::Factory
{

/// One entry of the generic factory: a template object and the component on it whose exact class is the
/// factory's key, with the number of copies made at start-up.
class GenericFactoryTemplate
{
public:
    /// An empty entry, as stored entries start.
    GenericFactoryTemplate() = default;
    /// An entry of component's scene object, registered with the live GenericFactory at once.
    explicit GenericFactoryTemplate(Engine::Component* component, int startAmount = 0);

    static void Describe(Engine::TypeBuilder<GenericFactoryTemplate>& type);

    Engine::SceneObject* Template() const { return m_template.Get(); }
    /// The exact class of the component, or null when the component is missing.
    const Engine::TypeInfo* ComponentType() const;
    int StartAmount() const { return m_startAmount; }

    /// The same template, component and start amount.
    bool operator==(const GenericFactoryTemplate& other) const;

private:
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::Component> m_component;
    int m_startAmount = 0;
};

} // namespace Zemu::Factory
