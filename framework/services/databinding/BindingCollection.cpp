/*
 * Stores bindings, lists and nested collections by name and relays their changes to one set of
 * subscribers. Bindings pass through Add, which checks kind and name, then Follow, which hooks a
 * relay listener to the source before it is stored. Nested collections are followed the same way,
 * so a change deep inside climbs level by level to the outermost collection. The destructor
 * unhooks those listeners again.
 */
#include "framework/services/databinding/BindingCollection.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"

#include <stdexcept>

namespace Zemu::DataBinding
{
namespace
{

template <class Map>
typename Map::mapped_type::element_type* Lookup(const Map& map, const std::string& name)
{
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

} // namespace

BindingCollection::~BindingCollection()
{
    // The relay listeners capture this, and a source shared with other owners can outlive the
    // collection, so they must be removed here. The raw pointers are still valid because the maps
    // holding the sources are destroyed after this body.
    for (auto& [source, id] : m_followed)
        source->OnBindingDataChanged().Remove(id);
}

void BindingCollection::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    // The relay listeners read this member when they fire, so sources already followed reach the
    // new subscribers without being hooked again.
    m_onBindingDataChanged = std::move(subscribers);
}

BindingData<>* BindingCollection::operator[](const std::string& key) const
{
    BindingData<>* field = GetField(key);
    return field ? field : GetProperty(key);
}

BindingData<>* BindingCollection::GetField(const std::string& name) const
{
    return Lookup(m_fields, name);
}

BindingData<>* BindingCollection::GetProperty(const std::string& name) const
{
    return Lookup(m_properties, name);
}

BindingCollection* BindingCollection::GetNested(const std::string& name) const
{
    return Lookup(m_nestedSets, name);
}

void BindingCollection::AddField(std::shared_ptr<BindingData<>> data)
{
    Add(m_fields, Engine::MemberKind::Field, std::move(data));
}

void BindingCollection::AddProperty(std::shared_ptr<BindingData<>> data)
{
    Add(m_properties, Engine::MemberKind::Property, std::move(data));
}

void BindingCollection::AddFieldOrProperty(std::shared_ptr<BindingData<>> data)
{
    Engine::MemberKind kind = data ? data->Member().Kind() : Engine::MemberKind::None;
    if (kind == Engine::MemberKind::Property)
        AddProperty(std::move(data));
    else if (kind == Engine::MemberKind::Field)
        AddField(std::move(data));
    else
        Engine::Log::Warning(Prefix() + " Can't handle BindingData with member of type '" +
                             (data ? data->Member().KindName() : std::string()) +
                             "'.\nPlease provide a 'Field' or 'Property'.");
}

void BindingCollection::AddList(std::shared_ptr<BindingDataList> dataList, const std::string& name)
{
    // The list is stored without Follow, which is why its changes stay with its own subscribers.
    if (!m_lists.emplace(name, std::move(dataList)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
}

void BindingCollection::AddNestedSet(const std::string& name, std::shared_ptr<BindingCollection> set)
{
    // Checked before Follow, so a refused set is left without a relay listener.
    if (name.empty() || !set || m_nestedSets.count(name))
    {
        Engine::Log::Warning("Can't add NestedSet '" + name + "'. Duplicate name!");
        return;
    }
    // Must come before the move below, which empties set.
    Follow(*set);
    m_nestedSets.emplace(name, std::move(set));
}

void BindingCollection::Add(std::map<std::string, std::shared_ptr<BindingData<>>>& into,
                            Engine::MemberKind kind, std::shared_ptr<BindingData<>> data)
{
    // Null data counts as None, which matches neither kind passed in by the callers, so data is
    // non-null after this check.
    Engine::MemberKind actual = data ? data->Member().Kind() : Engine::MemberKind::None;
    if (actual != kind)
    {
        Engine::Log::Warning(Prefix() + " Data is not of type '" + Engine::MemberInfo::NameOf(kind) +
                             "', but '" + (data ? data->Member().KindName() : std::string()) + "'");
        return;
    }
    std::string name = data->MemberName();
    if (name.empty() || into.count(name))
    {
        Engine::Log::Warning("Can't add BindingData '" + name + "'. Duplicate name!");
        return;
    }
    Follow(*data);
    into.emplace(name, std::move(data));
}

void BindingCollection::Follow(IBindable& source)
{
    // The changed binding itself is handed on, so subscribers of an outer collection still receive
    // the original source and not the nested set.
    Engine::ListenerId id = source.OnBindingDataChanged().Add([this](BindingData<>& changed)
                                                              { m_onBindingDataChanged(changed); });
    m_followed.emplace_back(&source, id);
}

std::string BindingCollection::Prefix() const
{
    return Extensions::ObjectExtensions::GetDebugPrefix(*this);
}

} // namespace Zemu::DataBinding
