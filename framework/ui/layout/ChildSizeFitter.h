#pragma once

#include "framework/core/values/XNullable.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace Zemu::UI
{

/// Sizes its rectangle to the bounds of its fixed-size children plus a margin, on the axes chosen, at least
/// to the minimums set. It asks for a layout pass only when its children, its parent or its own size really
/// change, so a settled layout rebuilds nothing.
class ChildSizeFitter : public Engine::Behaviour,
                        public Engine::ILayoutElement,
                        public Engine::ILayoutController
{
public:
    static void Describe(Engine::TypeBuilder<ChildSizeFitter>& type);

    /// Measures the children and applies the size.
    void UpdateLayout();

    // Layout element: the size last applied as preferred size
    void CalculateLayoutInputHorizontal() override { RequestRebuildIfChanged(); }
    void CalculateLayoutInputVertical() override { RequestRebuildIfChanged(); }
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return m_preferredSize.x; }
    float FlexibleWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return m_preferredSize.y; }
    float FlexibleHeight() const override { return 0; }
    int LayoutPriority() const override { return 0; }

    // Layout controller
    void SetLayoutHorizontal() override { UpdateLayout(); }
    void SetLayoutVertical() override { UpdateLayout(); }

protected:
    void OnEnable() override { UpdateLayout(); }
    void OnDisable() override { m_tracker.Clear(); }
    void OnChildrenChanged() override { RequestRebuild(); }
    void OnParentChanged() override { RequestRebuild(); }
    void OnRectTransformDimensionsChange() override { RequestRebuildIfChanged(); }

private:
    /// The size the children and the settings ask for.
    Engine::Vector2 FittedSize() const;
    /// Asks for a layout pass when the fitted size or the own size differs from the size last applied.
    void RequestRebuildIfChanged();
    /// Marks its rectangle for a layout pass while active and enabled; during a pass, at the end of the
    /// frame.
    void RequestRebuild();

    bool m_updateWidth = false;
    XNullable<float> m_minWidth;
    bool m_updateHeight = false;
    XNullable<float> m_minHeight;
    bool m_useLayoutElementPreferredSize = false;
    Engine::Vector2 m_margin;
    Engine::DrivenRectTransformTracker m_tracker;
    Engine::Vector2 m_preferredSize;
};

} // namespace Zemu::UI
