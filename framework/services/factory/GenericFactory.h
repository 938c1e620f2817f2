#pragma once

#include "framework/services/factory/FactoryQueue.h"
#include "framework/services/factory/GenericFactoryTemplate.h"

#include "framework/core/singletons/XSingletonBehaviour.h"

#include "engine/core/Component.h"
#include "engine/diagnostics/LogLevel.h"
#include "engine/reflection/TypeInfo.h"

#include <map>
#include <string>
#include <vector>

namespace Zemu::Factory
{

/// Keeps queues of inactive copies of template objects keyed by a component class, and hands the
/// component of a fresh or reused copy out on request. The operations are static and work on the one
/// live factory; copies live as inactive children of the factory while queued.
class GenericFactory : public XSingletonBehaviour<GenericFactory>
{
public:
    static void Describe(Engine::TypeBuilder<GenericFactory>& type);

    /// Makes the start copies of the stored entries, the last entry first.
    void SingletonInit() override;

    // Handing out
    /// The T of a queued copy (oldest first) or of a new copy from the first matching entry, its object
    /// activated; null (with an error) for an unknown T.
    template <class T>
    static T* Get()
    {
        GenericFactory* factory = Live("Get");
        return factory ? dynamic_cast<T*>(factory->GetElement(Engine::TypeInfo::Of<T>())) : nullptr;
    }
    /// amount results of Get<T>().
    template <class T>
    static std::vector<T*> Get(int amount)
    {
        std::vector<T*> elements;
        for (int index = 0; index < amount; ++index)
            elements.push_back(Get<T>());
        return elements;
    }

    // Taking back
    /// Queues element's object inactive under the factory; an unknown T is an error and leaves it where it
    /// is, an element already queued is skipped with a warning.
    template <class T>
    static void Return(T* element)
    {
        if (GenericFactory* factory = Live("Return"))
            factory->ReturnElement(element, Engine::TypeInfo::Of<T>());
    }
    template <class T>
    static void Return(const std::vector<T*>& elements)
    {
        for (T* element : elements)
            Return(element);
    }

    // Keys
    /// Destroys the queued copies of T and forgets the key; copies handed out stay where they are.
    template <class T>
    static void Remove()
    {
        if (GenericFactory* factory = Live("Remove"))
            factory->RemoveKey(Engine::TypeInfo::Of<T>());
    }
    template <class T>
    static bool HasComponent()
    {
        GenericFactory* factory = Live("HasComponent");
        return factory && factory->m_instanceDict.contains(&Engine::TypeInfo::Of<T>());
    }
    /// Appends an entry at run time and makes its start copies; an entry already listed is skipped.
    static void RegisterFactoryTemplate(const GenericFactoryTemplate& gfp);

    /// The entries in order.
    const std::vector<GenericFactoryTemplate>& FactoryTemplates() const { return m_factoryTemplates; }

private:
    /// The live factory, or null after an error naming operation.
    static GenericFactory* Live(const char* operation);

    void InstantiateFactoryTemplates();
    /// Processes the entry at index: refuses (and removes) a poorly configured one, reports a duplicate
    /// key, else makes its start copies.
    void CreateInitialInstances(std::size_t index);
    /// A new copy of entry, queued when asked; its key component, or null after an error.
    Engine::Component* CreateInstance(const GenericFactoryTemplate& entry, bool enqueue);
    Engine::Component* GetElement(const Engine::TypeInfo& key);
    void ReturnElement(Engine::Component* element, const Engine::TypeInfo& key);
    void RemoveKey(const Engine::TypeInfo& key);
    void Report(Engine::LogLevel level, const std::string& message) const;

    std::vector<GenericFactoryTemplate> m_factoryTemplates;
    std::map<const Engine::TypeInfo*, FactoryQueue> m_instanceDict;
};

} // namespace Zemu::Factory
