#pragma once

#include "engine/core/Component.h"
#include "engine/base/Ref.h"
#include "engine/core/SceneObject.h"

#include <deque>
#include <unordered_set>

namespace Zemu::Factory
{

/// The inactive copies of one factory key, oldest first, kept as children of their factory.
class FactoryQueue
{
public:
    /// A copy of original under factory keeping its world pose, inactive.
    static Engine::SceneObject* MakeCopy(const Engine::SceneObject& original, Engine::SceneObject& factory);

    /// Queues element with its object inactive under factory (keeping its world pose); false, and nothing
    /// changes, when element is queued already.
    bool Put(Engine::Component& element, Engine::SceneObject& factory);
    /// The oldest queued element whose object still lives, or null; destroyed ones are dropped.
    Engine::Component* Take();
    /// Destroys the objects of every queued element.
    void Clear();

private:
    std::deque<Engine::Ref<Engine::Component>> m_elements;
    /// Instance ids of the queued elements.
    std::unordered_set<int> m_queued;
};

} // namespace Zemu::Factory
