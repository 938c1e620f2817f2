#pragma once

#include "framework/services/databinding/BindingData.h"

#include <memory>
#include <vector>

namespace Zemu::DataBinding
{

/// One binding per element of the list (std::vector) that a field or property holds, passing their
/// changes on. Element i is bound as "{member}[{i}]" and reads and writes element i.
class BindingDataList : public IBindable
{
public:
    BindingDataList(Engine::Instance boundObj, const Engine::MemberInfo& listInfo);
    BindingDataList(const BindingDataList&) = delete;
    BindingDataList& operator=(const BindingDataList&) = delete;
    ~BindingDataList() override;

    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    Engine::Instance BoundObject() const { return m_boundObject; }
    const Engine::MemberInfo& ListInfo() const { return m_listInfo; }
    /// The element bindings, in element order.
    const std::vector<std::shared_ptr<BindingData<>>>& Children() const { return m_children; }

    /// Stops passing on the children's changes and empties Children.
    virtual void Dispose();

private:
    Engine::Instance m_boundObject;
    Engine::MemberInfo m_listInfo;
    std::vector<std::shared_ptr<BindingData<>>> m_children;
    std::vector<Engine::ListenerId> m_subscriptions;
    BindingDataChanged m_onBindingDataChanged;
};

} // namespace Zemu::DataBinding
