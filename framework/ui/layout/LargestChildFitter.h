#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine
{
class RectTransform;
}

namespace Zemu::UI
{

/// Sizes its rectangle on the chosen axes to its largest active child plus a padding and lays the nearest
/// layout group on or above it out again; as a layout element it reports that size as preferred and
/// flexible size.
class LargestChildFitter : public Engine::Behaviour,
                           public Engine::ILayoutElement,
                           public Engine::ILayoutController
{
public:
    static void Describe(Engine::TypeBuilder<LargestChildFitter>& type);

    bool MatchX() const { return m_matchX; }
    void SetMatchX(bool match) { m_matchX = match; }
    bool MatchY() const { return m_matchY; }
    void SetMatchY(bool match) { m_matchY = match; }
    Engine::RectTransform* RectTransform() const;
    /// Measures and applies both axes.
    void UpdateLayout();

    // Layout element
    /// With MatchX: the largest active child's width plus the padding; kept while there is none.
    void CalculateLayoutInputHorizontal() override { Measure(0); }
    void CalculateLayoutInputVertical() override { Measure(1); }
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    // Layout controller
    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }

    int layoutPriority = 0;
    float minWidth = 0;
    float preferredWidth = 0;
    float flexibleWidth = 0;
    float minHeight = 0;
    float preferredHeight = 0;
    float flexibleHeight = 0;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnParentChanged() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

private:
    void Measure(int axis);
    /// Sets the size on axis to the preferred size and lays the nearest layout group out on that axis.
    void Apply(int axis);
    void SetDirty();

    bool m_matchX = false;
    bool m_matchY = true;
    Engine::Vector2 m_padding;
};

} // namespace Zemu::UI
