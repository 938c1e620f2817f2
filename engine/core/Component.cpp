/*
 * Gives a component its identity through its scene object and carries out its destruction. A
 * request marks it dead and queues it with the runtime; the later OnDestroyNow runs the destroy
 * handlers and detaches it. Name, tag and transform are forwarded to the scene object, with
 * fallbacks while there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine
{

Component::Component() = default;

Component::~Component() = default;

void Component::Describe(TypeBuilder<Component>&) {}

Transform* Component::GetTransform() const
{
    return m_sceneObject ? m_sceneObject->GetTransform() : nullptr;
}

const std::string& Component::Name() const
{
    return m_sceneObject ? m_sceneObject->Name() : Object::Name();
}

void Component::SetName(std::string name)
{
    if (m_sceneObject)
        m_sceneObject->SetName(std::move(name));
}

const std::string& Component::Tag() const
{
    static const std::string untagged = "Untagged";
    return m_sceneObject ? m_sceneObject->Tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const
{
    return Tag() == tag;
}

const TypeInfo& Component::GetTypeInfo() const
{
    return m_typeInfo ? *m_typeInfo : TypeInfo::Of<Component>();
}

bool Component::CanDestroy() const
{
    // Only the transform of a live scene object is refused; once that object is dead, its
    // transform may go too.
    if (!m_sceneObject || m_sceneObject->GetTransform() != this || !m_sceneObject->IsAlive())
        return true;
    Log::Error("A transform can't be destroyed on its own; destroy its scene object instead.", this);
    return false;
}

void Component::OnDestroyRequested()
{
    // Marked at once, so IsAlive is already false while the component waits in the queue.
    MarkDead();
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->QueueDestroy(*this);
}

void Component::OnDestroyNow()
{
    // Repeated here because destruction can arrive without a prior request.
    MarkDead();
    if (auto* behaviour = dynamic_cast<Behaviour*>(this))
        Lifecycle::RunDestroyHandlers(*behaviour);
    // A dying scene object is left alone. Keep this step last: the scene object owns the
    // component, so this may no longer exist afterwards.
    if (m_sceneObject && m_sceneObject->IsAlive())
        m_sceneObject->RemoveComponent(this);
}

void Component::OnDestroyLater(float delaySeconds)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->DestroyLater(*this, delaySeconds);
}

} // namespace Engine
