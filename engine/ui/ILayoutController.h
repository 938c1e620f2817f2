#pragma once

namespace Engine
{

/// A UI component that sets rectangles when the layout system asks it to: the horizontal layout first, then
/// the vertical; parents before their children.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace Engine
