/*
 * Builds the mesh from the owning field's current selection and caret rectangles, keeping no edit
 * state itself.
 */
#include "engine/ui/InputFieldCaret.h"

#include "engine/ui/InputField.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void InputFieldCaret::Describe(TypeBuilder<InputFieldCaret>& type)
{
    type.Base<MaskableGraphic>();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& helper)
{
    InputField* owner = m_owner.Get();
    // Without an owner the mesh gets no quads.
    if (!owner)
        return;
    for (const Rect& rect : owner->SelectionRects())
        helper.AddRect(rect, Rect(0, 0, 1, 1), Color32(owner->SelectionColor()));
    // Empty while a selection shows or the blink is off.
    if (std::optional<Rect> caret = owner->CaretRect())
        helper.AddRect(*caret, Rect(0, 0, 1, 1), Color32(owner->CaretColor()));
}

} // namespace Engine
