/*
 * Links two bindings by listening to both and writing the value of the changed one to the other,
 * converted if a converter is set. Each handler tells the pair's own subscribers first and copies
 * afterwards. Both bindings must be non-null, as they are dereferenced unchecked.
 */
#include "framework/services/databinding/LinkedDataPair.h"

namespace Zemu::DataBinding
{

LinkedDataPair::LinkedDataPair(std::shared_ptr<BindingData<>> a, std::shared_ptr<BindingData<>> b,
                               BindingModes mode, Converter aToB, Converter bToA)
    : parseAToB(std::move(aToB)), parseBToA(std::move(bToA)), m_bindingMode(mode), m_bindingA(std::move(a)),
      m_bindingB(std::move(b))
{
    m_aSubscription = m_bindingA->OnBindingDataChanged().Add(this, &LinkedDataPair::OnAChanged);
    m_bSubscription = m_bindingB->OnBindingDataChanged().Add(this, &LinkedDataPair::OnBChanged);
    // Comes after both subscriptions, so that a change raised here already reaches OnAChanged and
    // is copied to B.
    m_bindingA->Update();
}

LinkedDataPair::~LinkedDataPair()
{
    LinkedDataPair::Dispose();
}

void LinkedDataPair::SetOnBindingDataChanged(BindingDataChanged subscribers)
{
    m_onBindingDataChanged = std::move(subscribers);
}

void LinkedDataPair::Dispose()
{
    m_bindingA->OnBindingDataChanged().Remove(m_aSubscription);
    m_bindingB->OnBindingDataChanged().Remove(m_bSubscription);
    m_aSubscription = m_bSubscription = {};
}

void LinkedDataPair::OnAChanged(BindingData<>& a)
{
    m_onBindingDataChanged(a);
    Copy(a, *m_bindingB, parseAToB);
}

void LinkedDataPair::OnBChanged(BindingData<>& b)
{
    m_onBindingDataChanged(b);
    // The mode is read at each change, so SetBindingMode takes effect from the next one.
    if (m_bindingMode == BindingModes::TwoWay)
        Copy(b, *m_bindingA, parseBToA);
}

void LinkedDataPair::Copy(BindingData<>& from, BindingData<>& to, const Converter& convert)
{
    // Setting B may raise OnBChanged while A is being copied; the nested call ends here.
    if (m_copying)
        return;
    m_copying = true;
    try
    {
        Engine::BoxedValue value = from.Get();
        to.Set(convert ? convert(value) : value);
    }
    catch (...)
    {
        // Without this reset, a throwing converter or setter would block all later copies.
        m_copying = false;
        throw;
    }
    m_copying = false;
}

} // namespace Zemu::DataBinding
