#pragma once

#include "framework/services/factory/XFactoryTypes.h"

#include "engine/core/Behaviour.h"

namespace Zemu::Factory
{

/// Marks a template of XFactory and its copies with their key.
class XFactoryBehaviour : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XFactoryBehaviour>& type);

    XFactoryTypes Type() const { return m_type; }

private:
    XFactoryTypes m_type = XFactoryTypes::Unknown;
};

} // namespace Zemu::Factory
