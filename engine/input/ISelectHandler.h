#pragma once

namespace Engine
{

/// A UI object that hears of becoming the event system's selected object.
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

} // namespace Engine
