/*
 * Ties a singleton's lifetime to the registry: Awake hands it over and OnDestroy withdraws it,
 * while duplicates and start-up are decided there.
 */
#include "framework/core/singletons/XSingletonBehaviour.h"

#include "framework/core/singletons/XSingletonActivator.h"

namespace Zemu
{

void XSingletonBehaviour<void>::Describe(Engine::TypeBuilder<XSingletonBehaviour<void>>& type)
{
    type.Base<Engine::Behaviour>();
}

void XSingletonBehaviour<void>::Awake()
{
    XSingletonActivator::Register(this);
}

void XSingletonBehaviour<void>::OnDestroy()
{
    XSingletonActivator::Unregister(this);
}

} // namespace Zemu
