#pragma once

#include <functional>

namespace Engine
{

class ILayoutElement;
class RectTransform;

/// What the layout elements on a rect transform's object say together: of the elements that say something
/// (a value of 0 or more) the one of the highest priority wins, the largest value among equals. Elements
/// that are disabled behaviours, or on an object that ignores layout, say nothing.
class LayoutUtility
{
public:
    using Property = std::function<float(const ILayoutElement&)>;

    /// axis 0 is horizontal, 1 vertical; 0 when nothing says.
    static float GetMinSize(const RectTransform& rect, int axis);
    /// At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// property as the elements on rect's object say it; fallback when none does.
    static float GetLayoutProperty(const RectTransform& rect, const Property& property, float fallback);
    /// True when something on the object takes it out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine
