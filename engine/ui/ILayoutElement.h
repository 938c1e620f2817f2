#pragma once

namespace Engine
{

/// What a UI element tells the layout system about its size on each axis: a minimum, a preferred and a
/// flexible size (a share of the space left over), each -1 when it says nothing, and the priority of what it
/// says among the other elements on its object (the highest priority that says something wins; ties take the
/// largest value). Calculating the horizontal input comes before reading the widths, the vertical before the
/// heights; the layout system calculates children before their parents.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

} // namespace Engine
