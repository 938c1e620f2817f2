/*
 * Holds layout sizes set by hand and asks for a new layout whenever one of them is set. The
 * setters store their value and go through SetDirty, as do enabling and disabling, so the layout
 * system reads the getters again on its next pass. Values are neither clamped nor compared with
 * the old ones, so setting the same value also requests a rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Base<Behaviour>()
        .Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    m_ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetMinWidth(float width)
{
    m_minWidth = width;
    SetDirty();
}

void LayoutElement::SetPreferredWidth(float width)
{
    m_preferredWidth = width;
    SetDirty();
}

void LayoutElement::SetFlexibleWidth(float width)
{
    m_flexibleWidth = width;
    SetDirty();
}

void LayoutElement::SetMinHeight(float height)
{
    m_minHeight = height;
    SetDirty();
}

void LayoutElement::SetPreferredHeight(float height)
{
    m_preferredHeight = height;
    SetDirty();
}

void LayoutElement::SetFlexibleHeight(float height)
{
    m_flexibleHeight = height;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority)
{
    m_layoutPriority = priority;
    SetDirty();
}

void LayoutElement::OnEnable()
{
    SetDirty();
}

void LayoutElement::OnDisable()
{
    // The values stop counting once the component is off, so a still active object needs a new
    // layout without them.
    SetDirty();
}

void LayoutElement::SetDirty()
{
    // Does nothing on an object with a plain transform, or while the object is inactive in the
    // hierarchy; OnEnable makes the request later, so values set in the meantime are not lost.
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform());
        rect && GetSceneObject()->ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace Engine
