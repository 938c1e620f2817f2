#pragma once

namespace Engine
{

/// A selected UI object that hears of the submit button (Return, Enter, Space, a gamepad's first button).
class ISubmitHandler
{
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

} // namespace Engine
