/*
 * Pools copies of template objects, with one FactoryQueue per component class in m_instanceDict.
 * SingletonInit turns the stored entries into keys with start copies, and RegisterFactoryTemplate
 * sends later entries through the same CreateInitialInstances. GetElement takes from a queue and
 * falls back to CreateInstance, while ReturnElement puts an element back. A key has to be
 * registered before either accepts it, and the map compares TypeInfo addresses, so a base class of
 * the registered component finds nothing.
 */
#include "framework/services/factory/GenericFactory.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::Factory
{

using Engine::Component;
using Engine::LogLevel;
using Engine::TypeInfo;

namespace
{
/// The first component of object of class key or derived from it, or null.
Component* KeyComponent(const Engine::SceneObject& object, const TypeInfo& key)
{
    for (Component* component : object.Components())
        if (component->GetTypeInfo().IsSubclassOf(key))
            return component;
    return nullptr;
}
} // namespace

void GenericFactory::Describe(Engine::TypeBuilder<GenericFactory>& type)
{
    type.Base<XSingletonBehaviour<GenericFactory>>().Field("_factoryTemplates",
                                                           &GenericFactory::m_factoryTemplates);
}

GenericFactory* GenericFactory::Live(const char* operation)
{
    if (GenericFactory* factory = Instance.Get())
        return factory;
    Engine::Log::Error(std::string("GenericFactory ") + operation +
                       " needs a live GenericFactory; place one in the scene.");
    return nullptr;
}

// Start-up

void GenericFactory::SingletonInit()
{
    // CreateInitialInstances refuses a key that is already in the map, so leftover keys would turn
    // stored entries into duplicates.
    m_instanceDict.clear();
    InstantiateFactoryTemplates();
}

// With three entries the index runs 2, 1, 0. Erasing entry 1 shifts only the former entry 2, which
// is already done, so none is skipped. The test comes before the decrement, which keeps the
// unsigned index from wrapping inside the loop, also for an empty list.
void GenericFactory::InstantiateFactoryTemplates()
{
    // From the end: processing may remove the entry at hand.
    for (std::size_t index = m_factoryTemplates.size(); index-- > 0;)
        CreateInitialInstances(index);
}

void GenericFactory::CreateInitialInstances(std::size_t index)
{
    // Held by value, so it stays valid even if the list changes while copies are made.
    const GenericFactoryTemplate entry = m_factoryTemplates[index];
    const TypeInfo* key = entry.ComponentType();
    if (!entry.Template() || !key || entry.StartAmount() < 0)
    {
        Report(LogLevel::Warning, " FactoryTemplate is poorly configured and will be removed.");
        m_factoryTemplates.erase(m_factoryTemplates.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    // As start-up runs from the end, the later of two valid entries with one key gets its start
    // copies and the earlier one is reported here. It makes no copies but stays listed.
    if (m_instanceDict.contains(key))
    {
        Report(LogLevel::Error,
               " Duplicate Component '" + key->Name() + "'.\nEvery Component in the factory must be unique.");
        return;
    }
    // Creates the queue even for a start amount of 0; without it GetElement would report the key
    // as unknown instead of making copies on demand.
    m_instanceDict[key];
    for (int made = 0; made < entry.StartAmount(); ++made)
        CreateInstance(entry, true);
}

Component* GenericFactory::CreateInstance(const GenericFactoryTemplate& entry, bool enqueue)
{
    Engine::SceneObject* copy = FactoryQueue::MakeCopy(*entry.Template(), *GetSceneObject());
    Component* element = KeyComponent(*copy, *entry.ComponentType());
    if (!element)
    {
        Report(LogLevel::Error, " Failed to instantiate FactoryTemplate '" + entry.Template()->Name() +
                                    "'.\nTemplate does not contain the Component '" +
                                    entry.ComponentType()->Name() + "'.");
        return nullptr;
    }
    if (enqueue)
        m_instanceDict[entry.ComponentType()].Put(*element, *GetSceneObject());
    return element;
}

void GenericFactory::RegisterFactoryTemplate(const GenericFactoryTemplate& gfp)
{
    GenericFactory* factory = Live("RegisterFactoryTemplate");
    if (!factory)
        return;
    std::vector<GenericFactoryTemplate>& entries = factory->m_factoryTemplates;
    // Equality includes the start amount: a template listed with 5 copies and registered again
    // with 10 passes this test, and is then reported as a duplicate key by CreateInitialInstances.
    if (std::find(entries.begin(), entries.end(), gfp) != entries.end())
    {
        factory->Report(LogLevel::Warning, " Skipping: FactoryTemplate '" +
                                               (gfp.Template() ? gfp.Template()->Name() : "NULL") +
                                               "' is already registered.");
        return;
    }
    entries.push_back(gfp);
    factory->CreateInitialInstances(entries.size() - 1);
}

// Handing out and taking back

Component* GenericFactory::GetElement(const TypeInfo& key)
{
    auto queue = m_instanceDict.find(&key);
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Error, " No FactoryTemplate with Component '" + key.Name() + "' registered.");
        return nullptr;
    }
    // Null means the queue was empty or held only destroyed elements.
    Component* element = queue->second.Take();
    if (!element)
    {
        // The template is checked again because it may have been destroyed since its entry was
        // accepted.
        auto entry = std::find_if(m_factoryTemplates.begin(), m_factoryTemplates.end(),
                                  [&key](const GenericFactoryTemplate& candidate)
                                  { return candidate.ComponentType() == &key && candidate.Template(); });
        if (entry == m_factoryTemplates.end())
            return nullptr;
        element = CreateInstance(*entry, false);
    }
    // Queued and new copies both arrive inactive. The object remains a child of the factory until
    // the caller moves it.
    if (element)
        element->GetSceneObject()->SetActive(true);
    return element;
}

// The key is the static type T of Return<T>, not the element's own class, so an element passed
// through a base pointer is looked up under that base.
void GenericFactory::ReturnElement(Component* element, const TypeInfo& key)
{
    if (!Engine::IsAlive(element))
    {
        Report(LogLevel::Error, " Can't return element that is null.");
        return;
    }
    auto queue = m_instanceDict.find(&key);
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Error,
               " Can't return element. Component '" + key.Name() + "' is not in the Factory.");
        return;
    }
    if (!queue->second.Put(*element, *GetSceneObject()))
        Report(LogLevel::Warning, " Skipping: element '" + element->Name() + "' is already in the Factory.");
}

void GenericFactory::RemoveKey(const TypeInfo& key)
{
    auto queue = m_instanceDict.find(&key);
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Warning,
               " Can't remove Component '" + key.Name() + "'. Not present in the Factory.");
        return;
    }
    // Has to come before the erase, which by itself would drop the references and leave the queued
    // objects in the scene.
    queue->second.Clear();
    m_instanceDict.erase(queue);
}

void GenericFactory::Report(LogLevel level, const std::string& message) const
{
    Engine::Log::Write(level, Extensions::ObjectExtensions::GetDebugPrefix(*this) + message, this);
}

} // namespace Zemu::Factory
