/*
 * Lets the base layout group handle a size or child change first and then runs Arrange, so the
 * derived class's placement comes last.
 */
#include "framework/ui/layout/ImmediateLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Zemu::UI::Layout
{

void ImmediateLayoutGroup::Describe(Engine::TypeBuilder<ImmediateLayoutGroup>& type)
{
    type.Base<Engine::LayoutGroup>();
}

void ImmediateLayoutGroup::OnRectTransformDimensionsChange()
{
    LayoutGroup::OnRectTransformDimensionsChange();
    Arrange();
}

void ImmediateLayoutGroup::OnChildrenChanged()
{
    LayoutGroup::OnChildrenChanged();
    Arrange();
}

void ImmediateLayoutGroup::ReportOwnHeight()
{
    Engine::RectTransform* rect = GetRectTransform();
    float height = rect ? rect->Rect().height : 0;
    // Axis 1 is the vertical one; without a rectangle the height is 0.
    SetLayoutInputForAxis(height, height, height, 1);
}

} // namespace Zemu::UI::Layout
