/*
 * Splits a list member into one binding per element and relays their changes to its own
 * subscribers. The children are created once, from the list's size at construction, so elements
 * appended later get none.
 */
#include "framework/services/databinding/BindingDataList.h"

namespace Zemu::DataBinding
{

BindingDataList::BindingDataList(Engine::Instance boundObj, const Engine::MemberInfo& listInfo)
    : m_boundObject(boundObj), m_listInfo(listInfo)
{
    const Engine::ValueOps* ops = listInfo.IsFieldOrProperty() ? listInfo.Ops() : nullptr;
    if (!ops || !ops->Element() || !boundObj)
        return;
    Engine::BoxedValue list = listInfo.GetValue(boundObj.Address());
    std::size_t count = list.IsNothing() ? 0 : ops->ListSize(list.Address());
    for (std::size_t i = 0; i < count; ++i)
    {
        // The element constructor is private and open to this class as a friend, which
        // std::make_shared could not use.
        auto child = std::shared_ptr<BindingData<>>(new BindingData<>(boundObj, listInfo, i));
        m_subscriptions.push_back(child->OnBindingDataChanged().Add([this](BindingData<>& changed)
                                                                    { m_onBindingDataChanged(changed); }));
        m_children.push_back(std::move(child));
    }
}

BindingDataList::~BindingDataList()
{
    // Named explicitly because virtual dispatch in a destructor does not reach an override in a
    // derived class.
    BindingDataList::Dispose();
}

void BindingDataList::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    m_onBindingDataChanged = std::move(subscribers);
}

void BindingDataList::Dispose()
{
    // Children may be shared elsewhere, so their listeners, which capture this, must go before the
    // list does. A second call finds both vectors empty.
    for (std::size_t i = 0; i < m_children.size() && i < m_subscriptions.size(); ++i)
        m_children[i]->OnBindingDataChanged().Remove(m_subscriptions[i]);
    m_subscriptions.clear();
    m_children.clear();
}

} // namespace Zemu::DataBinding
