#pragma once

namespace Engine
{

/// A UI object that hears of no longer being the event system's selected object.
class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace Engine
