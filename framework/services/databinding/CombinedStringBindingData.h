#pragma once

#include "framework/services/databinding/BindingData.h"

#include <memory>
#include <string>
#include <vector>

namespace Zemu::DataBinding
{

/// A format text whose markers {0}, {1}, ... are filled with the display texts of its bindings; passes
/// their changes on.
class CombinedStringBindingData : public IBindable
{
public:
    /// The format "{0}" over one binding.
    explicit CombinedStringBindingData(std::shared_ptr<BindingData<>> data);
    /// Logs each binding it registers, and every change they pass on.
    CombinedStringBindingData(std::string format, std::vector<std::shared_ptr<BindingData<>>> data);
    CombinedStringBindingData(const CombinedStringBindingData&) = delete;
    CombinedStringBindingData& operator=(const CombinedStringBindingData&) = delete;
    ~CombinedStringBindingData() override;

    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    /// The format with every marker {i} replaced by binding i's display text, marker after marker.
    std::string StringValue() const { return GetStringValue(); }

    /// Stops passing on the bindings' changes.
    virtual void Dispose();

private:
    std::string GetStringValue() const;
    void Follow(BindingData<>& data);
    std::string Prefix() const;

    std::string m_format;
    std::vector<std::shared_ptr<BindingData<>>> m_data;
    std::vector<Engine::ListenerId> m_subscriptions;
    BindingDataChanged m_onBindingDataChanged;
};

} // namespace Zemu::DataBinding
