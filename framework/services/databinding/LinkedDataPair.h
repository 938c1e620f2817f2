#pragma once

#include "framework/services/databinding/BindingData.h"
#include "framework/services/databinding/BindingModes.h"

#include <functional>
#include <memory>

namespace Zemu::DataBinding
{

/// Copies the value of binding A to binding B whenever A changes, and in TwoWay mode B's back to A,
/// through optional converters. A change that arrives while the pair is copying is passed on but not
/// copied back, so converters that are not each other's inverse still end.
class LinkedDataPair : public IBindable
{
public:
    using Converter = std::function<Engine::BoxedValue(const Engine::BoxedValue&)>;

    /// Copies A's value to B at once.
    LinkedDataPair(std::shared_ptr<BindingData<>> a, std::shared_ptr<BindingData<>> b, BindingModes mode,
                   Converter aToB = nullptr, Converter bToA = nullptr);
    LinkedDataPair(const LinkedDataPair&) = delete;
    LinkedDataPair& operator=(const LinkedDataPair&) = delete;
    ~LinkedDataPair() override;

    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    BindingModes BindingMode() const { return m_bindingMode; }
    void SetBindingMode(BindingModes mode) { m_bindingMode = mode; }
    BindingData<>& BindingA() const { return *m_bindingA; }
    BindingData<>& BindingB() const { return *m_bindingB; }

    /// Ends both subscriptions.
    virtual void Dispose();

    Converter parseAToB;
    Converter parseBToA;

private:
    void OnAChanged(BindingData<>& a);
    void OnBChanged(BindingData<>& b);
    void Copy(BindingData<>& from, BindingData<>& to, const Converter& convert);

    BindingModes m_bindingMode;
    std::shared_ptr<BindingData<>> m_bindingA;
    std::shared_ptr<BindingData<>> m_bindingB;
    Engine::ListenerId m_aSubscription;
    Engine::ListenerId m_bSubscription;
    bool m_copying = false;
    BindingDataChanged m_onBindingDataChanged;
};

} // namespace Zemu::DataBinding
