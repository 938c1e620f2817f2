#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Zemu::UI::Layout
{

/// A layout group that replaces the placement of its base and lays out at once: when its children or its
/// size change, when the layout system asks for either axis (both axes each time) and when a setting
/// changes through Set.
class ImmediateLayoutGroup : public Engine::LayoutGroup
{
public:
    static void Describe(Engine::TypeBuilder<ImmediateLayoutGroup>& type);

    void SetLayoutHorizontal() override { Arrange(); }
    void SetLayoutVertical() override { Arrange(); }

protected:
    void OnRectTransformDimensionsChange() override;
    void OnChildrenChanged() override;

    /// Places the children on both axes.
    virtual void Arrange() = 0;
    /// Stores value in setting and lays out.
    template <class V>
    void Set(V& setting, const V& value)
    {
        setting = value;
        Arrange();
    }
    /// Reports its own rectangle's height as minimum, preferred and flexible height.
    void ReportOwnHeight();
};

} // namespace Zemu::UI::Layout
