#pragma once

#include "framework/services/databinding/BindingData.h"

#include <memory>
#include <vector>

namespace Zemu::DataBinding
{

/// Keeps any number of bindings equal: a change of one is written to all others.
class LinkedDataSet : public IBindable
{
public:
    LinkedDataSet() = default;
    /// Adds each binding in order, as Add does.
    explicit LinkedDataSet(const std::vector<std::shared_ptr<BindingData<>>>& bindings);
    LinkedDataSet(const LinkedDataSet&) = delete;
    LinkedDataSet& operator=(const LinkedDataSet&) = delete;
    ~LinkedDataSet() override;

    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    /// The bindings, in the order added.
    const std::vector<std::shared_ptr<BindingData<>>>& Data() const { return m_data; }

    /// Null is ignored; a binding already in the set is refused with a warning. Copies no value.
    void Add(std::shared_ptr<BindingData<>> bd);
    /// Removes the binding when present.
    void Remove(const std::shared_ptr<BindingData<>>& bd);
    /// Ends every subscription and empties Data.
    virtual void Dispose();

private:
    void OnChanged(BindingData<>& bd);
    void RemoveAt(std::size_t index);

    std::vector<std::shared_ptr<BindingData<>>> m_data;
    std::vector<Engine::ListenerId> m_subscriptions;
    BindingDataChanged m_onBindingDataChanged;
};

} // namespace Zemu::DataBinding
