#pragma once

#include "engine/events/Event.h"

namespace Zemu::DataBinding
{

/// Something that tells its subscribers that it changed.
class IObserveChange
{
public:
    virtual ~IObserveChange() = default;

    virtual Engine::Event<>& OnChanged() = 0;
    virtual void SetOnChanged(Engine::Event<> subscribers) = 0;
};

} // namespace Zemu::DataBinding
