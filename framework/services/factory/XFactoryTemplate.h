#pragma once

#include "framework/services/factory/XFactoryBehaviour.h"
#include "framework/services/factory/XFactoryTypes.h"

#include "engine/base/Ref.h"

namespace Engine
{
template <class T>
class TypeBuilder;
}

namespace Zemu::Factory
{

/// One entry of XFactory: a template marked with its key and the number of copies made at start-up.
class XFactoryTemplate
{
public:
    /// An empty entry, as stored entries start.
    XFactoryTemplate() = default;
    /// An entry of template, registered with the live XFactory at once.
    explicit XFactoryTemplate(XFactoryBehaviour* factoryTemplate, int startAmount = 0);

    static void Describe(Engine::TypeBuilder<XFactoryTemplate>& type);

    XFactoryBehaviour* Template() const { return m_template.Get(); }
    int StartAmount() const { return m_startAmount; }
    /// The template's key, or Unknown without a template.
    XFactoryTypes Type() const;

    /// The same template and start amount.
    bool operator==(const XFactoryTemplate& other) const;

private:
    Engine::Ref<XFactoryBehaviour> m_template;
    int m_startAmount = 0;
};

} // namespace Zemu::Factory
