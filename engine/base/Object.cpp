/*
 * Numbers each object and gives it a shared life record through which holders learn of its death.
 * Destroy and DestroyImmediate filter out missing or protected objects, then hand over to virtual
 * hooks that derived classes override.
 */
#include "engine/base/Object.h"

namespace Engine
{
namespace
{
int g_nextInstanceId = 1;
} // namespace

Object::Object(std::string name)
    : m_name(std::move(name)), m_instanceId(g_nextInstanceId++),
      m_life(std::make_shared<Detail::ObjectLife>())
{
    m_life->object = this;
}

Object::~Object()
{
    // Other owners may keep the record after the object is gone, so it must stop pointing here.
    m_life->alive = false;
    m_life->object = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds)
{
    // Once the object is marked dead, a repeated call ends here.
    if (!Engine::IsAlive(object) || !object->CanDestroy())
        return;
    if (delaySeconds > 0)
        object->OnDestroyLater(delaySeconds);
    else
        object->OnDestroyRequested();
}

void Object::DestroyImmediate(Object* object)
{
    if (!Engine::IsAlive(object) || !object->CanDestroy())
        return;
    // Marked first, so code run by the handler already sees the object as missing and a nested
    // destroy call returns early.
    object->MarkDead();
    object->OnDestroyNow();
}

void Object::OnDestroyRequested()
{
    MarkDead();
}

void Object::OnDestroyLater(float delaySeconds)
{
    (void)delaySeconds;
    OnDestroyRequested();
}

void Object::OnDestroyNow() {}

void Object::MarkDead()
{
    m_life->alive = false;
}

} // namespace Engine
