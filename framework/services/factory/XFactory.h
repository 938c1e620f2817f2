#pragma once

#include "framework/services/factory/FactoryQueue.h"
#include "framework/services/factory/XFactoryBehaviour.h"
#include "framework/services/factory/XFactoryTemplate.h"
#include "framework/services/factory/XFactoryTypes.h"

#include "framework/core/singletons/XSingletonBehaviour.h"

#include "engine/diagnostics/LogLevel.h"

#include <map>
#include <string>
#include <vector>

namespace Zemu::Factory
{

/// Keeps queues of inactive copies of template objects keyed by the XFactoryTypes value of their
/// XFactoryBehaviour, and hands a fresh or reused copy out on request. The operations are static and work
/// on the one live factory; copies live as inactive children of the factory while queued.
class XFactory : public XSingletonBehaviour<XFactory>
{
public:
    static void Describe(Engine::TypeBuilder<XFactory>& type);

    /// Makes the start copies of the stored entries, the last entry first.
    void SingletonInit() override;

    // Handing out
    /// A queued copy (oldest first) or a new copy from the first matching entry, its object activated;
    /// null (with an error) for an unknown type.
    static XFactoryBehaviour* Get(XFactoryTypes type);
    /// The component T of the copy Get(type) hands out, or null.
    template <class T>
    static T* Get(XFactoryTypes type)
    {
        XFactoryBehaviour* copy = Get(type);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    /// amount results of Get(type).
    static std::vector<XFactoryBehaviour*> Get(XFactoryTypes type, int amount);
    template <class T>
    static std::vector<T*> Get(XFactoryTypes type, int amount)
    {
        std::vector<T*> elements;
        for (int index = 0; index < amount; ++index)
            elements.push_back(Get<T>(type));
        return elements;
    }

    // Taking back
    /// Queues the copy inactive under the factory; an unknown type is an error and leaves it where it is,
    /// a copy already queued is skipped with a warning.
    static void Return(XFactoryBehaviour* xfb);
    static void Return(const std::vector<XFactoryBehaviour*>& elements);

    // Keys
    /// Destroys the queued copies of type and forgets the key; copies handed out stay where they are.
    static void Remove(XFactoryTypes type);
    static bool HasComponent(XFactoryTypes type);
    /// Appends an entry at run time and makes its start copies; an entry already listed is skipped.
    static void RegisterFactoryTemplate(const XFactoryTemplate& fp);

    /// The entries in order.
    const std::vector<XFactoryTemplate>& FactoryTemplates() const { return m_factoryTemplates; }

private:
    /// The live factory, or null after an error naming operation.
    static XFactory* Live(const char* operation);

    void InstantiateFactoryTemplates();
    void CreateInitialInstances(std::size_t index);
    /// A new copy of entry, queued when asked.
    XFactoryBehaviour* CreateInstance(const XFactoryTemplate& entry, bool enqueue);
    XFactoryBehaviour* GetElement(XFactoryTypes type);
    void ReturnElement(XFactoryBehaviour* element);
    void RemoveKey(XFactoryTypes type);
    /// Writes the format with {0} the prefix and {1} type's name.
    void Report(Engine::LogLevel level, const std::string& format, XFactoryTypes type) const;
    /// Writes the prefix and message.
    void Write(Engine::LogLevel level, const std::string& message) const;

    std::vector<XFactoryTemplate> m_factoryTemplates;
    std::map<XFactoryTypes, FactoryQueue> m_instanceDict;
};

} // namespace Zemu::Factory
