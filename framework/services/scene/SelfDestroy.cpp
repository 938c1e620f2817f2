/*
 * Runs a countdown in scaled frame time and destroys the whole scene object when it runs out.
 * Awake and the setter load the countdown from the lifetime, which is kept at zero or above.
 */
#include "framework/services/scene/SelfDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu
{

void SelfDestroy::Describe(Engine::TypeBuilder<SelfDestroy>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_lifeTime", &SelfDestroy::m_lifeTime)
        .Field("whenDestroyed", &SelfDestroy::whenDestroyed, {}, Engine::FieldAccess::Public)
        .Method("SetLifeTime", &SelfDestroy::SetLifeTime)
        .Method("ResetTimer", &SelfDestroy::ResetTimer);
}

void SelfDestroy::SetLifeTime(float seconds)
{
    m_lifeTime = std::max(seconds, 0.0f);
    ResetTimer();
}

void SelfDestroy::OnAfterLoad()
{
    m_lifeTime = std::max(m_lifeTime, 0.0f);
}

void SelfDestroy::Update()
{
    // With a lifetime of 0, the first update already destroys the object.
    m_timeLeft -= Engine::Time::DeltaTime();
    if (m_timeLeft <= 0)
        Engine::Object::Destroy(GetSceneObject());
}

} // namespace Zemu
