#pragma once

#include "framework/services/databinding/BindingData.h"
#include "framework/services/databinding/BindingDataList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zemu::DataBinding
{

/// Bindings grouped by member name (fields, properties, lists, nested collections); every change of a
/// binding or nested collection added here is passed on to this collection's subscribers.
class BindingCollection : public IBindable
{
public:
    BindingCollection() = default;
    BindingCollection(const BindingCollection&) = delete;
    BindingCollection& operator=(const BindingCollection&) = delete;
    ~BindingCollection() override;

    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    // Looking up (null for a missing name)
    /// The field binding of that name, else the property binding of that name.
    BindingData<>* operator[](const std::string& key) const;
    BindingData<>* GetField(const std::string& name) const;
    BindingData<>* GetProperty(const std::string& name) const;
    BindingCollection* GetNested(const std::string& name) const;

    // Adding (a refused binding is not added: a warning says why)
    void AddField(std::shared_ptr<BindingData<>> data);
    void AddProperty(std::shared_ptr<BindingData<>> data);
    /// Adds to the properties or the fields by the data's member kind.
    void AddFieldOrProperty(std::shared_ptr<BindingData<>> data);
    /// Throws std::invalid_argument for a name already present; list changes are not passed on.
    void AddList(std::shared_ptr<BindingDataList> dataList, const std::string& name);
    void AddNestedSet(const std::string& name, std::shared_ptr<BindingCollection> set);

protected:
    const std::map<std::string, std::shared_ptr<BindingData<>>>& Fields() const { return m_fields; }
    const std::map<std::string, std::shared_ptr<BindingData<>>>& Properties() const { return m_properties; }
    const std::map<std::string, std::shared_ptr<BindingDataList>>& Lists() const { return m_lists; }
    const std::map<std::string, std::shared_ptr<BindingCollection>>& NestedSets() const
    {
        return m_nestedSets;
    }

private:
    void Add(std::map<std::string, std::shared_ptr<BindingData<>>>& into, Engine::MemberKind kind,
             std::shared_ptr<BindingData<>> data);
    /// Passes the changes of source on, until this collection goes.
    void Follow(IBindable& source);
    std::string Prefix() const;

    std::map<std::string, std::shared_ptr<BindingData<>>> m_fields;
    std::map<std::string, std::shared_ptr<BindingData<>>> m_properties;
    std::map<std::string, std::shared_ptr<BindingDataList>> m_lists;
    std::map<std::string, std::shared_ptr<BindingCollection>> m_nestedSets;
    std::vector<std::pair<IBindable*, Engine::ListenerId>> m_followed;
    BindingDataChanged m_onBindingDataChanged;
};

} // namespace Zemu::DataBinding
