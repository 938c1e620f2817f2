#pragma once

namespace Engine
{

/// The selected UI object, told once per frame while it is selected (an input field reads its keys).
class IUpdateSelectedHandler
{
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

} // namespace Engine
