#pragma once

namespace Engine
{

/// A selected UI object that hears of the cancel button (Escape, a gamepad's second button).
class ICancelHandler
{
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

} // namespace Engine
