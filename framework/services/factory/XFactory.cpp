/*
 * Pools copies of marked template objects, with one FactoryQueue per XFactoryTypes value in
 * m_instanceDict. The key travels with the object: entries read it from their template's
 * XFactoryBehaviour, and ReturnElement reads it from the returned copy. Start-up and
 * RegisterFactoryTemplate both create keys through CreateInitialInstances, which has to happen
 * before Get or Return can succeed for a type. The static calls find the live factory through Live
 * and do nothing more than log an error when there is none.
 */
#include "framework/services/factory/XFactory.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Zemu::Factory
{

using Engine::LogLevel;

void XFactory::Describe(Engine::TypeBuilder<XFactory>& type)
{
    type.Base<XSingletonBehaviour<XFactory>>().Field("_factoryTemplates", &XFactory::m_factoryTemplates);
}

XFactory* XFactory::Live(const char* operation)
{
    if (XFactory* factory = Instance.Get())
        return factory;
    Engine::Log::Error(std::string("XFactory ") + operation +
                       " needs a live XFactory; place one in the scene.");
    return nullptr;
}

// Start-up

void XFactory::SingletonInit()
{
    // Keys left in the map would make CreateInitialInstances treat stored entries as duplicates.
    m_instanceDict.clear();
    InstantiateFactoryTemplates();
}

// Counting down keeps removal simple: if entry 1 of three is erased, only the former entry 2
// moves, and it has been handled already.
void XFactory::InstantiateFactoryTemplates()
{
    // From the end: processing may remove the entry at hand.
    for (std::size_t index = m_factoryTemplates.size(); index-- > 0;)
        CreateInitialInstances(index);
}

void XFactory::CreateInitialInstances(std::size_t index)
{
    const XFactoryTemplate entry = m_factoryTemplates[index];
    // A start amount of 0 is valid and only means that no copies are made ahead. Without a
    // template the message shows the type as Unknown.
    if (!entry.Template() || entry.StartAmount() < 0)
    {
        Report(LogLevel::Warning, "{0} FactoryTemplate '{1}' is poorly configured and will be removed.",
               entry.Type());
        m_factoryTemplates.erase(m_factoryTemplates.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    // At start-up the earlier of two valid entries with one type ends up here, because the later
    // one was processed first. It stays listed without start copies.
    if (m_instanceDict.contains(entry.Type()))
    {
        Report(LogLevel::Error,
               "{0} Duplicate Type '{1}'.\nThere can only be one entry for each XFactoryType.", entry.Type());
        return;
    }
    // Registers the type even when no start copies follow, since GetElement and ReturnElement
    // accept only types found in the map.
    m_instanceDict[entry.Type()];
    for (int made = 0; made < entry.StartAmount(); ++made)
        CreateInstance(entry, true);
}

// MakeCopy leaves the copy inactive, and so does queueing; activation is left to GetElement.
XFactoryBehaviour* XFactory::CreateInstance(const XFactoryTemplate& entry, bool enqueue)
{
    Engine::SceneObject* copy =
        FactoryQueue::MakeCopy(*entry.Template()->GetSceneObject(), *GetSceneObject());
    auto* element = copy->GetComponent<XFactoryBehaviour>();
    if (element && enqueue)
        m_instanceDict[entry.Type()].Put(*element, *GetSceneObject());
    return element;
}

void XFactory::RegisterFactoryTemplate(const XFactoryTemplate& fp)
{
    XFactory* factory = Live("RegisterFactoryTemplate");
    if (!factory)
        return;
    std::vector<XFactoryTemplate>& entries = factory->m_factoryTemplates;
    // Only an entry with the same template and start amount is skipped. The same template with 2
    // copies instead of 1 gets past this and is reported as a duplicate type further on.
    if (std::find(entries.begin(), entries.end(), fp) != entries.end())
    {
        factory->Write(LogLevel::Warning, " Skipping: FactoryTemplate '" +
                                              (fp.Template() ? fp.Template()->Name() : "NULL") +
                                              "' is already registered.");
        return;
    }
    entries.push_back(fp);
    // The new entry is the last one, so if it is poorly configured its removal shifts no other
    // entry.
    factory->CreateInitialInstances(entries.size() - 1);
}

// Handing out and taking back

XFactoryBehaviour* XFactory::Get(XFactoryTypes type)
{
    XFactory* factory = Live("Get");
    return factory ? factory->GetElement(type) : nullptr;
}

// The result has one slot per request, null where Get failed: asking for 3 of an unknown type logs
// three errors and returns three nulls. An amount of 0 or less gives an empty vector.
std::vector<XFactoryBehaviour*> XFactory::Get(XFactoryTypes type, int amount)
{
    std::vector<XFactoryBehaviour*> elements;
    for (int index = 0; index < amount; ++index)
        elements.push_back(Get(type));
    return elements;
}

XFactoryBehaviour* XFactory::GetElement(XFactoryTypes type)
{
    auto queue = m_instanceDict.find(type);
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Error, "{0} No FactoryTemplate with Type '{1}' registered.", type);
        return nullptr;
    }
    // The queue stores plain components. The cast holds because both Put calls in this class pass
    // an XFactoryBehaviour, a rule that new callers of Put must keep.
    auto* element = static_cast<XFactoryBehaviour*>(queue->second.Take());
    if (!element)
    {
        auto entry = std::find_if(m_factoryTemplates.begin(), m_factoryTemplates.end(),
                                  [type](const XFactoryTemplate& candidate)
                                  { return candidate.Template() && candidate.Type() == type; });
        if (entry == m_factoryTemplates.end())
            return nullptr;
        // Not queued, because the copy goes straight to the caller; queueing it too would let a
        // later Get hand it out again.
        element = CreateInstance(*entry, false);
    }
    if (element)
        element->GetSceneObject()->SetActive(true);
    return element;
}

void XFactory::Return(XFactoryBehaviour* xfb)
{
    if (XFactory* factory = Live("Return"))
        factory->ReturnElement(xfb);
}

// Elements are handled one by one, so a null or already queued one is logged and the rest are
// still returned.
void XFactory::Return(const std::vector<XFactoryBehaviour*>& elements)
{
    for (XFactoryBehaviour* element : elements)
        Return(element);
}

void XFactory::ReturnElement(XFactoryBehaviour* element)
{
    if (!Engine::IsAlive(element))
    {
        Write(LogLevel::Error, " Can't return element that is null.");
        return;
    }
    // The lookup uses the type the element carries now, so it goes to the queue of that type
    // whichever entry it was made from.
    auto queue = m_instanceDict.find(element->Type());
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Error, "{0} Can't return element. Type '{1}' is not in the Factory.",
               element->Type());
        return;
    }
    if (!queue->second.Put(*element, *GetSceneObject()))
        Write(LogLevel::Warning, " Skipping: element '" + element->Name() + "' is already in the Factory.");
}

