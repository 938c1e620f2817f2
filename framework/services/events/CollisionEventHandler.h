#pragma once

#include "framework/core/extensions/LayerMaskExtensions.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/values/XNullable.h"

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/events/ListenerList.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

#include <string>

namespace Zemu::Events
{

/// Base of the contact and trigger forwarders: raises OnCollision with the forwarder and what the engine's
/// callback carries, when the other object's layer is in the layer mask (or no mask is set).
/// THandler is the concrete forwarder, TCollider the collider kind it needs on its own object, TCollision
/// what the event carries.
template <class THandler, class TCollider, class TCollision>
class CollisionEventHandler : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<CollisionEventHandler>& type)
    {
        const Engine::FieldAccess open = Engine::FieldAccess::Public;
        type.template Base<Engine::Behaviour>()
            .Field("layerMask", &CollisionEventHandler::layerMask, {}, open)
            .Field("OnCollision", &CollisionEventHandler::OnCollision, {}, open);
    }

    /// Whether the collider must be a trigger for the events to come.
    virtual bool RequiresTrigger() const = 0;

    /// The collider found on its own object at creation, or null.
    TCollider* Collider() const { return m_collider.Get(); }

    /// When set, only events whose other object lies on a layer of the mask are forwarded.
    XNullable<Engine::LayerMask> layerMask;
    Engine::ListenerList<THandler*, TCollision> OnCollision;

protected:
    /// Finds the collider and warns when it is missing or its trigger flag can never raise the events.
    void Awake() override
    {
        m_collider = GetComponent<TCollider>();
        const std::string prefix = Extensions::ObjectExtensions::GetDebugPrefix(*this);
        if (!m_collider)
        {
            Engine::Log::Warning(
                Engine::Format("{0} {1} component is missing.", prefix, Engine::TypeName::Of<TCollider>()),
                this);
            return;
        }
        if (m_collider->IsTrigger() == RequiresTrigger())
            return;
        Engine::Log::Warning(
            prefix + " The collider is " + (m_collider->IsTrigger() ? "" : "not") +
                " set as trigger and can never invoke the events of this script.\nChange the "
                "collider settings or use a different CollisionEventHandler.",
            this);
    }

    /// Raises OnCollision when the mask lets other through.
    void Forward(const Engine::SceneObject* other, TCollision collision)
    {
        if (layerMask.HasValue() &&
            (!other || !Extensions::LayerMaskExtensions::Contains(layerMask.Value(), other->Layer())))
            return;
        OnCollision.Invoke(static_cast<THandler*>(this), collision);
    }

private:
    Engine::Ref<TCollider> m_collider;
};

} // namespace Zemu::Events
