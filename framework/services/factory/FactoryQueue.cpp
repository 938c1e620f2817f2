/*
 * Parks inactive scene objects under a factory and gives them back first in, first out. m_elements
 * holds the order and m_queued the instance ids, so both have to change together.
 */
#include "framework/services/factory/FactoryQueue.h"

#include "engine/core/Instantiation.h"

namespace Zemu::Factory
{

using Engine::Component;
using Engine::SceneObject;

SceneObject* FactoryQueue::MakeCopy(const SceneObject& original, SceneObject& factory)
{
    SceneObject* copy = Engine::Instantiate(original);
    copy->SetParent(&factory, true);
    copy->SetActive(false);
    return copy;
}

bool FactoryQueue::Put(Component& element, SceneObject& factory)
{
    // The id goes in first, so a second Put of the same element stops here before its object is
    // touched.
    if (!m_queued.insert(element.InstanceId()).second)
        return false;
    SceneObject* object = element.GetSceneObject();
    object->SetActive(false);
    object->SetParent(&factory, true);
    m_elements.emplace_back(&element);
    return true;
}

Component* FactoryQueue::Take()
{
    while (!m_elements.empty())
    {
        Engine::Ref<Component> oldest = std::move(m_elements.front());
        m_elements.pop_front();
        if (Component* element = oldest.Get())
        {
            m_queued.erase(element->InstanceId());
            if (Engine::IsAlive(element->GetSceneObject()))
                return element;
        }
    }
    // Elements destroyed while queued gave no id to erase above; with the queue empty, whatever
    // ids remain belong to them.
    m_queued.clear();
    return nullptr;
}

void FactoryQueue::Clear()
{
    for (const Engine::Ref<Component>& element : m_elements)
        if (Component* live = element.Get())
            Engine::Object::Destroy(live->GetSceneObject());
    m_elements.clear();
    m_queued.clear();
}

} // namespace Zemu::Factory