// Keys

void XFactory::Remove(XFactoryTypes type)
{
    if (XFactory* factory = Live("Remove"))
        factory->RemoveKey(type);
}

void XFactory::RemoveKey(XFactoryTypes type)
{
    auto queue = m_instanceDict.find(type);
    if (queue == m_instanceDict.end())
    {
        Report(LogLevel::Warning, "{0} Can't remove Type '{1}'. Not present in the Factory.", type);
        return;
    }
    // Clear destroys the queued objects, which erasing the map entry alone would not do.
    queue->second.Clear();
    m_instanceDict.erase(queue);
}

// True for a registered type even while its queue is empty.
bool XFactory::HasComponent(XFactoryTypes type)
{
    XFactory* factory = Live("HasComponent");
    return factory && factory->m_instanceDict.contains(type);
}

void XFactory::Report(LogLevel level, const std::string& format, XFactoryTypes type) const
{
    Engine::Log::Write(
        level, Engine::Format(format, Extensions::ObjectExtensions::GetDebugPrefix(*this), type), this);
}

// Joins the text instead of formatting it, so object names in the message don't pass through
// Format, where Report's placeholders are filled in.
void XFactory::Write(LogLevel level, const std::string& message) const
{
    Engine::Log::Write(level, Extensions::ObjectExtensions::GetDebugPrefix(*this) + message, this);
}

} // namespace Zemu::Factory
