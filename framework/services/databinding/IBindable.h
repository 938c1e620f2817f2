#pragma once

#include "engine/events/Event.h"

namespace Zemu::DataBinding
{

/// A binding of one member (BindingData<>), or its typed form BindingData<TObject, TField>.
template <class TObject = void, class TField = void>
class BindingData;

/// The subscribers of a binding's change: each is called with the binding that changed.
using BindingDataChanged = Engine::Event<BindingData<>&>;

/// Something that tells its subscribers about every change of the bindings it holds.
class IBindable
{
public:
    virtual ~IBindable() = default;

    /// The subscribers, to add and remove one at a time.
    virtual BindingDataChanged& OnBindingDataChanged() = 0;
    /// Replaces the subscribers as a whole.
    virtual void SetOnBindingDataChanged(BindingDataChanged subscribers) = 0;
};

} // namespace Zemu::DataBinding
